// The animation of a scene file, as an action. Run it on the root of a tree built from the same file, or
// on that root's parent, then play it. It stays on the node until it is stopped, and can be played again.
// It finds its nodes when it is first run on a tree, and follows them whatever becomes of their names and
// places afterwards.
#pragma once

#include "engine/actions/Action.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TimelineData;

struct FrameEvent {
    int frame = 0;
    std::string name;
};

class Timeline : public Action {
public:
    explicit Timeline(std::shared_ptr<const TimelineData> data);

    // Each of these shows its first frame at once.
    void play(bool loop);
    // An empty name is the whole timeline; an unknown one is reported and plays nothing.
    void play(std::string_view animation, bool loop);
    void play(int firstFrame, int lastFrame, bool loop);
    // Shows a frame and stands still.
    void showFrame(int frame);

    void pause();
    void resume();
    bool isPlaying() const { return state_ == State::Playing; }
    void setSpeed(float speed);

    int currentFrame() const;
    int lastFrame() const;
    bool hasAnimation(std::string_view name) const;

    // Each replaces the one before, and may be replaced from inside itself. A loop ends once a round.
    void setEndHandler(std::function<void()> handler);
    void setEventHandler(std::function<void(const FrameEvent&)> handler);

    void start(Node* target) override;
    void stop() override;
    void advance(float dt) override;
    bool isDone() const override { return false; }
    // Poses the nodes that far through the range that is played.
    void update(float progress) override;
    Action* clone() const override;

private:
    enum class State { Still, Playing, Paused };

    void bind(Node* root);
    void pose();
    // False when a handler has stopped or redirected the playing.
    bool announceEvents();
    void endRound(double excess);

    std::shared_ptr<const TimelineData> data_;
    Weak<Node> root_;
    // One for each track of the data.
    std::vector<Weak<Node>> nodes_;
    std::function<void()> endHandler_;
    std::function<void(const FrameEvent&)> eventHandler_;
    State state_ = State::Still;
    double frame_ = 0;
    float speed_ = 1;
    int first_ = 0;
    int last_ = 0;
    std::size_t nextEvent_ = 0;
    // Changes whenever the playing is begun anew or given up.
    unsigned take_ = 0;
    bool loops_ = false;
};

} // namespace engine
