/*
 * Plays the device around the game: takes the requests the game makes of its Java part and answers
 * them with reports. A request runs from listen() through owe() onto the agenda, and frames()
 * delivers it once its frame has come. The agenda counts frames while the clock counts seconds, so
 * a jump of the clock brings no report nearer. What the game can ask about ads, network and
 * consent is set by changeWeather() and adjusted by deliver().
 */
#include "monkey/Phone.h"

#include "drive/Driver.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Stage.h"
#include "myad/GDPRSdk.h"

using namespace engine;

namespace monkey {

namespace {

constexpr int kHour = 60 * 60;
constexpr int kDay = 24 * kHour;

// These names reach the game as they stand through driver_.report(), so their spelling must not be
// tidied.
constexpr char kWatched[] = "onRewardedAdCompleteed";
constexpr char kCancelled[] = "onRewardedAdCanceled";
constexpr char kNotShown[] = "onRewardAdsFailShow";
constexpr char kLoaded[] = "onRewardedAdLoaded";
constexpr char kClosed[] = "onInterstitialCloseed";
constexpr char kFormClosed[] = "onGDPRShowed";
constexpr char kConnected[] = "onGameServiceConnected";
constexpr char kAchievements[] = "onAchievementInfosCallback";
constexpr char kShared[] = "onShareChooserClose";

// Must name every request that listen() handles. The destructor detaches just these, and a handler
// left out would keep a pointer to a dead phone.
constexpr const char* kRequests[] = {"showRewardedAd", "showInterstitialAd", "loadRewardedAd",
                                     "startGDPR",      "updateGDPR",         "connectForcely",
                                     "doShareText",    "getAchievementInfos"};

std::string dayStamp(std::time_t time) {
    // tm_year counts from 1900 and tm_mon from 0, so 5 March 2024 gives 124 % 100, 2 + 1 and 5:
    // "240305".
    const std::tm day = Clock::toLocal(time);
    return format("%02d%02d%02d", day.tm_year % 100, day.tm_mon + 1, day.tm_mday);
}

} // namespace

Phone::Phone(drive::Driver& driver, levels::Dice& dice, Diary& diary)
    : driver_(driver), dice_(dice), diary_(diary) {
    listen();
    changeWeather();
}

// The driver may outlive the phone.
Phone::~Phone() {
    for (const char* request : kRequests)
        driver_.answer(request, {});
}

void Phone::listen() {
    JavaTable& java = driver_.javaPart();
    java.on("showRewardedAd", [this](auto&) {
        // The outcome is settled when the ad is requested: watched in two cases of four, cancelled
        // or not shown in one each.
        showAd(dice_.pick({kWatched, kWatched, kCancelled, kNotShown}));
    });
    java.on("showInterstitialAd", [this](auto&) { showAd(kClosed); });
    java.on("loadRewardedAd", [this](auto&) { owe(kLoaded); });
    java.on("connectForcely", [this](auto&) { owe(kConnected); });
    java.on("doShareText", [this](auto&) { owe(kShared); });
    java.on("getAchievementInfos", [this](auto&) { owe(kAchievements, std::string("a,b")); });
    for (const char* request : {"startGDPR", "updateGDPR"})
        java.on(request, [this](auto&) { owe(kFormClosed, dice_.oneIn(3)); });
}

void Phone::frames(int count) {
    for (; count > 0 && !driver_.hasQuit(); --count) {
        // Each entry is taken off the agenda before it runs, so a deed may add others. One it adds
        // with delay 0 still runs before this frame. Deeds due at the same frame run in the order
        // they were scheduled.
        while (!agenda_.empty() && agenda_.begin()->first <= frame_)
            agenda_.extract(agenda_.begin()).mapped()();
        // A stuttering phone hands the stage a time step of its own, from none at all to half a
        // second.
        if (stutters_ && dice_.oneIn(3))
            stage().step(dice_.pick({0.0f, 0.004f, 0.05f, 0.1f, 0.5f}));
        else
            driver_.frames();
        ++frame_;
    }
    // The recorded calls and sounds are taken and dropped, since nothing here reads them.
    driver_.takeCalls();
    driver_.takeSounds();
}

void Phone::changeWeather() {
    stutters_ = dice_.oneIn(3);
    // The draws are independent, so odd mixtures occur, such as a sign-in without a network. A
    // delivered report can overrule an answer until the weather next changes.
    driver_.answer("isRewardedAdLoaded", !dice_.oneIn(5));
    driver_.answer("isInterstitialAdLoaded", dice_.oneIn(2));
    driver_.answer("isBannerAdLoaded", dice_.oneIn(2));
    driver_.answer("getRewardedAdErrCode", dice_.between(0, 3));
    driver_.answer("isNetworkConnected", !dice_.oneIn(4));
    driver_.answer("isGooglePlayServicesAvailable", !dice_.oneIn(4));
    driver_.answer("isConnected", dice_.oneIn(2));
}

// Most ads send the game to the background; the others leave it running beneath them.
void Phone::showAd(const char* report) {
    // The trip is put on the agenda because the request comes from inside the game's own code. Its
    // delay and that of the report are drawn apart, so the report may come before the trip or
    // after it.
    if (!dice_.oneIn(3))
        schedule(dice_.between(0, 10), [this] { visitBackground(); });
    owe(report);
}

void Phone::owe(const char* report, JavaValue argument) {
    // The inner lambda copies report and argument, since it runs long after owe() has returned.
    const auto deliverAfter = [&](int delay) { schedule(delay, [=, this] { deliver(report, argument); }); };
    if (moody_ && dice_.oneIn(6))
        return diary_.note("phone: never", report);
    // A phone that is not moody throws no die here, so the mood also shifts all later draws.
    const bool late = moody_ && dice_.oneIn(5);
    if (late)
        diary_.note("phone: late", report);
    const int delay = late ? dice_.between(200, 1500) : dice_.between(0, 40);
    deliverAfter(delay);
    // The second report follows the first by up to 200 frames, or by none. A late one can thus
    // come again 1500 + 200 = 1700 frames after the request.
    if (moody_ && dice_.oneIn(4)) {
        diary_.note("phone: twice", report);
        deliverAfter(delay + dice_.pick({0, 1, 10, 31, 200}));
    }
}

void Phone::schedule(int delay, std::function<void()> deed) {
    agenda_.emplace(frame_ + delay, std::move(deed));
}

void Phone::deliver(const std::string& report, const JavaValue& argument) {
    diary_.note("report " + report);
    // The answers change before the report goes out, so a game that asks while handling it finds
    // them in agreement.
    if (report == kLoaded)
        driver_.answer("isRewardedAdLoaded", true);
    if (report == kConnected)
        driver_.answer("isConnected", true);
    if (report == kFormClosed) {
        driver_.answer("isShowedGDPR", true);
        // A form report without an argument, as blurt() sends it, sets the level to 0.
        driver_.answer("getAdLevels", argument == JavaValue(true) ? GDPRSdk::kConsentGiven : 0);
    }
    driver_.report(report, argument);
}

void Phone::blurt() {
    // This passes owe() by: the report arrives at once, once, and without an argument.
    deliver(
        dice_.pick<const char*>({kWatched, kCancelled, kNotShown, kLoaded, kClosed, kFormClosed, kConnected,
                                 kAchievements, kShared, "onAdsClicked", "onFinish", "onUnFinished"}));
}

void Phone::visitBackground() {
    diary_.note("phone: background");
    driver_.background();
    // One visit in twenty lasts from an hour to two days, the others at most 40 seconds. The clock
    // moves while the game is away, and a context is lost before it returns.
    driver_.skip(dice_.oneIn(20) ? dice_.between(kHour, 2 * kDay) : dice_.between(0, 40));
    const bool losesContext = dice_.oneIn(40);
    if (losesContext) {
        diary_.note("phone: lost context");
        driver_.loseContext();
    }
    driver_.foreground();
    if (losesContext && dice_.oneIn(3))
        driver_.draw();
}

// It stays within a few years of those that have daily challenges.
void Phone::jumpClock() {
    const int year = Clock::localNow().tm_year + 1900;
    // Beyond 2028 the clock can only go back, before 2021 only forward; between them either is as
    // likely.
    const bool backward = year > 2028 || (year >= 2021 && dice_.oneIn(2));
    // This is only the upper bound of the jump. The longest, 400 days, is 34,560,000 seconds and
    // fits an int.
    const int reach = dice_.pick({90, 90, kHour, kHour, kDay, kDay, 3 * kDay, 40 * kDay, 400 * kDay});
    const int seconds = dice_.between(1, reach) * (backward ? -1 : 1);
    diary_.note(backward ? "phone: clock back" : "phone: clock forward", std::to_string(seconds));
    driver_.skip(seconds);
}

void Phone::restart() {
    diary_.note("phone: start");
    if (driver_.isRunning())
        driver_.stop();
    // Reports owed to the old run must not reach the new one. frame_ runs on, so the frame counts
    // of a run never fall back.
    agenda_.clear();
    announceEvent();
    driver_.setSeed(dice_.between(1, 1'000'000));
    driver_.start();
}

// Mostly the first event, so that progress in it is kept. The sixth needs a pack, which cannot be had.
void Phone::announceEvent() {
    const std::time_t now = Clock::now();
    // Event 1 comes up in 2/3 + 1/21 of the draws, which is 5 in 7.
    const int id = dice_.oneIn(3) ? dice_.between(0, 6) : 1;
    // The span always includes today. On 5 March 2024, 9 days back and 20 ahead give
    // "1-1-1-240225-240325" for event 1.
    const std::string text = format("%d-1-1-%s-%s", id, dayStamp(now - dice_.pick({0, 9, 90}) * kDay).c_str(),
                                    dayStamp(now + dice_.pick({1, 20, 900}) * kDay).c_str());
    driver_.answer("getRemoteStringValue:event_online", id == 0 ? std::string() : text);
}

} // namespace monkey
