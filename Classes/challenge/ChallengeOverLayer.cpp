/*
 * Shows how far a lost challenge came and offers the ways on from there. The percentage must be
 * set before the dialog opens, since initView chooses by it and starts the count towards it. An
 * action moves the bar, and a timer copies the bar's value into the text until the target is
 * reached, so both follow the same easing. The day's saved game is dropped on opening, whichever
 * button is pressed later.
 */
#include "challenge/ChallengeOverLayer.h"

#include "activity/ActivityConfigMgr.h"
#include "app/GameData.h"
#include "app/Notifications.h"
#include "challenge/DailyChallengeMgr.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/ProgressNode.h"
#include "engine/text/SystemLabel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/LoadingBar.h"
#include "framework/ui/Motions.h"
#include "framework/ui/NodeEffects.h"
#include "game/LeaveMode.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr char kCounterTimer[] = "fail_percent";

void appearLate(Button* button) {
    // Transparency alone does not stop touches, so they are switched off as well. They return
    // after 3.5 seconds, when the bar, which needs 3.1, has finished.
    button->setTouchable(false);
    button->setOpacity(0);
    button->run(sequence(wait(2.5f), fadeIn(1), call([button] { button->setTouchable(true); })));
}

} // namespace

ChallengeOverLayer::ChallengeOverLayer() {
    AssetsMgr::getInstance()->toloadPlist(Sheet::ChallengeResult);
    if (!GameData::getInstance()->getIsFirstOpen())
        ActivityConfigMgr::getInstance()->download();
}

void ChallengeOverLayer::initView() {
    initWithAssetsId(SceneFile::ChallengeOver, true);
    if (Node* failure = viewNode("fail")) {
        failure->setVisible(percent_ < 100);
        if (failure->isVisible())
            showFailure();
    }
    // Stands outside the test above, so the saved game goes even when the failure part is hidden
    // or absent.
    DailyChallengeMgr::getInstance()->setGameChallengeInfo(GameData::getInstance()->getChallengeKey(),
                                                           std::nullopt);
}

void ChallengeOverLayer::showFailure() {
    viewNode("fail/light")->run(spin(12));
    countUp();
    AssetsMgr::getInstance()->playEffect(Sound::Fail);
    appearLate(viewNode<Button>("fail/btn_clg"));
    appearLate(viewNode<Button>("fail/btn_play"));
}

void ChallengeOverLayer::countUp() {
    bar_ = kelbu::replaceBarToVertical(viewNode<LoadingBar>("fail/bar"));
    bar_->setPercent(0);
    bar_->run(sequence(wait(0.1f), eased(Ease::QuartOut, progressTo(3, percent_))));

    counter_ = viewNode<SystemLabel>("fail/proTxt");
    counter_->setText("0%");
    every(0.015f, kCounterTimer, [this](float dt) { onUpdateFailPercent(dt); });
    countSound_ = AssetsMgr::getInstance()->playEffect(Sound::CountUp);
}

void ChallengeOverLayer::onUpdateFailPercent(float) {
    // The fraction is cut off, not rounded: 57.8 shows as 57%.
    counter_->setText(format("%d%%", static_cast<int>(bar_->percent())));
    if (bar_->percent() < percent_)
        return;
    // The timer ends itself together with the counting sound. With a target of 0 this happens on
    // its first tick.
    unschedule(kCounterTimer);
    AssetsMgr::getInstance()->stopEffect(countSound_);
}

void ChallengeOverLayer::onBtnClicked(Node* sender) {
    if (sender->name() == "btn_play") {
        GameData::getInstance()->setIsReplay(false);
        notifications().post(notice::replay, this);
        close();
    } else if (sender->name() == "btn_clg") {
        leaveModeFor(eSceneType::Challenge);
    }
}
