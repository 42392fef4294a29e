// A spinner over the dimmed screen that takes every touch, until it is removed or its time runs out.
#pragma once

#include "engine/scene/Node.h"

class ProgressTouchDialog : public engine::Node {
public:
    static ProgressTouchDialog* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Counted from entering the scene.
    int getTimeoutSeconds() const { return timeoutSeconds_; }
    void setTimeoutSeconds(int seconds) { timeoutSeconds_ = seconds; }
    void setTimeoutCallback(const std::function<void(engine::Object*)>& callback) {
        timeoutCallback_ = callback;
    }

    void initListener();
    void removeListener();

private:
    void initView();
    void onProgressLoadingAni(float dt);

    engine::TouchListener* listener_ = nullptr;
    engine::Node* spinner_ = nullptr;
    int timeoutSeconds_ = 10;
    float remaining_ = 0;
    std::function<void(engine::Object*)> timeoutCallback_;
};
