/*
 * Requests video and full-screen adverts on behalf of screens and checks which callbacks run, when
 * and how often. `report` plays the platform's answers, `answer` sets what it says when asked, and
 * `note` makes callbacks that write their name into `heard`, so most tests compare that list. A
 * request belongs to the node that made it: a newer request pushes it aside, and the node's
 * removal silences it. Video answers come half a second after the report, and many tests act
 * inside that gap.
 */
#include "myad/Ads.h"
#include "ScreenTest.h"
#include "app/GameData.h"
#include "framework/helper/LocalString.h"
#include "myad/AdsDelegate.h"
#include "myad/VideoAdsHandler.h"

using namespace engine;

namespace {

class AdsTest : public ScreenTest {
public:
    AdsTest() {
        // Tests start with a bare screen and a loaded video; those about loading or refusals
        // change that answer themselves.
        startBare();
        answer("isRewardedAdLoaded", true);
    }

    void requestVideo() { ads::showVideo(screen, {note("rewarded"), note("cancelled"), note("timed out")}); }
};

TEST_F(AdsTest, AVideoIsAnsweredOnceHalfASecondAfterItsReport) {
    const std::pair<const char*, const char*> endings[] = {{"onRewardedAdCompleteed", "rewarded"},
                                                           {"onRewardedAdCanceled", "cancelled"},
                                                           {"onRewardAdsFailShow", "cancelled"}};
    for (const auto& [callback, expected] : endings) {
        heard.clear();
        requestVideo();
        report(callback);
        // Nothing at 0.45 seconds and the answer by 0.55 pins the delay to about half a second.
        wait(0.45);
        EXPECT_EQ(heard, Texts{}) << callback;
        wait(0.1);
        EXPECT_EQ(heard, Texts{expected}) << callback;

        // Reports that arrive after the answer belong to no open request and must not be heard.
        for (const auto& stray : endings)
            report(stray.first);
        wait(1);
        EXPECT_EQ(heard, Texts{expected}) << callback;
    }
    EXPECT_EQ(countCalls("showRewardedAd"), 3);
}

// What the video pays is saved with the frame that hears of it; the answer half a second later only shows it.
TEST_F(AdsTest, AWatchedVideoIsEarnedInTheFrameOfItsReportOnceAndOnlyForItsOwnRequest) {
    const auto request = [this](Node* requester) {
        // `earned` is where coins and the like are to be stored; `rewarded` comes later and is for
        // showing them.
        ads::showVideo(
            requester,
            {.rewarded = note("rewarded"), .cancelled = note("cancelled"), .earned = note("earned")});
    };
    request(screen);
    report("onRewardedAdCanceled");
    wait(1);
    EXPECT_EQ(heard, Texts{"cancelled"});

    heard.clear();
    request(screen);
    report("onRewardedAdCompleteed");
    frames();
    EXPECT_EQ(heard, Texts{"earned"});
    // A second report inside the half second must neither earn again nor delay the answer.
    report("onRewardedAdCompleteed");
    wait(0.6);
    EXPECT_EQ(heard, (Texts{"earned", "rewarded"}));

    heard.clear();
    request(screen);
    // This request pushes the first aside. The first is told it was cancelled, and the report pays
    // the second alone, so "earned" is not heard.
    ads::showVideo(addScreen(), {.rewarded = note("second")});
    report("onRewardedAdCompleteed");
    wait(1);
    EXPECT_EQ(heard, (Texts{"cancelled", "second"}));

    heard.clear();
    Node* leaving = addScreen();
    request(leaving);
    report("onRewardedAdCompleteed");
    // Gone before a frame has passed, so the requester is not even told that it earned.
    leaving->removeFromParent();
    wait(1);
    EXPECT_EQ(heard, Texts{});
}

TEST_F(AdsTest, ARequestersOwnFailureCallbackReplacesTheCancellationForThatRequestOnly) {
    ads::showVideo(screen, {.cancelled = note("cancelled"), .failedToShow = note("failed")});
    report("onRewardAdsFailShow");
    wait(1);
    requestVideo();
    // Set after the request, this replaces the callback that the request installed. It must not
    // outlast it: the third request hears its plain cancellation again.
    CAdsDelegate::getInstance()->rewardFailShowCallback.set(screen, [this] {
        heard.emplace_back("failed, set later");
        CAdsDelegate::getInstance()->cleanRewardedCallbacks();
    });
    report("onRewardAdsFailShow");
    wait(1);
    requestVideo();
    report("onRewardAdsFailShow");
    wait(1);
    EXPECT_EQ(heard, (Texts{"failed", "failed, set later", "cancelled"}));
}

TEST_F(AdsTest, NothingReachesARequesterThatHasGone) {
    // At 0.0 the requester goes before the report is handled, at 0.3 while the answer is waiting
    // out its half second.
    for (const double timeAfterReport : {0.0, 0.3}) {
        screen = addScreen();
        requestVideo();
        report("onRewardedAdCompleteed");
        wait(timeAfterReport);
        screen->removeFromParent();
        wait(1);
    }

    screen = addScreen();
    requestVideo();
    report("onRewardedAdCompleteed");
    wait(0.3);
    // Here the requester stays, but cleaning the callbacks drops the answer that is already on its
    // way.
    VideoAdsHandler::_instance->cleanVideoCallbacks();
    wait(1);

    answer("isInterstitialAdLoaded", true);
    ads::showFullScreenThen(screen, note("result"));
    ads::showVideoDirectly(screen, note("rewarded"), note("cancelled"));
    report("onInterstitialCloseed");
    report("onRewardedAdCompleteed");
    // Both reports are in but no frame has run, so neither callback may reach the removed screen.
    screen->removeFromParent();
    wait(1);
    EXPECT_EQ(heard, Texts{});
}

TEST_F(AdsTest, AScreenThatLeavesDoesNotDisturbTheNextRequest) {
    ads::showVideo(screen, {.rewarded = note("first")});
    ads::showVideo(addScreen(), {.rewarded = note("second")});
    // The slot belongs to the second requester by now, so a release by the first must leave it
    // alone.
    CAdsDelegate::getInstance()->rewardedCompletedCallback.release(screen);
    screen->removeFromParent();
    report("onRewardedAdCompleteed");
    wait(1);
    EXPECT_EQ(heard, Texts{"second"});
}

TEST_F(AdsTest, ARequestThatIsPushedAsideStillGetsItsAnswer) {
    requestVideo();
    ads::showVideo(addScreen(), {.rewarded = note("second")});
    report("onRewardedAdCompleteed");
    wait(0.2);
    // The second video has been reported and its answer is pending. A third request must not turn
    // that into a cancellation: the second still hears its reward, and the third, with no report,
    // hears nothing.
    ads::showVideo(addScreen(), {.rewarded = note("third")});
    wait(1);
    EXPECT_EQ(heard, (Texts{"cancelled", "second"}));

    heard.clear();
    answer("isInterstitialAdLoaded", true);
    ads::showFullScreenThen(screen, note("result"));
    ads::showFullScreenThen(addScreen(), note("leave"));
    report("onInterstitialCloseed");
    frames();
    // A result that is pushed aside still runs, or its screen would wait for ever; it comes before
    // the newer one.
    EXPECT_EQ(heard, (Texts{"result", "leave"}));
}

TEST_F(AdsTest, TheSpinnerBlocksTouchesUntilAVideoLoadsOrFiveSecondsPass) {
    // Lies on the screen under the spinner, so it hears a touch only when the spinner lets it
    // through.
    screen->addTouchListener()->began = [this](Touch&) {
        heard.emplace_back("touch");
        return false;
    };
    answer("isRewardedAdLoaded", false);
    requestVideo();
    EXPECT_EQ(countCalls("loadRewardedAd"), 1);
    tap(Vec2(360, 700));
    // Still blocking at 4.7 seconds and gone by 5.2. The first tap is not heard, the one after the
    // timeout is.
    wait(4.7);
    EXPECT_TRUE(isShown("progress"));
    wait(0.5);
    EXPECT_FALSE(isShown("progress"));
    tap(Vec2(360, 700));
    EXPECT_EQ(heard, (Texts{"timed out", "touch"}));

    const auto loadVideo = [this] {
        answer("isRewardedAdLoaded", true);
        report("onRewardedAdLoaded");
        frames();
        // Set back to not loaded, so that the next request has to wait for a video again.
        answer("isRewardedAdLoaded", false);
    };
    loadVideo();
    EXPECT_EQ(countCalls("showRewardedAd"), 0) << "it came too late";

    requestVideo();
    wait(2);
    loadVideo();
    EXPECT_FALSE(isShown("progress"));
    EXPECT_EQ(countCalls("showRewardedAd"), 1);

    // The requester leaves while its spinner waits; a video that loads then must not be shown to
    // nobody.
    requestVideo();
    screen->removeFromParent();
    loadVideo();
    EXPECT_EQ(countCalls("showRewardedAd"), 1) << "nobody wants it any more";
}

TEST_F(AdsTest, ARefusalGivesItsReasonButAToastOnlyEveryTwoSeconds) {
    answer("isRewardedAdLoaded", false);
    // Before the last, the clock is put back by an hour.
    const std::pair<int, double> codesAndPauses[] = {{2, 2}, {2, 0.1}, {3, 2.1}, {5, -3600}, {2, 0}};
    // The pause follows its refusal. The second refusal comes exactly 2 seconds after the first
    // and gets no toast; the third, at 2.1 seconds, does, since a silent refusal does not restart
    // the pause. With the clock an hour back the last one shows its toast at once.
    for (const auto& [code, pause] : codesAndPauses) {
        answer("getRewardedAdErrCode", code);
        EXPECT_FALSE(ads::offerVideo(ads::refusalEvents("x")));
        skip(pause);
    }
    // Every refusal is logged, the one without a toast too.
    EXPECT_EQ(events(), (Texts{"x_connectless", "x_connectless", "x_no_fill", "x_loading", "x_connectless"}));
    EXPECT_EQ(toasts(), (Texts{getLocalString("ads_no_net_tip"), getLocalString("ads_no_fill_tip"),
                               getLocalString("ads_loading_tip"), getLocalString("ads_no_net_tip")}));
}

TEST_F(AdsTest, AResultWaitsForTheFullScreenAdOnlyWhenOneIsShown) {
    const ads::FullScreenOptions options{{ads::kBlankEvent}};
    // With nothing loaded the callback runs at once, and so it does further down for a player who
    // has paid to be rid of adverts, even though one is loaded.
    ads::showFullScreenThen(screen, note("none loaded"), options);

    answer("isInterstitialAdLoaded", true);
    ads::showFullScreenThen(screen, note("closed"), options);
    wait(1);
    EXPECT_EQ(heard, Texts{"none loaded"});
    report("onInterstitialCloseed");
    // A repeated report must not run the callback a second time.
    report("onInterstitialCloseed");
    frames();

    GameData::getInstance()->setIsNoAdsPurchased(true);
    ads::showFullScreenThen(screen, note("bought off"), options);
    EXPECT_EQ(heard, (Texts{"none loaded", "closed", "bought off"}));
    EXPECT_EQ(countCalls("showInterstitialAd"), 1);
    EXPECT_EQ(countEvents(ads::kBlankEvent), 2);
}

TEST_F(AdsTest, AnAdThatNeverReportsIsGivenUpOnceThePlayerTouchesTheGame) {
    answer("isInterstitialAdLoaded", true);
    const std::function<void()> requests[] = {
        [this] { ads::showVideo(screen, {.cancelled = note("goes on")}); },
        [this] { ads::showVideoDirectly(screen, {}, note("goes on")); },
        [this] { ads::showFullScreenThen(screen, note("goes on")); }};
    for (const auto& request : requests) {
        heard.clear();
        request();
        // This touch falls before the advert covers the game, so it is no sign that the player is
        // back.
        tap(Vec2(360, 700));
        background();
        foreground();
        // Time alone does not end the request, however long it lasts; touches after the return do.
        wait(40);
        EXPECT_EQ(heard, Texts{}) << "that touch came before the ad did";
        for (int second = 0; second < 6; ++second) {
            tap(Vec2(360, 700));
            wait(1);
        }
        // Six taps, one answer: once given up, the request is not answered again.
        EXPECT_EQ(heard, Texts{"goes on"});
    }
}

TEST_F(AdsTest, EachKindIsRequestedOnceARunFiveSecondsApart) {
    ads::requestInTurn(screen, {ads::Kind::Banner, ads::Kind::Rewarded, ads::Kind::Banner});
    // The rewarded advert is second in line and has not gone out after 9.9 seconds, so the first
    // waits its five seconds as well. By 15.9 the turn of the repeated banner has passed too,
    // without a second request.
    wait(9.9);
    EXPECT_EQ(countCalls("loadRewardedAd"), 0);
    wait(6);
    EXPECT_EQ(countCalls("loadBannerAd"), 1);
    EXPECT_EQ(countCalls("loadRewardedAd"), 1);
}

} // namespace
