/*
 * Shows how the level ended, marks its goals one after another and takes the player on. won_ has
 * to be set before initData, which derives from it the level that was played; the button's
 * lettering and the choice of the way on both build on that level. Playing on loads the next level
 * and posts a notice, or replaces the scene with the map.
 */
#include "activity/play/ActivityOverDialog.h"

#include "activity/ActivityConfigMgr.h"
#include "activity/ActivityGameData.h"
#include "activity/play/TopTargetNode.h"
#include "app/GameData.h"
#include "app/Notifications.h"
#include "app/SceneManager.h"
#include "engine/core/NotificationCenter.h"
#include "engine/text/Label.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/ui/DialogParts.h"
#include "framework/ui/Motions.h"

using namespace engine;

namespace {

constexpr float kGoalsDelay = 2 / 3.0f;

void openMap() {
    SceneManager::getInstance()->replaceScene(eSceneType::EventMap, true);
}

} // namespace

void ActivityOverDialog::setData(bool won, const GoalRows& rows) {
    won_ = won;
    rows_ = rows;
}

void ActivityOverDialog::initData() {
    // With the event now at level 8, a win was a win of level 7, while a loss was a loss of level
    // 8 itself.
    level_ = ActivityConfigMgr::getInstance()->getCurActivityLevel() - (won_ ? 1 : 0);
}

void ActivityOverDialog::initView() {
    if (won_)
        initWithWin();
    else
        initWithFail();
    if (Node* place = viewNode("root/target_node"))
        place->add(TopTargetNode::create(rows_, TopTargetNode::Mode::Large), {0, 0})->runEnded(kGoalsDelay);
}

void ActivityOverDialog::initWithWin() {
    AssetsMgr::getInstance()->playEffect(Sound::Fanfare);
    // The light starts to turn only when the timeline has ended.
    playScene(SceneFile::EventWin, [this] { viewNode("root/light")->run(spin(2.5f)); });
    if (rootNode_)
        labelPlayButton();
}

void ActivityOverDialog::initWithFail() {
    AssetsMgr::getInstance()->playEffect(Sound::Fail);
    playScene(SceneFile::EventFail, {});
}

void ActivityOverDialog::playScene(SceneFile id, Callback onEnd) {
    bindCsb(id);
    if (rootNode_)
        rootNode_->stopAllActions();
    runOnceActionByCsb(rootNode_, id, std::move(onEnd));
}

void ActivityOverDialog::labelPlayButton() {
    // The button shows either the sign for the map or the number of the next level, by the same
    // two tests that playOn uses. After level 7 it reads 8.
    const bool leadsToMap = isLastLevel() || hasPrize();
    Node* word = viewNode("root/btn_play/level");
    Label* number = viewNode<Label>("root/btn_play/label");
    viewNode("root/btn_play/goto")->setVisible(leadsToMap);
    word->setVisible(!leadsToMap);
    number->setVisible(!leadsToMap);

    number->setText(std::to_string(level_ + 1));
    centerSideBySide(word, number, 10);
}

bool ActivityOverDialog::isLastLevel() const {
    return ActivityConfigMgr::getInstance()->isMaxLevel(level_);
}

bool ActivityOverDialog::hasPrize() const {
    const auto* config = ActivityConfigMgr::getInstance();
    return config->isBadgeLevel(level_) || config->isRewardLevel(level_);
}

void ActivityOverDialog::onBtnClicked(Node* sender) {
    if (sender->name() == "btn_play")
        playOn();
    else if (sender->name() == "btn_replay")
        replay();
    close();
}

void ActivityOverDialog::playOn() {
    // The flag is raised before the map is opened, so that it is already set when the new scene is
    // created.
    if (hasPrize())
        GameData::getInstance()->setEventsWinning(true);
    const auto* config = ActivityConfigMgr::getInstance();
    // After a win the event already stands at the level to play next, so nothing is added here.
    const int next = config->getCurActivityLevel();
    // A downloaded set may have gaps.
    if (hasPrize() || isLastLevel() || !config->getActivityConfigInfo(next))
        return openMap();
    // The new level is loaded before the notice goes out, so whoever answers it finds that level's
    // data in place.
    ActivityGameData::getInstance()->gameInit(next);
    notifications().post(notice::eventNext);
}

void ActivityOverDialog::replay() {
    if (isLastLevel())
        openMap();
    else
        notifications().post(notice::replay);
}
