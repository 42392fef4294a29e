// The first screen. It works through the start-up list one entry a tick behind a progress bar, reports the
// opening, and then opens home, or the tutorial for a new player. No failed load can hold it up.
#pragma once

#include "app/ResInfo.h"
#include "framework/ui/BasicLayer.h"

namespace engine {
class ProgressNode;
}

class SplashLayer : public BasicLayer {
public:
    SplashLayer();
    ~SplashLayer() override;

    std::string getClassName() const { return "SplashLayer"; }

protected:
    void initData() override;
    void initView() override;

private:
    void buildPicture();
    void updateLoad();
    void updateProgress(int percent);
    void enterNextScene();

    engine::ProgressNode* progressBar_ = nullptr;
    ResList loadList_;
    std::size_t nextEntry_ = 0;
};
