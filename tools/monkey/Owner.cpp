/*
 * Sets up a phone and its saves by dice before the game first starts. The device and the date are
 * set for everybody; progress and wealth are written only for three owners in four. Most values go
 * straight into the driver's storage under the game's own keys, while finished challenges go
 * through their manager. Stopping the driver at the end makes the game load it all from the files.
 */
#include "monkey/Owner.h"

#include "app/StoreKeys.h"
#include "bot/Boards.h"
#include "challenge/DailyChallengeMgr.h"
#include "drive/Driver.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "events/Syllabus.h"

#include <climits>

using namespace engine;
using levels::Dice;

namespace monkey {

namespace {

// An eighth of the real sizes: the same layouts, drawn at a fraction of the cost.
std::string chooseDevice(drive::Driver& driver, Dice& dice) {
    // Width and height are drawn as a pair, which keeps to four shapes: 1:2, 9:16, 9:20 and 3:4.
    const auto [width, height] =
        dice.pick<std::pair<int, int>>({{90, 180}, {90, 160}, {90, 200}, {120, 160}});
    driver.setScreenSize(width, height);
    driver.answer("getBannerHeight", dice.pick({0.0f, 12.0f}));

    const std::string language = dice.pick({"en", "zh", "fr", "it", "de", "es", "ru", "ko", "ja", "pt", "ar",
                                            "tr", "vi", "in", "fa", "nl", "th", ""});
    driver.answer("getCurrentLanguage", language);
    driver.answer("getCurrentCountry", std::string(dice.pick({"", "tw"})));

    // One draw feeds both answers, so the remote setting and the region never contradict each
    // other.
    const bool needsConsent = dice.oneIn(3);
    driver.answer("getRemoteIntValue:showCMP", needsConsent ? 1 : 0);
    driver.answer("isGDPRCountry", needsConsent);
    return format("%dx%d '%s'%s", width, height, language.c_str(), needsConsent ? " consent" : "");
}

// Every day but a few, so that a cup is near.
void finishMostOfMonth(Dice& dice, int year, int month) {
    DailyChallengeMgr* challenges = DailyChallengeMgr::getInstance();
    // About one day in twenty is left open, which makes one or two in a month. All are saved
    // together after the loop.
    for (int day = 1; day <= 31; ++day)
        if (!dice.oneIn(20))
            challenges->setChallengeState(DailyChallengeMgr::date_to_key(year, month, day),
                                          DailyChallengeMgr::kFinished);
    challenges->saveChallengeStates();
}

void inventProgress(drive::Driver& driver, Dice& dice) {
    driver.put(storekey::toturialGuided, true);
    driver.put("playTimes", dice.between(0, 40));
    driver.put("bestScoreNum", dice.pick({0, 300, 4000, 250'000}));
    driver.put("star_num", dice.between(0, 12));
    driver.put("buy_no_ads", dice.oneIn(8));

    // Six of the eight entries are the lowest and highest levels, so these come up far more often
    // than an even draw would bring them. Both inner ranges are drawn whichever entry wins.
    const int jigsawLevel = dice.pick({1, 2, 3, dice.between(4, 40), dice.between(4, 198), 199, 200, 201});
    driver.put("JigsawRecordLevel", jigsawLevel);
    // The lock is never below the recorded level: level 200 gives a lock from 200 to 203.
    driver.put("jigsaw_lock_lv", jigsawLevel + dice.between(0, 3));
    driver.put("jigsaw_tips_item", dice.between(0, 5));

    driver.put("activity_curr_info", std::string("1-1-1-1"));
    using levels::events::kLevelsPerSet;
    // The last level of a set gets a fifth of the draws to itself, besides its share of the rest.
    driver.put("activity_level_id", dice.oneIn(5) ? kLevelsPerSet : dice.between(1, kLevelsPerSet));
    driver.put("activity_history_data", std::string(dice.pick({"", "2230-3312"})));

    if (dice.oneIn(2))
        files().write(savefile::classicGame,
                      bot::classicSave(bot::chequered(), {kind::single, kind::square2, kind::single},
                                       dice.pick({0, 900, 9990, 5'000'000})));
}

std::string inventWealth(drive::Driver& driver, Dice& dice) {
    // INT_MAX - 20 leaves room for 20 more coins. A sum that came out negative beyond that would
    // break the monkey's promise about coins.
    const int coins = dice.pick({0, 0, 30, 400, 50'000, INT_MAX - 20});
    driver.put("userCoin", coins);
    // Whoever has fewer than 100 coins owns at most one of each power; the others may have none, 3
    // or 150.
    for (const char* power : {"rotate_num", "refresh_num", "bomb_num"})
        driver.put(power, coins < 100 ? dice.between(0, 1) : dice.pick({0, 3, 150}));
    return format("%d coins", coins);
}

} // namespace

std::string inventOwner(drive::Driver& driver, Dice& dice) {
    const std::string device = chooseDevice(driver, dice);
    const int year = dice.between(2022, 2026), month = dice.between(1, 12);
    const int day = dice.pick({1, 15, 28, 30});
    // With 23 drawn, the clock starts at 23:57, so the date changes after three minutes of the
    // phone's time.
    driver.setDate(year, month, day, dice.pick({12, 23}), 57);
    const std::string setting = format("%s, %d-%d-%d, ", device.c_str(), year, month, day);
    if (dice.oneIn(4))
        return setting + "a newcomer";

    inventProgress(driver, dice);
    // The month is that of the date just set, so the finished days lie in the month the game opens
    // on.
    if (dice.oneIn(2))
        finishMostOfMonth(dice, year, month);
    const std::string wealth = inventWealth(driver, dice);
    // The game must read all this from the files, as it does after any other run.
    driver.stop();
    return setting + wealth;
}

} // namespace monkey
