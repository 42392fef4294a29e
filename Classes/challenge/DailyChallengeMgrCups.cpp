/*
 * Keeps one cup per month of the window and moves it between memory, the key-value store and game
 * services. Stored and downloaded text take the same path through dealAchievementInfoStr, which
 * only updates cups it finds by id, so createCups has to fill the map first. Days and cups feed
 * each other: a full month unlocks its cup, and an unlocked record fills its month. `unlocked`
 * says that a cup is won, `lockedState` whether it may still be sent.
 */
#include "challenge/DailyChallengeMgr.h"

#include "app/Notifications.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/helper/Settings.h"
#include "framework/helper/TextUtils.h"
#include "myad/GameCenterPlatform.h"
#include "myad/PlatformDelegate.h"

#include <algorithm>

using namespace engine;
using LockedState = AchievementInfo::LockedState;

namespace {

constexpr char kCupsKey[] = "achievement_info";
constexpr char kRecordSeparator[] = "╏";
constexpr char kFieldSeparator[] = "┃";
constexpr std::size_t kFieldCount = 6;
constexpr char kUnnamed[] = "no define";

// The cups are stored under their ids, so a month needs one even in a build that has no game services.
std::string achievementId(int year, int month) {
    const std::vector<std::string>& ids = Settings::get().achievementIds;
    // Ids run month by month from the first year: March of the second year is 1 * 12 + 3 - 1 = 14.
    // A year before the first turns into a huge unsigned index and so takes the formatted id.
    const std::size_t index = (year - ChallengeDate::kFirstYear) * 12 + month - 1;
    return index < ids.size() && !ids[index].empty() ? ids[index] : format("cup_%04d_%02d", year, month);
}

// The last year shows the first one's cups.
int pictureYear(int year) {
    return year == ChallengeDate::kLastYear ? ChallengeDate::kFirstYear : year;
}

Sheet cupSheet(int year) {
    return assetAfter(Sheet::Cups2022, year - ChallengeDate::kFirstYear);
}

// dealAchievementInfoStr reads these fields back by index, so the order changes in both places or
// in neither. `month` is left out because createCups builds it anew, and `lockedState` because
// reading derives it from the flag.
std::string recordOf(const AchievementInfo& cup) {
    return cup.id + kFieldSeparator + cup.name + kFieldSeparator + cup.desc + kFieldSeparator +
           std::to_string(cup.firstNumber) + kFieldSeparator + std::to_string(cup.secondNumber) +
           kFieldSeparator + (cup.unlocked ? "true" : "false");
}

} // namespace

// Replaces whole entries, so running it after a load would lose names and unlocked flags until the
// text is read again.
void DailyChallengeMgr::createCups() {
    for (int year = ChallengeDate::kFirstYear; year <= ChallengeDate::kLastYear; ++year)
        for (int month = 1; month <= 12; ++month)
            cups_[ChallengeDate::monthKey(year, month)] = {.id = achievementId(year, month),
                                                           .name = kUnnamed,
                                                           .desc = kUnnamed,
                                                           .firstNumber = -1,
                                                           .secondNumber = -1,
                                                           .month = format("%04d-%02d", year, month)};
}

void DailyChallengeMgr::loadAchievementInfos() {
    dealAchievementInfoStr(store().getString(kCupsKey));
}

void DailyChallengeMgr::loadRemoteAchievementInfos() {
    sendEvent("achievement_download");
    GameCenterPlatform::getInstance()->getAchievementInfos([](const std::string& text) {
        getInstance()->dealAchievementInfoStr(text);
        notifications().post(notice::updateAchievementInfos);
        getInstance()->saveAchievementInfos();
    });
}

