/*
 * Fills the method table that takes the place of the Java part, and answers the game through
 * toasts, the log, the clipboard, a browser and the javacallback functions. The constructor
 * registers every handler once; later calls run the handler stored under their method's name. The
 * toast and the video card live in the scene and end themselves, so they are held only weakly and
 * tested before use. The card's state also decides, through coversGame(), who gets the input.
 */
#include "desktop/DesktopJava.h"

#include "app/MainScene.h"
#include "desktop/Locale.h"
#include "desktop/RemoteValues.h"
#include "desktop/Toast.h"
#include "desktop/VideoCard.h"
#include "engine/core/Log.h"
#include "engine/scene/Stage.h"
#include "framework/helper/LocalString.h"
#include "myad/JavaCallbacks.h"

namespace desktop {

using namespace engine;

namespace {

// Above any layer of the game's own.
constexpr int kVideoLayer = 1'000'000;
// One above the card, so that a toast raised while a video plays can still be read.
constexpr int kToastLayer = kVideoLayer + 1;

// The scene's top node outlasts every change of screen.
void showOverGame(Node* node, int layer) {
    node->setDrawLayer(layer);
    if (auto* scene = dynamic_cast<MainScene*>(stage().scene()))
        scene->topNode()->addChild(node);
}

std::string firstText(const JavaCall& call) {
    return toText(call.arguments.at(0));
}

void logEvent(const JavaCall& call) {
    std::string line = call.method;
    for (const JavaValue& argument : call.arguments)
        line += ' ' + toText(argument);
    logDebug("%s", line.c_str());
}

} // namespace

// The handlers keep a pointer to this object, so it must stay in place for as long as the table
// can be called.
DesktopJava::DesktopJava(Clipboard clipboard) : clipboard_(std::move(clipboard)) {
    answerDevice();
    answerRemoteValues();
    answerAnalytics();
    answerAds();
    answerButtons();
}

// False as soon as the card has ended, although it stays in the scene for its short fade; the game
// has its input back by then.
bool DesktopJava::coversGame() const {
    return video_ && video_->isPlaying();
}

// Reports the video as cancelled. During the card's fade this does nothing, because its ending has
// already run.
void DesktopJava::back() {
    if (video_)
        video_->cancel();
}

void DesktopJava::answerDevice() {
    const Locale locale = Locale::fromEnvironment();
    answer("getCurrentLanguage", locale.language);
    answer("getCurrentCountry", locale.country);
    answer("getVersionName", std::string(PLANKOR_VERSION));
    answer("GetReleaseVersion", std::string(PLANKOR_VERSION));
    answer("isNetworkConnected", true);
    on("alert", [this](const JavaCall& call) { showToast(firstText(call)); });
    on("showAlert", [this](const JavaCall& call) { showToast(toText(call.arguments.at(1))); });
}

void DesktopJava::answerRemoteValues() {
    // The file is read once and each of the four handlers keeps a copy, so an edit takes effect at
    // the next start. The type of the result follows the value in the file, not the method asked.
    const auto lookUp = [values = RemoteValues::load()](const JavaCall& call) {
        return values[firstText(call)];
    };
    for (const char* method :
         {"getRemoteIntValue", "getRemoteFloatValue", "getRemoteBoolValue", "getRemoteStringValue"})
        define(method, lookUp);
}

void DesktopJava::answerAnalytics() {
    for (const char* method : {"doEventByName", "doEventVaule", "doEventByValue", "doEventByParam",
                               "doEventAdjust", "doEventFacebook", "sendActivityEvent"})
        on(method, logEvent);
}

// The defaults already say that there is no banner, no full-screen ad and no need for consent.
void DesktopJava::answerAds() {
    answer("isRewardedAdLoaded", true);
    // Reports back within the call itself, so the game never waits for a load.
    on("loadRewardedAd", [](const JavaCall&) { javacallback::onRewardedAdLoaded(); });
    on("showRewardedAd", [this](const JavaCall&) { showVideo(); });
}

void DesktopJava::answerButtons() {
    // The key is kept as a bare pointer, which holds because every caller passes a literal. The
    // text is looked up at each press.
    const auto refuseWith = [this](const char* textKey) {
        return [this, textKey](const JavaCall&) { showToast(getLocalString(textKey)); };
    };
    // A review inside the game is the game's idea, not the player's, and needs no excuse.
    on("doRate:false", refuseWith("host_no_rating"));
    // Only the leaderboard's buttons ask to sign in.
    on("connectForcely", refuseWith("host_no_leaderboard"));
    on("showLeaderboard", refuseWith("host_no_leaderboard"));
    on("showAchievement", refuseWith("host_no_achievements"));
    on("doShareText", [this](const JavaCall& call) { share(firstText(call)); });
    on("openWebUrl", [this](const JavaCall& call) { openPage(firstText(call)); });
}

void DesktopJava::showToast(const std::string& text) {
    // The old toast goes first, so two never overlap.
    if (toast_)
        toast_->removeFromParent();
    toast_ = create<Toast>(text);
    showOverGame(toast_, kToastLayer);
}

void DesktopJava::showVideo() {
    // A second request during a video would replace the only handle to the running card, so it is
    // dropped without a callback.
    if (coversGame())
        return;
    video_ = create<VideoCard>([](bool watched) {
        watched ? javacallback::onRewardedAdCompleteed() : javacallback::onRewardedAdCanceled();
    });
    showOverGame(video_, kVideoLayer);
}

void DesktopJava::share(const std::string& text) {
    // The game hears that the chooser closed whether or not the text was copied.
    showToast(getLocalString(clipboard_(text) ? "host_copied" : "host_no_sharing"));
    javacallback::onShareChooserClose();
}

void DesktopJava::openPage(const std::string& address) {
    if (!browser_.open(address))
        showToast(getLocalString("host_no_page"));
}

} // namespace desktop
