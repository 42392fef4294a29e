/*
 * Plays the keyed animation of a scene file on a tree of nodes. `start` finds a node for each
 * track, `play` chooses a range and shows its first frame, and `advance` then moves the frame,
 * poses the nodes, announces events and ends the round, in that order. Handlers may call back into
 * the timeline; `take_` changes whenever playing is begun anew or given up, which tells the loop
 * over the events that it has been overtaken.
 */
#include "engine/scenefile/Timeline.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scenefile/SceneOrigin.h"
#include "engine/scenefile/TimelineData.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Time steps are rounded, and their sum must not fall just short of a whole frame.
constexpr double kFrameTolerance = 1e-3;

bool isRootOf(const Node& node, const TimelineData& data) {
    const auto* origin = node.component<SceneOrigin>();
    return origin && origin->fingerprint == data.fingerprint;
}

// A node that has taken over a root's children stands in for that root.
Node* rootAt(Node* target, const TimelineData& data) {
    // The target's own mark comes first, then the first marked child. With neither, paths are
    // looked up from the target itself.
    if (!isRootOf(*target, data))
        for (Node* child : target->children())
            if (isRootOf(*child, data))
                return child;
    return target;
}

} // namespace

// `last_` must read `data_`, not the argument, which has been moved from by then.
Timeline::Timeline(std::shared_ptr<const TimelineData> data)
    : data_(std::move(data)), last_(data_->lastFrame) {}

void Timeline::play(bool loop) {
    play(0, lastFrame(), loop);
}

void Timeline::play(std::string_view animation, bool loop) {
    if (animation.empty()) {
        play(loop);
    } else if (const auto found = data_->animations.find(animation); found != data_->animations.end()) {
        play(found->second.first, found->second.last, loop);
    } else {
        reportMissing("animation " + std::string(animation));
        // The nodes keep their pose, but a handler that asked for the unknown name still ends the
        // round it was called from.
        state_ = State::Still;
        ++take_;
    }
}

void Timeline::play(int firstFrame, int lastFrame, bool loop) {
    // `showFrame` clamps the frame and leaves the state Still, so the range is read back from it
    // and Playing is set last. With 100 as the last frame, a range of 120 to 150 becomes 100 to
    // 100, and 20 to 10 becomes 20 to 20.
    showFrame(firstFrame);
    first_ = currentFrame();
    last_ = std::clamp(lastFrame, first_, data_->lastFrame);
    nextEvent_ = 0;
    loops_ = loop;
    state_ = State::Playing;
}

void Timeline::showFrame(int frame) {
    state_ = State::Still;
    ++take_;
    frame_ = std::clamp(frame, 0, lastFrame());
    pose();
}

void Timeline::pause() {
    if (state_ == State::Playing)
        state_ = State::Paused;
}

void Timeline::resume() {
    if (state_ == State::Paused)
        state_ = State::Playing;
}

void Timeline::setSpeed(float speed) {
    speed_ = speed > 0 ? speed : 0;
}

int Timeline::currentFrame() const {
    return static_cast<int>(frame_ + kFrameTolerance);
}

int Timeline::lastFrame() const {
    return data_->lastFrame;
}

bool Timeline::hasAnimation(std::string_view name) const {
    return data_->animations.contains(name);
}

void Timeline::setEndHandler(std::function<void()> handler) {
    endHandler_ = std::move(handler);
}

void Timeline::setEventHandler(std::function<void(const FrameEvent&)> handler) {
    eventHandler_ = std::move(handler);
}

void Timeline::start(Node* target) {
    Action::start(target);
    // Started again on the same root, the timeline keeps the nodes it has found, even if they were
    // renamed or moved since.
    if (Node* root = rootAt(target, *data_); root != root_)
        bind(root);
    // A `play` before the first start had no nodes to pose, so its frame is shown now.
    if (isPlaying())
        pose();
}

void Timeline::stop() {
    state_ = State::Still;
    ++take_;
    Action::stop();
}

void Timeline::advance(float dt) {
    if (!isPlaying())
        return;
    // A handler may drop the last owner.
    const Ref<Timeline> self(this);
    const double reached = frame_ + static_cast<double>(dt) * data_->framesPerSecond * speed_;
    // At 60 frames a second, 0.05 seconds from frame 8 reach 11. If the range is 0 to 10, frame 10
    // is posed and the excess of 1 goes to `endRound`, which sets a loop to frame 1.
    const bool atEnd = reached + kFrameTolerance >= last_;
    frame_ = atEnd ? last_ : reached;
    pose();
    if (announceEvents() && atEnd)
        endRound(std::max(reached - last_, 0.0));
}

void Timeline::update(float progress) {
    frame_ = first_ + static_cast<double>(last_ - first_) * std::clamp(progress, 0.0f, 1.0f);
    pose();
}

Action* Timeline::clone() const {
    // The copy shares the data only: it stands still, has no handlers and is bound to no nodes.
    return create<Timeline>(data_);
}

void Timeline::bind(Node* root) {
    root_ = root;
    nodes_.clear();
    for (const Track& track : data_->tracks) {
        Node* node = track.path().empty() ? root : root->find(track.path());
        if (!node)
            logDebug("A timeline finds no node \"%s\"", track.path().c_str());
        // A missing node is stored as well, since `pose` pairs nodes and tracks by index.
        nodes_.emplace_back(node);
    }
}

void Timeline::pose() {
    // A frame of 29.9995 already counts as 30, so it is posed as 30 and a key there takes effect;
    // 30.4 stays as it is.
    const auto frame = static_cast<float>(std::max<double>(frame_, currentFrame()));
    for (std::size_t i = 0; i < nodes_.size(); ++i)
        if (Node* node = nodes_[i])
            data_->tracks[i].apply(*node, frame);
}

bool Timeline::announceEvents() {
    const unsigned take = take_;
    const std::vector<FrameEvent>& events = data_->events;
    while (nextEvent_ < events.size() && events[nextEvent_].frame <= currentFrame()) {
        const FrameEvent& event = events[nextEvent_++];
        if (event.frame < first_)
            continue;
        // Called through a copy, since the handler may replace `eventHandler_` while it runs.
        if (const auto handler = eventHandler_)
            handler(event);
        // A pause stops here too. `nextEvent_` is already past this event, so those left over
        // follow after `resume`.
        if (take != take_ || !isPlaying())
            return false;
    }
    return true;
}

void Timeline::endRound(double excess) {
    if (loops_) {
        // A range of a single frame has no length, and `fmod` by zero would give NaN.
        frame_ = first_ + (last_ > first_ ? std::fmod(excess, last_ - first_) : 0);
        nextEvent_ = 0;
    } else {
        state_ = State::Still;
    }
    // The state is settled before the call, so a `play` from inside the handler has the last word.
    if (const auto handler = endHandler_)
        handler();
}

} // namespace engine
