// What covers the screen while it changes. It closes the dialogs, drops the pictures that nothing uses, and
// loads those of the next screen one a frame, so that its dots keep moving. One view serves the whole run.
#pragma once

#include "app/ResInfo.h"
#include "app/SceneType.h"
#include "framework/ui/BasicLayer.h"

#include <functional>
#include <vector>

class LoadingView : public BasicLayer {
public:
    // Appends what the screen of that type needs loaded.
    static void getAssets(eSceneType type, ResList& list);

    explicit LoadingView(std::function<void()> onFinished) : onFinished_(std::move(onFinished)) {}

    // Starts a loading, in place of one that is under way. The view must be in the scene.
    void enter(eSceneType type);
    // For loads that run in the background: counts one of them off, and finishes after the last.
    void onLoadCallBack();

protected:
    void initView() override;

private:
    void doShow();
    void doCloseLayer();
    void doUnloadRes();
    void doLoadingRes();
    void doHide();
    void doFinish();

    void doLoadingAnim();
    void updatePoint();
    void showDots(int count);

    std::function<void()> onFinished_;
    eSceneType target_ = eSceneType::None;
    ResList entries_;
    int nextEntry_ = -1;
    // Tells a queued step of an abandoned loading from one of the present.
    unsigned loadingNumber_ = 0;

    engine::Node* loadingPicture_ = nullptr;
    std::vector<engine::Node*> dots_;
    int dotsShown_ = 0;
};
