/*
 * Decides at the start of a run which event is played and with which levels, and carries the
 * player's progress from one event to the next. init() reads what was stored, compares it with the
 * announcement and ends with levels loaded, with a pack still to fetch, or with no usable
 * announcement. If a pack is needed, download() starts the fetch and one of the two replace
 * methods ends it. online_ describes the announced event and saved_ the one that progress belongs
 * to; join() brings them together, and has to run before the level is set back to 1.
 */
#include "activity/ActivityConfigMgr.h"

#include "activity/ActivityGameData.h"
#include "activity/pack/CDownAsset.h"
#include "activity/pack/PackFiles.h"
#include "app/GameShopData.h"
#include "app/Notifications.h"
#include "engine/core/Clock.h"
#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/helper/Settings.h"
#include "framework/helper/TextUtils.h"
#include "framework/platform/PlatformHelper.h"

#include <span>

using namespace engine;

namespace {

using Announcement = _ActSpecialLevelInfo;

constexpr char kRemoteKey[] = "event_online";
constexpr char kCurrentKey[] = "activity_curr_info";
constexpr char kHistoryKey[] = "activity_history_data";
constexpr char kUnpaidKey[] = "activity_unpaid_level";
constexpr char kUnplayablePackEvent[] = "e_event_levels_fail";

// The map offers it first.
constexpr int kFirstLevel = 1;
constexpr int kFallbackSet = 1;

// The limit keeps ActivityCode::encode() inside an int: 2,000,000 * 1000 + 999 is still below
// 2,147,483,647.
std::optional<int> parseId(std::string_view text) {
    const std::optional<int> id = parseInt(text);
    return id && *id <= ActivityCode::kLargestEventId ? id : std::nullopt;
}

// Takes the number apart by its decimal digits, two each for year, month and day. The result is
// the start of that day in local time.
std::time_t midnightOf(int yymmdd) {
    return Clock::fromLocal(2000 + yymmdd / 10000, yymmdd / 100 % 100, yymmdd % 100);
}

// From "id-version-randomSets-firstDay-endDay".
bool readAnnouncement(std::string_view text, Announcement& event) {
    std::vector<std::string> parts = split(text, "-");
    parts.resize(5);
    const auto id = parseId(parts[0]), version = parseInt(parts[1]), randomSets = parseInt(parts[2]);
    const auto firstDay = parseInt(parts[3]), endDay = parseInt(parts[4]);
    if (!id || !version || !randomSets || !firstDay || !endDay)
        return false;
    // Nothing in the event is touched before all five numbers have been read. The pack and the set
    // start out as the event's own; stateForAnnouncement() or join() may put others in their
    // place.
    event.eventId = event.activityId = event.levelSet = *id;
    event.version = *version;
    event.randomSets = *randomSets;
    event.start = midnightOf(*firstDay);
    // isOpenAt() excludes the end, so the event closes when endDay begins, not when it is over.
    event.end = midnightOf(*endDay);
    return true;
}

int valueAt(std::span<const Announcement::SpecialLevel> table, int level) {
    const auto found = std::ranges::find(table, level, &Announcement::SpecialLevel::level);
    return found != table.end() ? found->value : 0;
}

template <class Record>
const Record* findLevel(const std::map<int, Record>& records, int level) {
    const auto found = records.find(level);
    return found != records.end() ? &found->second : nullptr;
}

// The number in `reached` is the next level to play, so a badge counts once its level lies below
// it: 12 gives badge 1 alone, 13 gives badges 1 and 2. For event 7 with pack 7, badge 2 is written
// as 7702.
std::vector<int> badgesEarned(const ActivityCode& reached) {
    std::vector<int> codes;
    for (const auto& [level, badge] : Announcement::kBadges)
        if (level < reached.number)
            codes.push_back(ActivityCode{reached.eventId, reached.activityId, badge}.encode());
    return codes;
}

std::string levelFile(int set) {
    return format("activity/event_%d.bin", set);
}

std::string sequenceFile(int set) {
    return format("activity/eventFixed_%d.txt", set);
}

std::vector<ActivityConfigInfo> readLevels(const std::string& file) {
    return ActivityConfigInfo::parseSet(files().readBytes(file));
}

// An event is entered at its first level, so a set without it cannot be played at all.
bool canStartAnEvent(const std::vector<ActivityConfigInfo>& levels) {
    return std::ranges::find(levels, kFirstLevel, &ActivityConfigInfo::level) != levels.end();
}

struct LevelSet {
    std::vector<ActivityConfigInfo> levels;
    std::string fixedFile;
};

// From the first file that holds a level that can be played: the set's own as the search path finds it,
// which may be a download's, then the packaged one, which a download may have overridden with a damaged
// file; failing both, set 1 in the same way. The fixed sequences come from beside the levels.
LevelSet readLevelSet(int set) {
    for (const int number : {set, kFallbackSet}) {
        for (const std::string& root : {std::string(), files().packagedRoot()}) {
            if (std::vector<ActivityConfigInfo> levels = readLevels(root + levelFile(number));
                !levels.empty())
                return {std::move(levels), root + sequenceFile(number)};
        }
    }
    return {};
}

} // namespace

