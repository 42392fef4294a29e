/*
 * Keeps the prepared days, the state of each day and the unfinished games in maps, and writes
 * changes to the last two to storage as they happen. Loading runs from the table to the states and
 * the games, and ends by settling saved games that had already reached their target. The end of a
 * game goes through finishDay, which reports it, records a win and drops the saved game. A saved
 * game is stored in two places: its score in the key-value store, its board and tray in a file for
 * the day. Setters ignore keys not spelt as date_to_key spells them.
 */
#include "challenge/DailyChallengeMgr.h"

#include "app/GameData.h"
#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SaveFiles.h"
#include "framework/helper/ByteReader.h"
#include "framework/helper/ByteWriter.h"
#include "framework/helper/TextUtils.h"
#include "game/pieces/CellInfo.h"
#include "myad/GameCenterPlatform.h"
#include "myad/PlatformDelegate.h"
#include "myad/SendEventMgr.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr char kChallengeTable[] = "db/DailyChallenge.txt";
constexpr char kStatesKey[] = "challenge_states";
constexpr char kGamesKey[] = "game_challenge_infos";
// True until the first day's game has ended, won or lost.
constexpr char kFirstFinishKey[] = "daily_challenge_finish";

constexpr int kFirstMonth = ChallengeDate::kFirstYear * 100 + 1;
constexpr int kLastMonth = ChallengeDate::kLastYear * 100 + 12;

// Spelt as the game spells it; any other key could never be looked up, and might hold a separator.
bool isDayKey(const std::string& key) {
    // Reading the key and spelling it again catches variants: "2024,01,05" names a real day, but
    // is refused because the game writes "2024,1,5".
    const ChallengeDate date = DailyChallengeMgr::key_to_date(key);
    return date.exists() && key == DailyChallengeMgr::date_to_key(date.year, date.month, date.day);
}

bool isPossibleBoard(const std::vector<int>& board) {
    // A block ending in 0 would have -1 layers of ice, so 10 is refused while 13, with two layers,
    // passes.
    return board.size() == ChallengeInfo::kCellCount &&
           std::ranges::all_of(board, [](int cell) { return cell <= 0 || cell % 10 != 0; });
}

bool isPossibleTray(const std::vector<int>& tray) {
    return std::ranges::all_of(
        tray, [](int kind) { return kind == ChallengeInfo::kEmptySlot || CellInfo::isKind(kind); });
}

// A saved cell is empty, or a square with the locks that it has left, none to eight. A file of nothing but
// zeros, as a disk leaves one whose blocks were never written, is damage rather than an empty board with
// three single squares.
bool isSavedGame(const std::vector<int>& board, const std::vector<int>& tray) {
    const auto zero = [](int value) { return value == 0; };
    return isPossibleBoard(board) && isPossibleTray(tray) &&
           std::ranges::all_of(board, [](int cell) { return cell >= 0 && cell <= 9; }) &&
           !(std::ranges::all_of(board, zero) && std::ranges::all_of(tray, zero));
}

std::vector<int> parseBoard(std::string_view text) {
    std::vector<int> board;
    for (const std::string& cell : split(text, ","))
        board.push_back(toInt(cell));
    // The board is taken whole or not at all: 99 cells, or a 20 among them, leave it empty, and
    // the calendar then treats the day as not playable.
    return isPossibleBoard(board) ? board : std::vector<int>();
}

std::string dayFile(const std::string& key) {
    const ChallengeDate date = DailyChallengeMgr::key_to_date(key);
    // Padding gives each date its own name of fixed width: "2024,1,5" becomes challenge20240105.
    return format("challenge%04d%02d%02d", date.year, date.month, date.day);
}

// Writes exactly `count` bytes, filling a short list with zeros and cutting a long one, so that
// the tray begins at byte 100. Each value has to fit a signed byte, which also holds the -1 of an
// empty slot.
void writeValues(ByteWriter& writer, const std::vector<int>& values, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        writer.int8(i < values.size() ? values[i] : 0);
}

// Does not stop when the bytes run out, so the values mean something only if the caller then finds
// reader.ok().
std::vector<int> readValues(ByteReader& reader, std::size_t count) {
    std::vector<int> values(count);
    for (int& value : values)
        value = reader.int8();
    return values;
}

