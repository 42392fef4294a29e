/*
 * Announces the running event with the picture of its pack, and leads to the event map. initData()
 * settles the picture's path, which initView() loads and onExit() gives back for unloading, so
 * both name the same picture even if the pack changes in between. Opening the dialog and pressing
 * either button are reported as events.
 */
#include "activity/ActivityEnterDialog.h"

#include "activity/ActivityConfigMgr.h"
#include "app/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "framework/helper/ResManager.h"
#include "framework/platform/PlatformHelper.h"

using namespace engine;

namespace {

// A downloaded picture may be larger than the frame has room for.
constexpr Size kPictureRoom{540, 420};

void send(const char* event) {
    PlatformHelper::getInstance()->doEventByName(event);
}

} // namespace

void ActivityEnterDialog::initData() {
    send("activity_level_tips_open");
    picturePath_ = format("activity/pop_img%d.png", ActivityConfigMgr::getInstance()->getCurActivityId());
}

void ActivityEnterDialog::initView() {
    bindCsb(SceneFile::EventEnter);
    // Without the scene file there are no nodes to fill in.
    if (!rootNode_)
        return;
    showPicture();
    viewNode<Label>("root/time_bg/txt_time")->setText(ActivityConfigMgr::getInstance()->getLastEventsTime());
}

void ActivityEnterDialog::showPicture() {
    auto* picture = viewNode<Sprite>("root/tip_img");
    Texture* texture = ResManager::getInstance()->toloadImage(picturePath_);
    picture->setVisible(texture != nullptr);
    if (!texture)
        return;
    picture->setTexture(texture);
    // Shrinks the picture to the tighter of the two limits and never enlarges it: 1080 by 630 gets
    // min(1, 0.5, 0.67), so a scale of 0.5.
    picture->setScale(
        std::min({1.0f, kPictureRoom.width / picture->width(), kPictureRoom.height / picture->height()}));
}

void ActivityEnterDialog::onBtnClicked(Node* sender) {
    if (sender->name() == "btn_close") {
        send("activity_level_tips_close");
    } else if (sender->name() == "btn_play") {
        send("activity_level_tips_play");
        SceneManager::getInstance()->replaceScene(eSceneType::EventMap, true);
    }
    close();
}

void ActivityEnterDialog::onExit() {
    BasicDialog::onExit();
    ResManager::getInstance()->unloadImageDelay(picturePath_);
}