ActivityConfigMgr* ActivityConfigMgr::getInstance() {
    return instance<ActivityConfigMgr>();
}

void ActivityConfigMgr::init() {
    if (initialised_)
        return;
    initialised_ = true;
    const std::string announcement = PlatformHelper::getInstance()->getRemoteString(kRemoteKey);

    readLastShowTipYDay(0);
    saved_ = {};
    readCurrentActivity();
    if (read__activityCurLevel(1) < 1)
        set__activityCurLevel(1);
    if (const int next = read__activityLoopId(1); next < 1 || next > kBuiltInSets)
        set__activityLoopId(1);
    // Has to come before the announcement is parsed: that can lead to join(), which writes the
    // whole history back, and entries not yet loaded would be lost.
    loadHistoryData();

    parseActivityOnline(announcement);
    if (online_.state == State::Ready)
        loadLevels();
    payBoxOfAnEndedEvent();
}

void ActivityConfigMgr::download() {
    init();
    logDebug("CDownAsset ------> download check");
    // An event that is not open yet leaves the flag alone, so a later call in the same run can
    // still start the fetch.
    if (online_.state != State::NeedsPack || !online_.isOpenAt(Clock::now()) || downloadStarted_)
        return;
    downloadStarted_ = true;
    logDebug("CDownAsset ------> download start");
    downloadActivity(online_.eventId, online_.version);
}

void ActivityConfigMgr::downloadActivity(int id, int version) {
    online_.state = State::Downloading;
    // Both observers are in place before the download starts, so that neither outcome is missed.
    // endDownload() removes them together.
    notifications().observe(this, notice::activityUpdateSucc,
                            [](Object* sender) { getInstance()->replaceOnlineActivity(sender); });
    notifications().observe(this, notice::activityUpdateFail,
                            [](Object* sender) { getInstance()->replaceOfflineActivity(sender); });

    const std::string fileName = packfiles::zipName(id, version);
    const std::string url = Settings::get().resourceServer + "/Plankor/" + fileName;
    const std::string& saveFolder = files().writableFolder();
    const std::string unpackFolder = saveFolder + packfiles::kFolder;
    CDownAsset::DownFile(url.c_str(), fileName.c_str(), saveFolder.c_str(), unpackFolder.c_str());
}

bool ActivityConfigMgr::isStartActivity() const {
    // Depends on the order of State: Downloading, Settled and Ready lie above NeedsPack. An
    // announcement that could not be read at the start is Settled too, but its two times are still
    // 0, and no moment lies between them.
    return online_.state > State::NeedsPack && online_.isOpenAt(Clock::now());
}

std::string ActivityConfigMgr::getLastEventsTime() const {
    constexpr long long kHour = 60 * 60;
    constexpr long long kDay = 24 * kHour;
    const long long seconds = std::max<long long>(online_.end - Clock::now(), 0);
    if (seconds >= kDay)
        return format("%02lldd %02lldh", seconds / kDay, seconds % kDay / kHour);
    // Minutes are rounded up, so the last 59 seconds still show as 00h 01m. Just under a day can
    // come out as 24h 00m: 86,399 seconds make 1440 minutes.
    const long long minutes = (seconds + 59) / 60;
    return format("%02lldh %02lldm", minutes / 60, minutes % 60);
}

bool ActivityConfigMgr::canShowTipDialog() {
    const int today = Clock::localNow().tm_yday;
    if (online_.eventId <= 0 || !isStartActivity() || isDownloading() || today == getLastShowTipYDay())
        return false;
    // The day is stored only after the checks above have passed, so asking during a download does
    // not use it up.
    setLastShowTipYDay(today);
    return true;
}