// The bar goes between entries and not before the first, as in "2024,1,5;120|2024,1,6;80". Commas
// are taken by the keys.
void appendEntry(std::string& list, const std::string& key, char separator, int value) {
    if (!list.empty())
        list += '|';
    list += key + separator + std::to_string(value);
}

} // namespace

DailyChallengeMgr::DailyChallengeMgr() {
    createCups();
}

DailyChallengeMgr* DailyChallengeMgr::getInstance() {
    return instance<DailyChallengeMgr>();
}

void DailyChallengeMgr::loadConfig() {
    loadChallengeConfig();
    loadChallengeStates();
    loadAchievementInfos();
    loadGameChallengeInfos();
    // Needs the targets and the saved scores. The states must be loaded too: recording a win
    // writes out the entire list, and would otherwise overwrite the wins stored before.
    recordSavedWins();
    // The Java part has no time service, so nothing answers; an answer would only be noted in the log.
    GameCenterPlatform::getInstance()->getNetworkTime(
        [](const std::string& time) { logDebug("network time: %s", time.c_str()); });
}

void DailyChallengeMgr::loadChallengeConfig() {
    const std::string table = files().readText(kChallengeTable);
    // The old records go even if the table could not be read; in that case no months are filled in
    // either.
    clearChallengeInfoMap();
    if (table.empty())
        return;
    for (const std::string& record : split(table, ";")) {
        const std::vector<std::string> fields = split(record, "|");
        const ChallengeDate date = key_to_date(fields[0]);
        // A record is key, board and target, as in "2024,1,5|cells|300". It is skipped with fewer
        // than three fields or an impossible date, and a negative target becomes 0. If a day
        // occurs twice, the later record replaces the earlier.
        if (fields.size() >= 3 && date.exists())
            challenges_[date.monthKey()][date.day] = {fields[0], std::max(toInt(fields[2]), 0),
                                                      parseBoard(fields[1])};
    }
    fillMissingMonths();
}

// Gives each month up to the current one a record per day, with a key but neither target nor
// board, where the table has nothing. A clock set before the window still yields its first month.
void DailyChallengeMgr::fillMissingMonths() {
    const int lastMonth = std::max(ChallengeDate::today().monthKey(), kFirstMonth);
    for (int key = kFirstMonth; key <= lastMonth;
         key = key % 100 < 12 ? key + 1 : (key / 100 + 1) * 100 + 1) {
        const int year = key / 100;
        const int month = key % 100;
        // A single day from the table is enough to leave the month alone; its other days then stay
        // without a record.
        if (challenges_.contains(key))
            continue;
        for (int day = 1; day <= ChallengeDate::daysInMonth(year, month); ++day)
            challenges_[key][day].key = date_to_key(year, month, day);
    }
}

// Entries that cannot be read as a day and a state are left out here, and so vanish from storage
// at the next save.
void DailyChallengeMgr::loadChallengeStates() {
    states_.clear();
    for (const std::string& entry : split(store().getString(kStatesKey), "|"))
        if (const auto parts = split(entry, "&"); parts.size() == 2 && isDayKey(parts[0]))
            states_[parts[0]] = toInt(parts[1]);
}

// Brings back just the scores. Board and tray stay empty until loadGameChallengeDescBinary reads
// the day's file.
void DailyChallengeMgr::loadGameChallengeInfos() {
    games_.clear();
    for (const std::string& entry : split(store().getString(kGamesKey), "|"))
        if (const auto parts = split(entry, ";"); parts.size() >= 2 && isDayKey(parts[0]))
            games_[parts[0]] = {parts[0], std::max(toInt(parts[1]), 0)};
}

// Null means that there is no such day or no record of it. Otherwise the pointer leads into
// challenges_ and must not be kept across a reload of the table; the board behind it may be empty.
const ChallengeInfo* DailyChallengeMgr::getChallengeInfo(const std::string& key) const {
    const ChallengeDate date = key_to_date(key);
    const auto month = challenges_.find(date.monthKey());
    if (!date.exists() || month == challenges_.end())
        return nullptr;
    const auto day = month->second.find(date.day);
    return day != month->second.end() ? &day->second : nullptr;
}

int DailyChallengeMgr::getChallengeState(const std::string& key) const {
    const auto found = states_.find(key);
    // A day without an entry has state 0, which is why saveChallengeStates can leave zeros out.
    return found != states_.end() ? found->second : 0;
}

