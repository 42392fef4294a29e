/*
 * Steers the game through its first launch and through the screens around the home screen. As a
 * stop starts from whatever the one before left open, many steps begin by closing a dialog. The
 * helpers change the coins, the clock or the platform's answers just before the screen that
 * depends on them opens, and put back the answers and the clock afterwards.
 */
#include "tour/Routes.h"

#include "app/GameShopData.h"
#include "app/SceneManager.h"
#include "app/TestGM.h"
#include "game/GameLayerData.h"
#include "game/board/Tutorial.h"
#include "tour/Visitor.h"

using namespace engine;

namespace tour {

namespace {

constexpr char kStar[] = "img/rate/rate_stars.png";

// Asks the game for its current step, so that the same function serves every stop of the tutorial.
// The piece is taken from slot 1.
void followTheHand(Visitor& v) {
    const Pos gap = tutorialStep(GameLayerData::getIntance()->getTutorialStep()).gap;
    v.player.play({1, gap.row, gap.col});
}

void goHomeInDebt(Visitor& v) {
    // Set before leaving, so that the home screen already finds the debt when it opens.
    GameShopData::getInstance()->setCoinNumber(-1);
    v.tap("btn_pause");
    v.tap("img/common/btn_home.png");
    if (v.sees("TipsDialog"))
        v.tap("img/common/btn_icon_yes.png");
}

void setCoins(int coins) {
    GameShopData::getInstance()->setCoinNumber(coins);
}

// The answer matters while the settings open; it is set back at once, so that no later screen asks
// for consent.
void openSettings(Visitor& v, bool withConsent) {
    v.driver.answer("isGDPRCountry", withConsent);
    v.tap("btn_setting");
    v.driver.answer("isGDPRCountry", false);
}

void rate(Visitor& v, int stars) {
    // The stars share one picture and are told apart by index, which counts from 0: a rating of 3
    // taps index 2.
    v.tap(kStar, stars - 1);
    v.tap("lan_rate.png");
}

// Home looks at the date only as it opens.
void openHomeBeforeTheEvent(Visitor& v) {
    // In seconds: 30 days are 2'592'000.
    constexpr double kMonth = 30 * 24 * 60 * 60;
    v.driver.skip(-kMonth);
    SceneManager::getInstance()->replaceScene(eSceneType::Home, true);
    // The clock may go forward again only once the lock is seen, as that shows that home has read
    // the earlier date.
    v.waitFor("btn_events_lock");
    v.driver.skip(kMonth);
}

// No button of the game leads there.
void openDeveloperPanel(Visitor& v) {
    SceneManager::getInstance()->getCurrLayer()->addChild(TestGM::create());
    v.tap("btn_show");
}

} // namespace

// clang-format off
Route firstLaunchRoute() {
    // The first step starts the game, so nothing can come before it. The debt is used twice: it
    // brings the wheel at "free-wheel" and, once that spin is spent, the offer of a video at
    // "compensation".
    return {"first", {
        {"splash",       "SplashLayer",         0.8, [](Visitor& v) { v.driver.start(); }},
        {"tutorial-1",   "GameLayer",           2.5, [](Visitor&) {}},
        {"tutorial-2",   "GameLayer",           3,   followTheHand},
        {"tutorial-3",   "GameLayer",           3,   followTheHand},
        {"first-game",   "GameLayer",           2,   [](Visitor& v) { v.player.playTutorial(); }},
        {"free-wheel",   "LuckySpinLayer",      1,   goHomeInDebt},
        {"wheel-turns",  "LuckySpinLayer",      1,   [](Visitor& v) { v.tap("btn_spin"); }},
        {"wheel-paid",   "btn_spin",            1,   [](Visitor&) {}},
        {"announcement", "ActivityEnterDialog", 1,   [](Visitor& v) { v.tap("btn_close"); }},
        {"loading",      "LoadingView",         0.3, [](Visitor& v) { v.tap("btn_close"); v.driver.tap("btn_play"); }},
        {"compensation", "WatchAdmobLayer",     1,   [](Visitor& v) { v.waitFor("GameLayer"); v.driver.wait(1.5); goHomeInDebt(v); }},
        {"no-event",     "HomeLayer",           0.3, openHomeBeforeTheEvent},
        {"developer",    "ClearData",           1,   openDeveloperPanel},
    }};
}

Route homeRoute() {
    // "coin-gift" goes back once or twice, depending on whether the settings still lie beneath the
    // rating. "shop" sets the coins before the shop opens, so that "purchase" can afford its item
    // whatever the earlier stops left.
    return {"home", {
        {"home",             "HomeLayer",       0,   [](Visitor&) {}},
        {"quit",             "QuitLayer",       0.3, [](Visitor& v) { v.back(); }},
        {"settings",         "SettingLayer",    0.3, [](Visitor& v) { v.back(); openSettings(v, false); }},
        {"settings-consent", "btn_gdpr",        0.3, [](Visitor& v) { v.back(); openSettings(v, true); }},
        {"rate",             "RateLayer",       1,   [](Visitor& v) { v.tap("btn_rate"); }},
        {"feedback",         "choice_bottom.png", 0.3, [](Visitor& v) { rate(v, 3); v.tap("choice_bottom.png"); }},
        {"thanks",           "lan_close.png",   0,   [](Visitor& v) { v.tap("lan_rate.png"); }},
        {"coin-gift",        "WatchAdmobLayer", 0.5, [](Visitor& v) { v.back(); if (v.sees("SettingLayer")) v.back(); v.tap("btn_admob"); }},
        {"coins-fly",        "HomeLayer",       1,   [](Visitor& v) { v.tap("btn_watch"); v.watchVideo(); }},
        {"shop",             "GameShopLayer",   1,   [](Visitor& v) { v.driver.wait(2); setCoins(12'500); v.tap("btn_store"); }},
        {"shop-powers",      "GameShopLayer",   0,   [](Visitor& v) { v.tap("item"); }},
        {"purchase",         "PopupView",       0.8, [](Visitor& v) { v.tap("btn_buy", 0); }},
        {"shop-end",         "GameShopLayer",   1,   [](Visitor& v) { v.driver.wait(5); v.swipe({0, 800}); v.swipe({0, 800}); }},
        {"wheel",            "LuckySpinLayer",  0.5, [](Visitor& v) { v.tap("btn_close"); v.tap("spin_btn"); }},
    }};
}
// clang-format on

} // namespace tour
