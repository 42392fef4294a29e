// The game as the engine sees it: it prepares the screen and the files, opens the splash, and turns the
// application's life cycle into notifications.
#pragma once

#include "engine/scene/Application.h"

#include <memory>

class GameApplication : public engine::Application {
public:
    GameApplication();
    ~GameApplication() override;

    engine::ContextAttributes contextAttributes() const override;
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
};

// What a host runs.
std::unique_ptr<engine::Application> createGameApplication();
