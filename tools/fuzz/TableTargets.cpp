/*
 * Feeds event packs, zip archives, announcements, service texts, jigsaw records and text tables to
 * the game's own readers, then makes the game use what came out. Each target pairs a function that
 * makes seeds with one that runs a single input, and tableTargets() lists the pairs. An input
 * either goes straight to a parser or callback, or is written into the writable folder for a
 * manager to load, so the write has to come before the load. The managers are singletons that
 * outlive an input, so a target asks the Rig for a new run or a running game before it touches
 * them.
 */
#include "Play.h"
#include "Rig.h"
#include "Target.h"
#include "activity/ActivityConfigMgr.h"
#include "activity/pack/PackFiles.h"
#include "activity/pack/Staging.h"
#include "app/GameShopData.h"
#include "app/LoadSteps.h"
#include "challenge/DailyChallengeMgr.h"
#include "engine/core/MainThread.h"
#include "engine/storage/Files.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/helper/CStrinCfg.h"
#include "framework/helper/GCCsvHelper.h"
#include "framework/helper/MultiLanguageManager.h"
#include "game/GameLayerData.h"
#include "game/pieces/CellTypeMgr.h"
#include "game/pieces/LevelCellMgr.h"
#include "jigsaw/JigsawGameData.h"
#include "myad/JavaCallbacks.h"

#include <minizip/zip.h>

#include <climits>
#include <filesystem>

using namespace engine;

