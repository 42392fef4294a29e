// The one scene of the run. Over everything in it lies the touch guard, which lets one touch at a time reach
// the game, blocks all of them on request, and outlasts every clearing of the scene.
#pragma once

#include "engine/scene/Scene.h"

namespace engine {
struct Touch;
}

class MainScene : public engine::Scene {
public:
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void removeAllChildren() override;
    engine::Node* topNode() const { return topNode_; }

private:
    bool onTouchBegan(engine::Touch& touch);
    void onTouchEnded();
    void onTouchEnabled(engine::Object* poster);
    void onReloadShader();

    bool touchEnabled_ = true;
    // Those that were blocked count too.
    int activeTouches_ = 0;
    engine::Node* topNode_ = nullptr;
};