void DailyChallengeMgr::setChallengeState(const std::string& key, int state) {
    // An unchanged state is not written again. Setting a recorded day back to 0 does save, and
    // removes it from the stored list.
    if (!isDayKey(key) || state == getChallengeState(key))
        return;
    states_[key] = state;
    saveChallengeStates();
}

void DailyChallengeMgr::saveChallengeStates() const {
    std::string list;
    for (const auto& [key, state] : states_)
        if (state != 0)
            appendEntry(list, key, '&', state);
    store().setString(kStatesKey, list);
}

void DailyChallengeMgr::recordWin(const std::string& key) {
    setChallengeState(key, kFinished);
    // The winning move was saved like any other, and playing the day again would start after it.
    setGameChallengeInfo(key, std::nullopt);
    tryUnlockAchievement(key);
}

// Expects to be called once for each game that ends, since it sends the events and raises the
// count of games each time. The first-finish event is the exception: its flag is cleared before
// sending, and stays cleared across launches.
void DailyChallengeMgr::finishDay(const std::string& key, bool won) {
    if (store().getBool(kFirstFinishKey, true)) {
        store().setBool(kFirstFinishKey, false);
        CPlatformDelegate::getInstance()->doEventFacebook(kFirstFinishKey);
    }
    const char* outcome = won ? "challenge_success" : "challenge_fail";
    sendEvent(outcome);
    doChallengeEvent(outcome, key);
    if (won)
        recordWin(key);
    else
        // A day that is lost starts over, even if the result is never shown.
        setGameChallengeInfo(key, std::nullopt);
    SendEventMgr::getInstance()->addPlayChallengeCount();
}

// A saved game at its target is a win whose game did not end: a bomb saves the points that reach the target,
// and the game ends only with the next piece, so a close in between leaves it; an older version, too, stored
// a win only once its celebration had ended. It ends here, as it would have in play.
void DailyChallengeMgr::recordSavedWins() {
    // The keys are copied out first because finishDay erases from games_, which would break a loop
    // still running over it. A target of 300 with 320 points saved counts as won; a day with a
    // target of 0 does not.
    std::vector<std::string> won;
    for (const auto& [key, game] : games_)
        if (const ChallengeInfo* day = getChallengeInfo(key);
            day && day->score >= 1 && game.score >= day->score)
            won.push_back(key);
    for (const std::string& key : won)
        finishDay(key, true);
}

int DailyChallengeMgr::getFinishChallengeCount() const {
    return static_cast<int>(
        std::ranges::count_if(states_, [](const auto& day) { return day.second == kFinished; }));
}

// Counts against the full length of the month, with days still to come as not won: February 2024
// is complete at 29.
DailyChallengeMgr::Progress DailyChallengeMgr::getChallengeProgress(int year, int month) const {
    Progress progress{.days = ChallengeDate::daysInMonth(year, month)};
    for (int day = 1; day <= progress.days; ++day)
        if (getChallengeState(date_to_key(year, month, day)) == kFinished)
            ++progress.finished;
    return progress;
}

bool DailyChallengeMgr::checkMonthFinish(int year, int month) const {
    const Progress progress = getChallengeProgress(year, month);
    return progress.finished == progress.days;
}

const ChallengeInfo* DailyChallengeMgr::getGameChallengeInfo(const std::string& key) const {
    const auto found = games_.find(key);
    return found != games_.end() ? &found->second : nullptr;
}

void DailyChallengeMgr::setGameChallengeInfo(const std::string& key, std::optional<ChallengeInfo> game) {
    if (!isDayKey(key))
        return;
    // The key may be the stored record's own, which is about to go.
    const std::string day = key;
    if (game)
        games_[day] = std::move(*game);
    else
        games_.erase(day);
    // The list of scores is rewritten in full and the day's file after it, so each call costs two
    // writes.
    saveGameChallengeInfos();
    // The lookup gives null if the game was just erased, which tells the callee to remove the
    // file.
    saveGameChallengeDescBinary(day, getGameChallengeInfo(day));
}

void DailyChallengeMgr::saveGameChallengeInfos() const {
    std::string list;
    for (const auto& [key, game] : games_)
        appendEntry(list, key, ';', game.score);
    store().setString(kGamesKey, list);
}

