/*
 * Feeds inputs to whatever reads saved data: the key-value store, the save journal, single stored
 * texts and numbers, and the saved games. The store and journal targets state with require what
 * must hold after damage, going through several runs so that what one wrote is read by the next.
 * The others load the input through the game's own managers and, where it is accepted, play on
 * from it. Targets that need only files take a new run; those that need a board mostly reuse the
 * running game.
 */
#include "Play.h"
#include "Rig.h"
#include "Target.h"
#include "activity/ActivityConfigMgr.h"
#include "activity/ActivityGameData.h"
#include "activity/ActivitySave.h"
#include "bot/Boards.h"
#include "bot/Games.h"
#include "challenge/DailyChallengeMgr.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/SaveFiles.h"
#include "framework/helper/ByteReader.h"
#include "game/GameLayerData.h"
#include "home/LuckySpinMgr.h"
#include "home/RateDataMgr.h"

#include <algorithm>
#include <climits>

using namespace engine;

namespace fuzz {

namespace {

// The date that Rig::nextRun sets, so entries for this day count as today's. The file name in
// readChallengeDay holds the same date.
constexpr char kDay[] = "2024,3,5";
// Must be the name that gameSave writes, since eventSaveSeeds reads the file back under it.
constexpr char kEventSave[] = "EventSave.data";

// --- The key-value file

Inputs storeSeeds(Rig& rig) {
    drive::Driver& driver = rig.newRun();
    driver.put("flag", true);
    driver.put("number", -42);
    driver.put("text", std::string("a<b & \"c\"\n┃"));
    // The values have to reach the disk before the file is read as a seed. The text holds markup
    // characters, quotes, a line break and a character outside ASCII, so the seed shows how each
    // is written.
    store().flush();
    return {files().readText(KeyValueStore::kFileName)};
}

const std::string kStoreFile = KeyValueStore::kFileName;
const std::string kSetAside = kStoreFile + KeyValueStore::kSetAsideEnding;

// Uses two runs: the first reads the input and changes one value, the second reads what the first
// wrote.
void readStore(Rig& rig, const std::string& input) {
    rig.newRun();
    files().write(kStoreFile, input);
    const auto text = store().get("text");
    // Reading alone must not touch the file, whatever state it is in.
    require(files().readText(kStoreFile) == input, "until the next commit the file is as it was");
    store().setInt("coins", 5);
    // Ending the run gets the change written; the checks below then see a store that starts from
    // the file.
    rig.nextRun();
    // No file set aside is fine, as the input may have been sound; one that differs from the input
    // is not.
    require(!files().exists(kSetAside) || files().readText(kSetAside) == input, "a file is kept aside whole");
    // text is optional, so an entry that was absent before must still be absent.
    require(store().getInt("coins") == 5 && store().get("text") == text, "what is stored is read back");
    // A second file set aside would mean that the store refused its own output. This comes after
    // the reads above, which make it load that output.
    require(!files().exists(kSetAside + "2"), "what the store writes is sound");
}

// --- The key-value file, damaged as a disk or a loss of power leaves it

const std::pair<const char*, KeyValueStore::Value> kStoredEntries[] = {
    {"best", 12800},
    {"coins", -350},
    {"day", std::string("2024,3,5&1|")},
    {"empty", std::string()},
    {"name", std::string("Hé <b> \"┃\"\n")},
    {"shake", true},
    {"tutorial", false},
};

// The kind is chosen by a byte modulo Count, so Count stays last, and a change of order changes
// what existing inputs do.
enum class Damage {
    Cut,
    TailOfZeros,
    BlockOfZeros,
    BytesNotUtf8,
    JunkAfterTheEnd,
    JunkBetweenEntries,
    Count
};

// A kind of damage, where it begins and how long it is, and the junk.
Inputs damagedStoreSeeds(Rig&) {
    Inputs seeds;
    // After the kind come two bytes each for place and length. The junk is a well-formed entry
    // that contradicts the stored coins, -350, followed by a byte that is not UTF-8.
    for (int kind = 0; kind < static_cast<int>(Damage::Count); ++kind)
        seeds.push_back(std::string{static_cast<char>(kind), '\x70', 0, '\x12', 0} +
                        "<int key=\"coins\" value=\"7\"/>\xff");
    return seeds;
}

// What goes on disk, with the half-open range of the sound file that it spoils. An insertion has
// from equal to to, and so reaches no entry.
struct DamagedFile {
    std::string text;
    // Of the sound file, the bytes that the damage has reached.
    std::size_t from = 0, to = 0;
};

// Builds the damage from the input: one byte for the kind, two for the place, two for the length,
// and the rest as junk.
DamagedFile damaged(const std::string& sound, const std::string& input) {
    const Bytes bytes = bytesOf(input);
    ByteReader reader(bytes);
    // Unsigned before the modulo, so the kind cannot be negative: the byte 0xff is 255, and 255 %
    // 6 gives 3, BytesNotUtf8.
    const auto kind =
        static_cast<Damage>(static_cast<std::uint8_t>(reader.int8()) % static_cast<int>(Damage::Count));
    // The added 1 lets the damage begin right at the end of the file.
    const std::size_t at = static_cast<std::uint16_t>(reader.int16()) % (sound.size() + 1);
    // Keeps at + length within the file, so the substr calls below cannot throw: with 100 bytes
    // and at 90, the length is 0 to 10.
    const std::size_t length = static_cast<std::uint16_t>(reader.int16()) % (sound.size() + 1 - at);
    const ByteView junkBytes = reader.take(reader.remaining());
    std::string junk(junkBytes.begin(), junkBytes.end());
    const std::string before = sound.substr(0, at);
    switch (kind) {
    case Damage::Cut: return {before, at, sound.size()};
    // The file keeps its length but loses its content from that place on.
    case Damage::TailOfZeros: return {before + std::string(sound.size() - at, '\0'), at, sound.size()};
    case Damage::BlockOfZeros:
        return {before + std::string(length, '\0') + sound.substr(at + length), at, at + length};
    case Damage::BytesNotUtf8: {
        std::string stray(length, '\xff');
        // Setting the top five bits gives 0xf8 to 0xff, which never occur in UTF-8; a junk byte
        // 0x3c becomes 0xfc. Without junk the bytes stay 0xff.
        for (std::size_t i = 0; i < length && !junk.empty(); ++i)
            stray[i] = static_cast<char>(0xf8 | junk[i % junk.size()]);
        return {before + stray + sound.substr(at + length), at, at + length};
    }
    // The junk keeps its tags here, so it may look like a further entry.
    case Damage::JunkAfterTheEnd: return {sound + junk, sound.size(), sound.size()};
    default: {
        // Junk that begins no tag, where it cuts no entry.
        std::ranges::replace(junk, '<', '?');
        // Moves on to the start of the next line: with at 35 and a line break at 40, the junk goes
        // in at 41. Without a further line break it goes at the end.
        const std::size_t line = std::min(sound.find('\n', at), sound.size() - 1) + 1;
        return {sound.substr(0, line) + junk + sound.substr(line), line, line};
    }
    }
}

// Uses three runs: one writes a sound file, one reads it damaged, and one reads what the second
// left behind.
void readDamagedStore(Rig& rig, const std::string& input) {
    rig.newRun();
    for (const auto& [key, value] : kStoredEntries)
        store().set(key, value);
    rig.nextRun();
    // Read after the first run has ended, when its entries are on disk. Its size and layout decide
    // where the damage falls.
    const std::string sound = files().readText(kStoreFile);
    const DamagedFile file = damaged(sound, input);
    files().write(kStoreFile, file.text);

    std::vector<std::optional<KeyValueStore::Value>> kept;
    bool lost = false;
    for (const auto& [key, value] : kStoredEntries) {
        const std::size_t middle = sound.find(format("key=\"%s\"", key));
        // The entry runs from the "<" before its key to the ">" after it, and is reached when that
        // stretch overlaps the damage. For an entry from 50 to 80, damage from 81 on or ending
        // before 50 leaves it alone, while damage starting at 80 reaches it.
        const bool reached = sound.find('>', middle) >= file.from && sound.rfind('<', middle) < file.to;
        kept.push_back(store().get(key));
        lost |= !kept.back();
        // Going missing is allowed for a damaged entry; coming back changed is not.
        require(!kept.back() || *kept.back() == value, "a damaged entry is never read as another value");
        // Comparing the optional with the value fails for a missing entry too.
        require(reached || kept.back() == value, "an entry that the damage has not reached is kept");
    }
    require(files().readText(kStoreFile) == file.text, "until the next commit the file is as it was");

    rig.nextRun();
    const bool keptAside = files().exists(kSetAside);
    // Without a file set aside, nothing may have been lost: entries can go missing only if the
    // damaged original is still there in full.
    require(keptAside ? files().readText(kSetAside) == file.text : !lost,
            "a damaged file is kept aside whole");
    // Compares with what the second run read, so entries lost there must stay lost and the others
    // must have survived the rewrite.
    for (std::size_t i = 0; i < std::size(kStoredEntries); ++i)
        require(store().get(kStoredEntries[i].first) == kept[i], "what was kept is written back");
    require(!files().exists(kSetAside + "2"), "what the store writes is sound");
}

void readJournal(Rig& rig, const std::string& input) {
    rig.newRun();
    // The seeds name these two files: "+board" has a prepared file to act on, and "-../outside"
    // aims at a file beyond the folder. The latter is written anew each time, because emptying the
    // data folder does not reach it.
    files().write("board.new", "prepared");
    files().write("../outside", "kept");
    // In place before the first use of saves(), so that the journal is met when saving begins.
    files().write(SaveFiles::kJournalName, input);
    saves().write("level", Bytes{1});
    saves().commit();
    // Whatever the journal says, a save after it must go through.
    require(files().exists("level"), "no journal stands in the way of saving");
    require(files().exists("../outside"), "a journal stays in its folder");
}

// --- The texts and numbers in it

constexpr std::pair<const char*, const char*> kStoredTexts[] = {
    {"challenge_states", "2024,3,4&1|2024,2,29&1|2022,1,1&0"},
    {"game_challenge_infos", "2024,3,5;1240|2022,3,7;300"},
    {"achievement_info", "cup_2022_01┃January┃All days┃31┃31┃true╏cup_2024_03┃a┃b┃-1┃-1┃false"},
    {"activity_curr_info", "1-1-1-1"},
    {"activity_history_data", "7718-2230"},
    {"encoded", "MTIzNA=="},
};

Inputs storedTextSeeds(Rig&) {
    Inputs seeds;
    // The first byte is the index of the entry in kStoredTexts and the text follows, so byte 3 and
    // "1-1-1-1" belong to activity_curr_info.
    for (const auto& [key, text] : kStoredTexts)
        seeds.push_back(static_cast<char>(seeds.size()) + std::string(text));
    return seeds;
}

void readStoredText(Rig& rig, const std::string& input) {
    const auto [entry, text] = chosen(kStoredTexts, input);
    // Stored before the managers below load, as they work from the store.
    rig.newRun().put(entry.first, text);
    store().setInt("activity_level_id", 30);

    DailyChallengeMgr* challenges = DailyChallengeMgr::getInstance();
    challenges->loadChallengeStates();
    challenges->loadAchievementInfos();
    challenges->loadGameChallengeInfos();
    // Changing and saving after the load takes the parsed input through the updating and writing
    // code as well.
    challenges->setChallengeState(kDay, DailyChallengeMgr::kFinished);
    challenges->setGameChallengeInfo(kDay, std::nullopt);
    challenges->tryUnlockAchievement(kDay);
    challenges->saveAchievementInfos();

    ActivityConfigMgr::getInstance()->init();
    ActivityConfigMgr::getInstance()->getAllBadgeInfo();
    ActivityConfigMgr::getInstance()->getBadgeId(12);
    // Reads the table's last entry, which none of the calls above names.
    GameData::getInstance()->loadIntDataByKey("encoded", 0);
}

// clang-format off
constexpr const char* kNumberKeys[] = {
    "userCoin", "bestScoreNum", "playTimes", "rotate_num", "bomb_num", "refresh_num", "show_rate_play_times",
    "all_revive_times", "star_num", "revive_before_score", "revive_later_add_score", "use_revive_times",
    "cur_game_used_time", "in_app_review_times", "used_power_box_id", "today_rotate_get_count", "rate_times",
    "LuckySpin_last_day", "LuckySpin_dailyCount", "202403_spin", "activity_level_id", "activity_loop_id",
    "activity_show_tip_yday", "JigsawRecordLevel", "jigsaw_lock_lv", "jigsaw_lock_time", "jigsaw_tips_item",
    "key_gdpr_state", "key_5075_first_open", "key_5075_play_time", "key_5075_clg_finish",
    "key_5075_game_finish", "activity_unpaid_level",
};
// clang-format on

Inputs numberSeeds(Rig&) {
    Inputs seeds;
    for (const int number : {INT_MAX, INT_MIN, -1, 80}) {
        std::string& seed = seeds.emplace_back();
        // Each seed repeats one number for all keys, as four bytes in the machine's own order. A
        // key's position in kNumberKeys decides which bytes it gets, so a key put in the middle
        // shifts those after it.
        for (std::size_t key = 0; key < std::size(kNumberKeys); ++key)
            seed.append(reinterpret_cast<const char*>(&number), sizeof number);
    }
    return seeds;
}

// Any number can reach any screen, so this one starts the whole game.
void readNumbers(Rig& rig, const std::string& input) {
    drive::Driver& driver = rig.newRun();
    const Bytes bytes = bytesOf(input);
    ByteReader reader(bytes);
    // ok() is asked after the read, so a number cut short is not stored: ten bytes set the first
    // two keys and leave the others unset.
    for (const char* key : kNumberKeys)
        if (const int number = reader.int32(); reader.ok())
            driver.put(key, number);
    // Launched only now, so that the start already meets the numbers.
    bot::launch(driver);

    LuckySpinMgr::getInstance()->addDailyCount();
    RateDataMgr::getInstance()->show();
    for (const eSceneType screen : {eSceneType::EventMap, eSceneType::JigsawMap, eSceneType::JigsawGame})
        visit(driver, screen);
    bot::openClassic(driver, 1);
    play(driver, eGameMode::Classic);
    driver.background();
}

// --- Saved games

Inputs classicSeeds(Rig&) {
    // One save with an empty place among its pieces and a score, and one on a chequered board with
    // three pieces.
    return {bot::classicSave({"##*.#", "#########."}, {kind::single, kind::none, kind::corner}, 4270),
            bot::classicSave(bot::chequered(), {kind::single, kind::square2, kind::square3})};
}

void readClassicGame(Rig& rig, const std::string& input) {
    drive::Driver& driver = rig.runningGame();
    // The singleton lives on between inputs, so what the last one loaded is cleared before this
    // file is written and read.
    GameLayerData::getIntance()->cleanGameInfo();
    files().write(savefile::classicGame, input);
    GameLayerData::getIntance()->loadGameInfo();
    // A refused file leaves nothing to play.
    if (GameLayerData::getIntance()->getIsLoadedGameInfo())
        play(driver, eGameMode::Classic);
}

void readLegacyGame(Rig& rig, const std::string& input) {
    drive::Driver& driver = rig.runningGame();
    GameLayerData::getIntance()->cleanGameInfo();
    driver.put("gameInfo", input);
    // Set back for each input, since the run goes on and an earlier input may have changed it.
    driver.put("key_data_migration_5077", false);
    if (GameLayerData::getIntance()->getOldGameInfoScore() > 0)
        play(driver, eGameMode::Classic);
}

// The score is kept apart from the file, so it is the first four bytes here.
void readChallengeDay(Rig& rig, const std::string& input) {
    drive::Driver& driver = rig.runningGame();
    const Bytes bytes = bytesOf(input);
    ByteReader reader(bytes);
    // The brackets matter: kDay is a char array, and adding ';' to it directly would move a
    // pointer. A score of 64 gives "2024,3,5;64".
    driver.put("game_challenge_infos", kDay + (';' + std::to_string(reader.int32())));
    files().write("challenge20240305", reader.take(reader.remaining()));

    DailyChallengeMgr* challenges = DailyChallengeMgr::getInstance();
    // The infos are loaded before the description, so that the day's entry exists when the board
    // is filled in and when it is dereferenced below.
    challenges->loadGameChallengeInfos();
    challenges->loadGameChallengeDesc(kDay);
    GameData::getInstance()->setChallengeKey(kDay);
    // An empty board means that the file gave nothing to play.
    if (!challenges->getGameChallengeInfo(kDay)->board.empty())
        play(driver, eGameMode::Challenge);
}

// Four bytes of score, then the file's content, 107 bytes in all. The pieces with zeros in them
// give their length, as a plain literal would end at the first zero.
Inputs challengeDaySeeds(Rig&) {
    return {std::string("\x40\0\0\0", 4) + std::string(9, 1) + std::string(81, 0) + std::string(10, 3) +
            std::string("\0\xff\x09", 3)};
}

// A level of each kind of goal.
Inputs eventSaveSeeds(Rig& rig) {
    Inputs seeds;
    for (const int level : {1, 3, 7, 13, 19, 27}) {
        // Starts each level from a cleared game and an empty folder, so the save read below comes
        // from this level alone.
        rig.runningGame();
        ActivityGameData::getInstance()->loadCache();
        ActivityGameData::getInstance()->gameInit(level);
        ActivityGameData::getInstance()->gameSave();
        // Comes before the read, so that what gameSave stored is on disk.
        store().flush();
        seeds.push_back(files().readText(kEventSave));
    }
    return seeds;
}

void readEventSave(Rig& rig, const std::string& input) {
    // Parsed once without the game, so that a broken input is dropped cheaply and the level is
    // known before playing.
    const std::optional<ActivitySave> save = ActivitySave::parse(bytesOf(input));
    if (!save)
        return;
    drive::Driver& driver = rig.runningGame();
    files().write(kEventSave, input);
    // Levels without a configuration are not played, however sound the save itself is.
    if (ActivityConfigMgr::getInstance()->getActivityConfigInfo(save->level))
        playEventLevel(driver, save->level);
}

} // namespace

std::vector<Target> saveTargets() {
    return {
        {"store", storeSeeds, readStore},
        {"damaged-store", damagedStoreSeeds, readDamagedStore},
        {"journal",
         [](Rig&) {
             return Inputs{"+board\n-level\n", "-../outside\n"};
         },
         readJournal},
        {"stored-texts", storedTextSeeds, readStoredText},
        {"stored-numbers", numberSeeds, readNumbers},
        {"classic-game", classicSeeds, readClassicGame},
        {"legacy-game", [](Rig&) { return Inputs{"900;1,11,0,-1,1;3&1&0|2,-1,18&2"}; }, readLegacyGame},
        {"challenge-day", challengeDaySeeds, readChallengeDay},
        {"event-save", eventSaveSeeds, readEventSave},
    };
}

} // namespace fuzz