void DailyChallengeMgr::dealAchievementInfoStr(std::string_view text) {
    for (const std::string& record : split(text, kRecordSeparator)) {
        const std::vector<std::string> fields = split(record, kFieldSeparator);
        const auto found =
            std::ranges::find(cups_, fields[0], [](const auto& entry) { return entry.second.id; });
        if (fields.size() < kFieldCount || found == cups_.end())
            continue;
        auto& [monthKey, cup] = *found;
        const bool unlocked = fields[5] == "true";
        cup.name = fields[1];
        cup.desc = fields[2];
        cup.firstNumber = toInt(fields[3]);
        cup.secondNumber = toInt(fields[4]);
        // A record that is not unlocked sets this back to Locked even for a cup won here, which
        // lets unlockAchievement send it again.
        cup.lockedState = unlocked ? LockedState::Unlocked : LockedState::Locked;
        // Game services know nothing of a cup that was won offline.
        cup.unlocked |= unlocked;
        // A month key of 202203 splits into 2022 and 3.
        if (unlocked)
            finishMonth(monthKey / 100, monthKey % 100);
    }
}

void DailyChallengeMgr::finishMonth(int year, int month) {
    // Unlocked cups come through here at every load; a full month returns early and spares a write
    // of all states.
    if (checkMonthFinish(year, month))
        return;
    for (int day = 1; day <= ChallengeDate::daysInMonth(year, month); ++day)
        states_[date_to_key(year, month, day)] = kFinished;
    saveChallengeStates();
}

void DailyChallengeMgr::saveAchievementInfos() const {
    std::string text;
    for (const auto& [monthKey, cup] : cups_)
        text += (text.empty() ? "" : kRecordSeparator) + recordOf(cup);
    store().setString(kCupsKey, text);
}

// `lockedState` decides, not `unlocked`: a won cup that game services reported as locked passes
// and is uploaded again, while a second call in a row returns false.
bool DailyChallengeMgr::unlockAchievement(int year, int month) {
    const auto found = cups_.find(ChallengeDate::monthKey(year, month));
    if (found == cups_.end() || found->second.lockedState == LockedState::Unlocked)
        return false;
    AchievementInfo& cup = found->second;
    cup.lockedState = LockedState::Unlocked;
    cup.unlocked = true;
    // Stored before the upload, so the win does not depend on an answer from game services.
    saveAchievementInfos();
    sendEvent("achievement_upload");
    GameCenterPlatform::getInstance()->unlockAchievement(cup.id);
    return true;
}

bool DailyChallengeMgr::tryUnlockAchievement(const std::string& key) {
    const ChallengeDate date = key_to_date(key);
    return checkMonthFinish(date.year, date.month) && unlockAchievement(date.year, date.month);
}

void DailyChallengeMgr::showStoreAchievent() const {
    GameCenterPlatform::getInstance()->showAchievements();
}

std::string DailyChallengeMgr::getYearCups(int year) const {
    return format("textures/cup%d.plist", cupYear(year));
}

std::vector<std::string> DailyChallengeMgr::getAllCups(int) const {
    std::vector<std::string> sheets;
    for (int year = ChallengeDate::kFirstYear; year <= ChallengeDate::kLastYear; ++year)
        if (const char* name = AssetsMgr::getInstance()->getPlistFileName(cupSheet(year)))
            sheets.emplace_back(name);
    return sheets;
}

void DailyChallengeMgr::loadYearCups(int year) const {
    AssetsMgr::getInstance()->toloadPlist(cupSheet(cupYear(year)));
}

void DailyChallengeMgr::loadAllCups(int lastYear) const {
    // The last year asks for the first year's sheet, since its pictures come from there.
    for (int year = ChallengeDate::kFirstYear; year <= cupYear(lastYear); ++year)
        loadYearCups(pictureYear(year));
}

std::string DailyChallengeMgr::cupPicture(int year, int month) {
    return format("cup_%d_%d.png", pictureYear(year), month);
}

int DailyChallengeMgr::cupYear(int year) const {
    // Zero is replaced before the clamp, which would otherwise turn it into the first year. The
    // current year is clamped as well, so a device date past the window gives the last year.
    return std::clamp(year == 0 ? currentYear() : year, ChallengeDate::kFirstYear, ChallengeDate::kLastYear);
}