namespace fuzz {

namespace {

// --- Event packs

// A record, and after it the text of the fixed sequences.
Inputs eventLevelSeeds(Rig& rig) {
    // Levels count from 1 and records from 0: level 3 is the record that starts at 2 * kSize. The
    // level number is also written into the text after the record.
    constexpr std::size_t kSize = ActivityConfigInfo::kRecordSize;
    Inputs seeds;
    for (const int level : {1, 3, 7, 13, 19, 27})
        seeds.push_back(rig.packaged("activity/event_1.bin").substr((level - 1) * kSize, kSize) +
                        std::to_string(level) + "|1,2,3|41,0;80|5");
    return seeds;
}

// Splits the input at kRecordSize: the front becomes the level file of event 6, the rest its fixed
// sequences. An input shorter than a record is all record, and the text is then empty, because
// substr() accepts a start equal to the length.
void readEventLevel(Rig& rig, const std::string& input) {
    const std::string record = input.substr(0, ActivityConfigInfo::kRecordSize);
    // Both parsers first get the whole input, with the results dropped, so that they also meet
    // lengths and text that the split below would keep from them.
    ActivityConfigInfo::parseSet(bytesOf(input));
    fixedCellInfo::parseSet(input);
    const std::vector<ActivityConfigInfo> levels = ActivityConfigInfo::parseSet(bytesOf(record));
    // Without a level there is nothing to play, and stopping here saves the cost of a running
    // game.
    if (levels.empty())
        return;
    drive::Driver& driver = rig.runningGame();
    files().write("activity/event_6.bin", record);
    files().write("activity/eventFixed_6.txt", input.substr(record.size()));
    // Loads the two files just written, so it has to follow them; the 6 matches the number in
    // their names.
    ActivityConfigMgr::getInstance()->toloadLevelConfig(6);
    // The level number comes from the record itself, so it is whatever the input says.
    playEventLevel(driver, levels.front().level);
}

// Builds one archive with four kinds of entry: a compressed file, a folder name, a stored file,
// and a name that climbs out of its folder. Each holds 200 bytes, even the folder.
Inputs zipSeeds(Rig& rig) {
    rig.newRun();
    const std::string path = files().writableFolder() + "seed.zip";
    const zipFile archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    const std::string content(200, 'a');
    for (const auto& [name, method] :
         {std::pair("event_6.bin", Z_DEFLATED), {"art/", 0}, {"art/a.png", 0}, {"../outside", 0}}) {
        zipOpenNewFileInZip(archive, name, nullptr, nullptr, 0, nullptr, 0, nullptr, method, Z_BEST_SPEED);
        zipWriteInFileInZip(archive, content.data(), content.size());
        zipCloseFileInZip(archive);
    }
    // Closing writes the archive's central directory, so the file can be read back only after
    // this.
    zipClose(archive, nullptr);
    return {files().readText(path)};
}

// Smaller than a pack's, so that a bomb costs little time.
constexpr unzip::Limits kZipLimits{.bytes = 4u << 20, .entryBytes = 1u << 20, .entries = 100};

// Installs the input as a pack and then looks at what lies directly in the writable folder. Only
// pack.zip may be there, and "activity" if the install returned kOk. The check doesn't descend
// into subfolders, and it needs a folder that held nothing else beforehand.
void readZip(Rig& rig, const std::string& input) {
    rig.newRun();
    const std::string& folder = files().writableFolder();
    files().write("pack.zip", input);
    const int result = staging::install(folder + "pack.zip", folder + packfiles::kFolder, kZipLimits, {});
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        require(entry.path().filename() == "pack.zip" ||
                    (entry.path().filename() == "activity" && result == unzip::kOk),
                "a pack stays in its folder, and one that fails leaves nothing");
}

// --- What the Java part passes on

void readAnnouncement(Rig& rig, const std::string& input) {
    // The saved event and its level are set before readCurrentActivity(), so the input arrives as
    // an announcement while another event is already known. The calls after parseActivityOnline()
    // then work on both.
    rig.newRun().put("activity_curr_info", std::string("2-2-2-1"));
    store().setInt("activity_level_id", 30);
    ActivityConfigMgr* events = ActivityConfigMgr::getInstance();
    events->readCurrentActivity();
    events->read__activityCurLevel(1);
    events->parseActivityOnline(input);
    events->canShowTipDialog();
    events->getLastEventsTime();
    events->replaceOnlineActivity();
    events->getBadgeId(12);
    events->getAllBadgeInfo();
}

void readServiceText(Rig& rig, const std::string& input) {
    // The same text goes to both callbacks, whichever of them it was meant for. Work they post to
    // the main thread is run before the next run begins, and the achievements are loaded again
    // there.
    rig.newRun();
    DailyChallengeMgr::getInstance()->loadRemoteAchievementInfos();
    javacallback::onAchievementInfosCallback(input);
    javacallback::onAdsClicked(input);
    runPostedWork();
    rig.nextRun();
    DailyChallengeMgr::getInstance()->loadAchievementInfos();
}

// --- The jigsaw table

Inputs jigsawSeeds(Rig& rig) {
    return {rig.packaged("db/jigsaw.data").substr(0, 400)};
}

// Cutting the pieces is slow, so a level is opened only in `jigsaw-level`.
void readJigsawTable(Rig&, const std::string& input) {
    // The cells of a JigsawInfo point into these bytes, so the buffer has to outlive the table.
    const Bytes file = bytesOf(input);
    for (const auto& [level, info] : JigsawInfo::readTable(file))
        info.pieces();
}

// One record each.
Inputs jigsawLevelSeeds(Rig& rig) {
    // A record's head is the nine bytes before its cells. The cells are a view into the file, so
    // stepping back from them reaches the head: 100 bytes of cells give a seed of 109.
    constexpr std::size_t kHead = 9;
    const Bytes file = bytesOf(rig.packaged("db/jigsaw.data"));
    const std::map<int, JigsawInfo> table = JigsawInfo::readTable(file);
    Inputs seeds;
    for (const int level : {1, 2, 3, 4, 30}) {
        // at() throws if the packaged table lacks one of these levels, so a changed table shows up
        // here and not as a missing seed.
        const ByteView cells = table.at(level).cells;
        seeds.emplace_back(cells.data() - kHead, cells.data() + cells.size());
    }
    return seeds;
}

void readJigsawLevel(Rig& rig, const std::string& input) {
    // Puts back the 12 bytes that come before the first record, since a seed starts at its
    // record's head. The length 4 is given because the literal would otherwise end at its first
    // zero byte.
    const Bytes file = bytesOf(std::string(8, 0) + std::string("\1\0\0\0", 4) + input);
    const std::map<int, JigsawInfo> table = JigsawInfo::readTable(file);
    if (table.empty())
        return;
    drive::Driver& driver = rig.runningGame();
    files().write("db/jigsaw.data", file);
    JigsawGameData::getInstance()->initData();
    // The map is ordered, so this is the lowest level number that the input yielded.
    JigsawGameData::getInstance()->changePlayLevel(table.begin()->first);
    // Leaves one hint to spend, for the tap on "tips" below.
    JigsawGameData::getInstance()->setTipsItemNum(1);
    visit(driver, eSceneType::JigsawGame);
    driver.wait(1);
    for (const drive::NodeInfo& node : driver.tree())
        if (node.name == "tips")
            driver.tap(node.box.middle());
    driver.wait(1);
}

// --- Tables of text

void usePieces() {
    // Tries the lowest score, a middle one and the largest int, so that a table whose score ranges
    // leave a gap or stop too early breaks the rule below.
    CellTypeMgr* pieces = CellTypeMgr::getInstance();
    do_load_manager(LoadStep::ClassicPieces);
    for (const int score : {0, 3000, INT_MAX}) {
        require(!pieces->getCanRandomIds(score).empty(), "there is always a piece to deal");
        pieces->getForceRandomIds(score, score, 1);
    }
    pieces->getRandomRefreshId();
}

void useMaps() {
    do_load_manager(LoadStep::PresetMaps);
    // Goes through several maps in a row, so that moving on from one to the next is exercised as
    // well as the first load.
    for (int map = 0; map < 3; ++map) {
        LevelCellMgr::getInstance()->loadNextlevelMapInfo();
        LevelCellMgr::getInstance()->getNextCellTypes();
    }
}

void useShop() {
    do_load_manager(LoadStep::Shop);
    GameShopData* shop = GameShopData::getInstance();
    for (const ShopItemInfo& entry : shop->getShopItemVec())
        shop->countPurchase(entry.ID);
    shop->getShopCoinVec();
}

void useRewards() {
    do_load_manager(LoadStep::RewardCoins);
    GameLayerData::getIntance()->getRewardCoin(5000);
}

void useChallenges() {
    do_load_manager(LoadStep::DailyChallenge);
    DailyChallengeMgr::getInstance()->getChallengeInfo("2022,1,1");
}

void useLanguages() {
    MultiLanguageManager::getInstance()->init("db/language_support.json");
}

void useStrings() {
    CStrinCfg* strings = CStrinCfg::getInstance();
    // The file has to be named before loadString(), which takes no path. The lookup afterwards
    // uses whatever was loaded.
    strings->setStringFile("db/language/german.xml");
    strings->loadString();
    (*strings)["continue"];
}

void useAssetList() {
    AssetsMgr::getInstance()->getPlistFileName(Sheet::Home);
    AssetsMgr::getInstance()->getCSBFileName(SceneFile::Bomb);
}

// Reads the same file as useAssetList(), but through the general parser, and asks for a single
// cell that the input may not have.
void useCommaSeparated() {
    GCCsvHelper table;
    table.openAndResolveFile("db/AssetsList");
    table.getData(1, 1);
}

// A file to replace with the input, and the function that makes the game read it.
struct Table {
    const char* file;
    void (*use)();
};

// An input's first byte picks the entry, modulo the ten here: byte 2 and byte 12 both mean the
// shop. Reordering or adding entries therefore changes what inputs already kept on disk are run
// against. A file with two readers is listed twice.
constexpr Table kTables[] = {
    {"db/types.json", usePieces},
    {"db/levelMapInfos.json", useMaps},
    {"db/shop.json", useShop},
    {"db/rewardcoin.json", useRewards},
    {"db/DailyChallenge.txt", useChallenges},
    {"db/language_support.json", useLanguages},
    {"db/language/german.xml", useStrings},
    {"db/AssetsList", useAssetList},
    {"db/AssetsList", useCommaSeparated},
    {"config/settings.json", [] { DailyChallengeMgr::getInstance()->unlockAchievement(2022, 1); }},
};

// The size of the list before each addition is the index of the table, so seeds start with bytes
// 0, 1, 2 and so on, as chosen() expects. Text beyond 12,000 bytes is cut off to keep runs short.
Inputs tableSeeds(Rig& rig) {
    constexpr std::size_t kLongest = 12'000;
    Inputs seeds;
    for (const Table& table : kTables)
        seeds.push_back(static_cast<char>(seeds.size()) + rig.packaged(table.file).substr(0, kLongest));
    return seeds;
}

void readTable(Rig& rig, const std::string& input) {
    const auto [table, text] = chosen(kTables, input);
    // The new run comes first and the write second, so that use() loads the input and not what an
    // earlier one left.
    rig.newRun();
    files().write(table.file, text);
    table.use();
}

} // namespace

// Names are what --target matches. The lambdas capture nothing, which lets them stand as the plain
// function pointers that Target holds.
std::vector<Target> tableTargets() {
    return {
        {"event-level", eventLevelSeeds, readEventLevel},
        {"zip", zipSeeds, readZip},
        {"announcement",
         [](Rig&) {
             return Inputs{"3-1-1-240301-240401", "17-2-5-240301-240306"};
         },
         readAnnouncement},
        {"service-texts", [](Rig&) { return Inputs{"cup_2022_01┃a┃b┃31┃31┃true╏other┃a┃b┃0┃0┃false"}; },
         readServiceText},
        {"jigsaw-table", jigsawSeeds, readJigsawTable},
        {"jigsaw-level", jigsawLevelSeeds, readJigsawLevel},
        {"tables", tableSeeds, readTable},
    };
}

} // namespace fuzz
