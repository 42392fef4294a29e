// The running game with its screen replaced by a bare node, so that only the test talks to the bridges.
#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "support/GameTest.h"

class ScreenTest : public GameTest {
public:
    void startBare() {
        startAtHome();
        for (engine::Node* node : findAll("HomeLayer"))
            node->removeFromParent();
        screen = addScreen();
        forget();
    }

    static engine::Node* addScreen() { return engine::stage().scene()->add(engine::Node::create(), {}); }

    // A callback that adds its name to `heard`.
    std::function<void()> note(const char* name) {
        return [this, name] { heard.emplace_back(name); };
    }

    engine::Node* screen = nullptr;
    Texts heard;
};