const ActivityConfigInfo* ActivityConfigMgr::getActivityConfigInfo(int level) const {
    return findLevel(levels_, level);
}

const fixedCellInfo* ActivityConfigMgr::getActivityFixedInfo(int level) const {
    return findLevel(fixedSequences_, level);
}

int ActivityConfigMgr::getBadgeId(int level) const {
    const int badge = valueAt(Announcement::kBadges, level);
    return badge != 0 ? online_.activityId * 1000 + badge : 0;
}

int ActivityConfigMgr::getPictureId(int level) const {
    return valueAt(Announcement::kPictures, level);
}

int ActivityConfigMgr::getRewardInfo(int level) const {
    return valueAt(Announcement::kRewards, level);
}

int ActivityConfigMgr::getFrontPictureCellNum(int, int level) const {
    return static_cast<int>(std::ranges::count_if(
        Announcement::kPictures, [level](const auto& picture) { return picture.level <= level; }));
}

std::vector<std::vector<int>> ActivityConfigMgr::getAllBadgeInfo() const {
    std::vector<std::vector<int>> rows;
    for (const auto& [eventId, reached] : history_)
        if (eventId != saved_.eventId)
            rows.push_back(badgesEarned(reached));
    // The running event is worked out from the live level, since its entry in history_, if there
    // is one, may lie behind.
    rows.push_back(badgesEarned({saved_.eventId, saved_.activityId, getCurActivityLevel()}));
    std::erase(rows, std::vector<int>());

    std::string listed;
    for (const std::vector<int>& row : rows)
        for (const int code : row)
            listed += format("%d-", code);
    logDebug("ActivityConfigMgr getAllBadgeInfo %s", listed.c_str());
    return rows;
}

void ActivityConfigMgr::passCurrentLevel() {
    if (const int level = getCurActivityLevel(); isRewardLevel(level))
        store().setInt(kUnpaidKey, level);
    add__activityCurLevel(1);
}

int ActivityConfigMgr::unpaidLevel() const {
    const int level = store().getInt(kUnpaidKey);
    return isRewardLevel(level) ? level : 0;
}

void ActivityConfigMgr::payReward(int level) {
    GameShopData::getInstance()->addCoinNumber(getRewardInfo(level));
    if (level == unpaidLevel())
        store().setInt(kUnpaidKey, 0);
}

// A box is opened on its event's map, and pays there. Once that event is over, or has given way to another
// whose levels start again, no map shows the box: its coins are paid at the start instead, before the home
// screen shows the balance.
void ActivityConfigMgr::payBoxOfAnEndedEvent() {
    const int owed = unpaidLevel();
    // A passed level lies below the current one. After a change of event the level is 1 again, so
    // a box owed for level 18 fails this test and is paid here.
    const bool onItsMap =
        online_.eventId == saved_.eventId && online_.isOpenAt(Clock::now()) && owed < getCurActivityLevel();
    if (owed != 0 && !onItsMap)
        payReward(owed);
}

void ActivityConfigMgr::readCurrentActivity() {
    std::vector<std::string> parts = split(store().getString(kCurrentKey), "-");
    parts.resize(4);
    // Each part falls back on its own default, so one unreadable number does not cost the other
    // three.
    saved_ = {parseId(parts[0]).value_or(saved_.eventId), parseId(parts[1]).value_or(saved_.activityId),
              parseId(parts[2]).value_or(saved_.levelSet), parseInt(parts[3]).value_or(saved_.version)};
}

void ActivityConfigMgr::saveCurrentActivity() const {
    store().setString(kCurrentKey, format("%d-%d-%d-%d", saved_.eventId, saved_.activityId, saved_.levelSet,
                                          saved_.version));
}

void ActivityConfigMgr::loadHistoryData() {
    const std::string text = store().getString(kHistoryKey);
    logDebug("ActivityConfigMgr::loadHistoryData %s", text.c_str());
    for (const std::string& part : split(text, "-")) {
        const std::optional<int> code = parseInt(part);
        // An entry such as 7712 stands for event 7, pack 7 and level 12. Too large an event id is
        // dropped, because encode() could not write it back.
        if (const auto reached = ActivityCode::decode(code.value_or(0));
            code && reached.eventId <= ActivityCode::kLargestEventId)
            history_[reached.eventId] = reached;
    }
}

