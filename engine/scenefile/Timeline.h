// The animation of a scene file, as an action. Run it on the root of a tree built from the same file, or
// on that root's parent, then play it. It stays on the node until it is stopped, and can be played again.
#pragma once

#include "engine/actions/Action.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct FrameEvent {
    int frame = 0;
    std::string name;
};

class Timeline : public Action {
public:
    // Each of these shows its first frame at once.
    void play(bool loop);
    // An empty name is the whole timeline; an unknown one is reported and plays nothing.
    void play(std::string_view animation, bool loop);
    void play(int firstFrame, int lastFrame, bool loop);
    // Shows a frame and stands still.
    void showFrame(int frame);

    void pause();
    void resume();
    bool isPlaying() const;
    void setSpeed(float speed);

    int currentFrame() const;
    int lastFrame() const;
    bool hasAnimation(std::string_view name) const;

    // Each replaces the one before, and may be replaced from inside itself. A loop ends once a round.
    void setEndHandler(std::function<void()> handler);
    void setEventHandler(std::function<void(const FrameEvent&)> handler);

    void update(float progress) override;
};

} // namespace engine
