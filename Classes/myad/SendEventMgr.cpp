/*
 * Counts finished games, finished challenges and seconds of play, and sends a token when a count
 * reaches a milestone. `init` has to load the stored counters before anything is added to them,
 * and it starts the ticker that feeds `updateTime`. A counter set to `kDone` is left alone from
 * then on.
 */
#include "myad/SendEventMgr.h"

#include "engine/core/Clock.h"
#include "engine/core/Instance.h"
#include "engine/core/Scheduler.h"
#include "framework/helper/Settings.h"
#include "myad/PlatformDelegate.h"

using namespace engine;

namespace {

constexpr int kPlayTimeMilestone = 4500;
constexpr char kTicker[] = "updateTime";
constexpr float kTickInterval = 10;
// A tick that makes up for a late one comes a frame early, which must not cost a whole second.
constexpr float kTickSlack = 0.05f;

// Holds the token by reference, so it must not outlive the settings that the string belongs to.
struct Milestone {
    int count;
    const std::string& token;
};

void send(const std::string& token) {
    CPlatformDelegate::getInstance()->doEventAdjust(token);
}

// With milestones 3 and 5, the third call sends the first token, the fourth sends nothing, and the
// fifth sends the last token and stores `kDone`.
void countGame(Persisted<int>& counter, Milestone first, Milestone last) {
    if (counter.get() == SendEventMgr::kDone)
        return;
    counter.add(1);
    if (counter.get() == first.count) {
        send(first.token);
    } else if (counter.get() == last.count) {
        send(last.token);
        counter.set(SendEventMgr::kDone);
    }
}

} // namespace

SendEventMgr* SendEventMgr::getInstance() {
    return instance<SendEventMgr>([](SendEventMgr& manager) { manager.init(); });
}

SendEventMgr::~SendEventMgr() {
    if (auto* timers = existingInstance<Scheduler>())
        timers->cancelAll(this);
}

bool SendEventMgr::init() {
    // As the fallback, the present time is held for this run without being stored.
    readFirstOpen(static_cast<int>(Clock::now()));
    readPlayTime(0);
    readGameFinish(0);
    readClgFinish(0);
    // A finished play time needs no ticker.
    if (getPlayTime() != kDone)
        scheduler().start(this, kTicker, {kTickInterval, kTickInterval, TimerPlan::kEndless},
                          [this](float dt) { updateTime(dt); });
    return true;
}

void SendEventMgr::updateTime(float dt) {
    const int before = getPlayTime();
    // The cast drops fractions: 9.98 s plus the slack is 10.03 and counts as 10, where 9.98 alone
    // would count as 9.
    addPlayTime(static_cast<int>(dt + kTickSlack));
    if (before < kPlayTimeMilestone && getPlayTime() >= kPlayTimeMilestone) {
        send(Settings::get().attributionTokens.playTime);
        scheduler().cancel(this, kTicker);
        setPlayTime(kDone);
    }
}

void SendEventMgr::addPlayChallengeCount() {
    const auto& tokens = Settings::get().attributionTokens;
    countGame(clgFinish_, {2, tokens.secondChallenge}, {4, tokens.fourthChallenge});
}

void SendEventMgr::addPlayGameCount() {
    const auto& tokens = Settings::get().attributionTokens;
    countGame(gameFinish_, {3, tokens.thirdGame}, {5, tokens.fifthGame});
}