void ActivityConfigMgr::updateHistoryData() {
    const int level = getCurActivityLevel();
    // A player still at level 1 has reached nothing worth keeping, and a higher level already on
    // record is not lowered.
    if (level <= 1 || history_[saved_.eventId].number >= level)
        return;
    history_[saved_.eventId] = {saved_.eventId, saved_.activityId, level};

    std::string text;
    for (const auto& [eventId, reached] : history_)
        if (reached.number > 1)
            text += (text.empty() ? "" : "-") + std::to_string(reached.encode());
    logDebug("ActivityConfigMgr::saveHistoryData %s", text.c_str());
    store().setString(kHistoryKey, text);
}

void ActivityConfigMgr::parseActivityOnline(const std::string& text) {
    online_.rawText = text;
    logDebug("CDownAsset ------> %s", text.c_str());
    if (readAnnouncement(text, online_)) {
        online_.state = stateForAnnouncement();
    } else {
        logDebug("CDownAsset ------> remote config parse fail!");
        online_.state = State::Settled;
    }
}

ActivityConfigMgr::State ActivityConfigMgr::stateForAnnouncement() {
    const int id = online_.eventId;
    // The same event in the same version goes on with the pack and set it was joined with, which
    // may be a fallback or a random one, and needs no new download.
    if (id == saved_.eventId && online_.version == saved_.version) {
        online_.activityId = saved_.activityId;
        online_.levelSet = saved_.levelSet;
        return State::Ready;
    }
    PlatformHelper::getInstance()->doEventByValue("e_event_remote_get", "activity_id", id);
    // Also before its first day, which may come during this run.
    if (id > kBuiltInSets || id == saved_.eventId)
        return State::NeedsPack;
    join(id, id);
    set__activityCurLevel(1);
    return State::Ready;
}

void ActivityConfigMgr::toloadLevelConfig(int set) {
    LevelSet found = readLevelSet(set);
    // Assigning into the maps leaves existing records where they are, so pointers handed out
    // earlier stay valid. If a level occurs twice, its last record wins.
    for (ActivityConfigInfo& info : found.levels)
        levels_[info.level] = std::move(info);
    for (auto& [level, sequence] : fixedCellInfo::parseSet(files().readText(found.fixedFile)))
        fixedSequences_[level] = std::move(sequence);
}

void ActivityConfigMgr::replaceOnlineActivity(Object*) {
    // A pack that brings no level file is played with set 1. One whose file cannot start an event is broken,
    // and gets the next built-in set as a failed download does, which later starts keep to.
    if (const std::string own = levelFile(online_.eventId);
        online_.randomSets <= 1 && files().exists(own) && !canStartAnEvent(readLevels(own))) {
        PlatformHelper::getInstance()->doEventByName(kUnplayablePackEvent);
        return replaceOfflineActivity();
    }
    // Asked before join(), which makes the two ids equal. A new version of the event already being
    // played keeps the player's level.
    const bool isNewEvent = online_.eventId != saved_.eventId;
    join(online_.eventId, online_.randomSets > 1 ? Random::between(1, kBuiltInSets) : online_.eventId);
    if (isNewEvent)
        set__activityCurLevel(1);
    endDownload();
}

void ActivityConfigMgr::replaceOfflineActivity(Object*) {
    const int set = get__activityLoopId();
    join(set, set);
    set__activityCurLevel(1);
    // Moves to the next set and wraps: 2 is followed by 3, and 5 by 1.
    set__activityLoopId(set % kBuiltInSets + 1);
    endDownload();
}

void ActivityConfigMgr::join(int activityId, int levelSet) {
    // Still reads the old event from saved_ and the stored level, so it must run before saved_ is
    // replaced.
    updateHistoryData();
    online_.activityId = activityId;
    online_.levelSet = levelSet;
    saved_ = {online_.eventId, activityId, levelSet, online_.version};
    saveCurrentActivity();
    // A game saved earlier belongs to the former pack or level set and must not be resumed.
    ActivityGameData::getInstance()->clearCache();
}

void ActivityConfigMgr::loadLevels() {
    toloadLevelConfig(online_.levelSet);
    ActivityGameData::getInstance()->loadCache();
}

void ActivityConfigMgr::endDownload() {
    notifications().forgetAll(this);
    online_.state = State::Settled;
    // The levels have to be there before the notice goes out, as those who receive it may ask for
    // them at once.
    loadLevels();
    notifications().post(notice::activityUpdateFinish);
}
