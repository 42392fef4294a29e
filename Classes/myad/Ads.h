// What screens do with ads. A function given here runs only while its screen is in the scene, and a later
// request takes the place of an earlier one, so a screen that leaves has nothing to clean up.
//
//     if (!ads::offerVideo({"spin_no_network", "spin_no_fill", "spin_loading"}))
//         return;
//     ads::showVideo(this, {.rewarded = [this] { grant(); }, .cancelled = [this] { close(); }});
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Action;
class Node;
} // namespace engine

namespace ads {

using Step = std::function<void()>;

// --- Rewarded videos

// The analytics event for each reason why there is no video. An empty name sends nothing.
struct RefusalEvents {
    std::string noNetwork;
    std::string noFill;
    std::string loading;
};

// "<prefix>_connectless", "<prefix>_no_fill" and "<prefix>_loading".
RefusalEvents refusalEvents(const std::string& prefix);

bool isVideoReady();
// Sends the reason's event, and tells the player in a toast.
void refuseVideo(const RefusalEvents& events = {});
// True when a video is ready; refuses when none is.
bool offerVideo(const RefusalEvents& events = {});

// Any of these may be empty.
struct VideoAnswers {
    Step rewarded;
    Step cancelled;
    Step timedOut;
    // Runs at once. Without it, a video that fails to show counts as cancelled.
    Step failedToShow;
    // Runs in the frame of the report of a watched video, while the screen is in the scene: what the video
    // pays, which that frame saves. `rewarded` then only shows it, and a screen that goes in the half second
    // between the two has nothing left to pay.
    Step earned;
};

// Through VideoAdsHandler: the answer comes half a second after the video. An earlier request that is still
// open is answered first: as cancelled, unless its video has been watched.
void showVideo(engine::Node* screen, VideoAnswers answers);
// Without the handler's spinner and delay. A video that fails to show counts as cancelled. An earlier request
// that is still open is answered first, as by showVideo.
void showVideoDirectly(engine::Node* screen, Step rewarded, Step cancelled);

// --- Full-screen ads

struct FullScreenOptions {
    // Sent in this order when no ad is shown.
    std::vector<std::string> blankEvents;
    // Whether GameData's pause between two ads applies, and this one's time is noted there.
    bool paced = true;
};

inline constexpr char kBlankEvent[] = "ad_fullscreen_blank";
inline constexpr char kNotReadyEvent[] = "ad_fullscreen_blank_not_ready";

// Shows a full-screen ad and takes the next step when it closes; or at once, when none is loaded or the
// player has bought the ads off. A step that another screen still waits for is taken first.
void showFullScreenThen(engine::Node* screen, Step next, const FullScreenOptions& options = {});

// --- Loading

enum class Kind { Banner, Interstitial, Rewarded };

bool isRequested(Kind kind);
// Asks the Java part to load that kind, unless that was done before in this run.
void requestOnce(Kind kind);
// Runs an action on the screen that waits five seconds before each `requestOnce`. Null for no kinds.
engine::Action* requestInTurn(engine::Node* screen, const std::vector<Kind>& kinds);

// --- Consent

// The consent form is still to come, so no ad may be loaded.
bool isConsentPending();
// True when ads may be loaded now. If not, the consent form or today's reward prompt opens a second later.
// `retry` runs when the form ends in consent; a prompt that is turned down posts notice::gdprReward instead.
bool passConsentGate(engine::Node* screen, Step retry);

} // namespace ads