void DailyChallengeMgr::saveGameChallengeDescBinary(const std::string& key, const ChallengeInfo* game) const {
    if (!game) {
        saves().remove(dayFile(key));
        return;
    }
    ByteWriter writer;
    if (game->board.empty() || game->tray.empty()) {
        // A single zero byte marks a game that has a score but lacks a board or tray. On loading
        // it is too short to be read as a game, and its size keeps it out of the error log.
        writer.zeros(1);
    } else {
        // A full file is 103 bytes, the board and then the three slots; loading reads them in the
        // same order, with no header to tell them apart.
        writeValues(writer, game->board, ChallengeInfo::kCellCount);
        writeValues(writer, game->tray, ChallengeInfo::kTraySlots);
    }
    saves().write(dayFile(key), writer.bytes());
}

void DailyChallengeMgr::loadGameChallengeDescBinary(const std::string& key) {
    const auto found = games_.find(key);
    // A board or tray already in memory is at least as recent as the file, so it is not
    // overwritten.
    if (found == games_.end() || !found->second.board.empty() || !found->second.tray.empty())
        return;
    const Bytes bytes = saves().read(dayFile(key));
    ByteReader reader(bytes);
    std::vector<int> board = readValues(reader, ChallengeInfo::kCellCount);
    std::vector<int> tray = readValues(reader, ChallengeInfo::kTraySlots);
    if (!reader.ok() || !isSavedGame(board, tray)) {
        if (bytes.size() > 1)
            logError("%s holds no game that the game could have saved; the day starts afresh",
                     dayFile(key).c_str());
        return;
    }
    // Both lists are stored only after passing the checks together, so damage leaves the record
    // with its score and no half of a game.
    found->second.board = std::move(board);
    found->second.tray = std::move(tray);
}

std::string DailyChallengeMgr::date_to_key(int year, int month, int day) {
    return format("%d,%d,%d", year, month, day);
}

ChallengeDate DailyChallengeMgr::key_to_date(std::string_view key) {
    std::vector<std::string> parts = split(key, ",");
    // Ensures three parts to index: a short key is filled up and a long one cut, so "2024,1,5,9"
    // reads as 5 January 2024. The result may be no real day, which callers test with exists().
    parts.resize(3);
    return {toInt(parts[0]), toInt(parts[1]), toInt(parts[2])};
}

std::pair<int, int> DailyChallengeMgr::getDateKey(std::string_view key) {
    const ChallengeDate date = key_to_date(key);
    return getDateKey(date.year, date.month, date.day);
}

std::pair<int, int> DailyChallengeMgr::getDateKey(int year, int month, int day) {
    return {ChallengeDate::monthKey(year, month), day};
}

// Moves a date outside the window to its nearer end: 15 June 2021 becomes 1 January 2022, and 10
// March 2025 becomes 31 December 2024. Inside the window nothing changes, and the day is not
// checked.
void DailyChallengeMgr::formatValidDate(int& year, int& month, int& day) {
    if (isValidMonth(year, month))
        return;
    const bool early = ChallengeDate::monthKey(year, month) < kFirstMonth;
    year = early ? ChallengeDate::kFirstYear : ChallengeDate::kLastYear;
    month = early ? 1 : 12;
    day = early ? 1 : 31;
}

// Compares the combined number alone, so the month has to be from 1 to 12 already.
bool DailyChallengeMgr::isValidMonth(int year, int month) {
    const int key = ChallengeDate::monthKey(year, month);
    return key >= kFirstMonth && key <= kLastMonth;
}

// January looks to December of the year before. For January 2022 that is outside the window, and
// the calendar hides its back button.
bool DailyChallengeMgr::isValidLastMonth(int year, int month) {
    return month == 1 ? isValidMonth(year - 1, 12) : isValidMonth(year, month - 1);
}

bool DailyChallengeMgr::isValidNextMonth(int year, int month) {
    return month == 12 ? isValidMonth(year + 1, 1) : isValidMonth(year, month + 1);
}

// Reports under the given key, or under the stored challenge key if the given one has fewer than
// three parts. At most one event goes out, such as challenge_success_2024_01_05; if neither key
// will do, none does.
void DailyChallengeMgr::doChallengeEvent(const std::string& name, const std::string& key) const {
    for (const std::string& candidate : {key, GameData::getInstance()->getChallengeKey()}) {
        if (split(candidate, ",").size() < 3)
            continue;
        const ChallengeDate date = key_to_date(candidate);
        CPlatformDelegate::getInstance()->doEventFormat("%s_%04d_%02d_%02d", name.c_str(), date.year,
                                                        date.month, date.day);
        return;
    }
}
