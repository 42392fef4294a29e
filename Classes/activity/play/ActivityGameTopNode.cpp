/*
 * Turns score and item notices into movement on the bar, and the first of them that finds the
 * level won into the announcement. The kind read in initData decides which layout is bound; the
 * handlers then tell the two kinds apart by whether progressBar_ or strip_ is set. rows_ holds
 * what the player has seen arrive, while the win itself is asked of ActivityGameData. A score win
 * is celebrated when the bar has filled, a collect win after a fixed delay, and the celebration's
 * closing notice opens the result.
 */
#include "activity/play/ActivityGameTopNode.h"

#include "activity/ActivityConfigMgr.h"
#include "activity/ActivityGameData.h"
#include "activity/play/ActivityFinishDialog.h"
#include "activity/play/ActivityOverDialog.h"
#include "activity/play/TopTargetNode.h"
#include "app/GameData.h"
#include "app/Notifications.h"
#include "app/SceneManager.h"
#include "app/ZOrder.h"
#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/helper/CSBManager.h"
#include "framework/helper/Numbers.h"
#include "framework/helper/QxInfo.h"
#include "framework/platform/PlatformHelper.h"
#include "framework/ui/actions/ActionTextFromTo.h"
#include "game/board/QxInt.h"
#include "game/dialogs/GamePauseLayer.h"
#include "game/dialogs/TipsDialog.h"
#include "myad/PlatformDelegate.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr char kScoreLayout[] = "csb/game/GameTop_2.csb";
constexpr char kCollectLayout[] = "csb/game/GameTop_2_1.csb";
constexpr char kIntroScene[] = "csb/events/EventGameStart.csb";

constexpr int kScore = ActivityGameData::kScoreCode;
constexpr float kSecondsPerPoint = 0.016f;
constexpr float kCelebrationDelay = 0.5f;
// The goals fly to the bar, so it must have slid into its place.
constexpr float kIntroDelay = 1.11f;
constexpr char kIntroTimer[] = "intro";

void play(Sound sound) {
    AssetsMgr::getInstance()->playEffect(sound);
}

// The division relies on initData, which keeps a score goal at 1 or more. Points beyond the goal
// count as full: 150 of 100 gives 1, not 1.5.
float filledShare(const _GameTopData& row) {
    return std::clamp(static_cast<float>(row.current) / static_cast<float>(row.need), 0.0f, 1.0f);
}

} // namespace

void ActivityGameTopNode::initListener() {
    observe(notice::activityGameOver, &ActivityGameTopNode::onShowActivityOver);
    observe(notice::score, &ActivityGameTopNode::onScoreUpdated);
    observe(notice::eventTargetUpdate, &ActivityGameTopNode::onTargetUpdated);
}

void ActivityGameTopNode::initData() {
    const auto* config = ActivityConfigMgr::getInstance();
    const ActivityConfigInfo* level = config->getActivityConfigInfo(config->getCurActivityLevel());
    // Without a level the kind stays Collect and rows_ stays empty, so the collect layout is bound
    // with no goals and showTargetAni has nothing to introduce.
    if (!level)
        return;
    kind_ = level->kind;
    if (kind_ == ActivityKind::Score) {
        // The celebration follows the filling of the bar, so there must be something to fill.
        rows_[kScore] = {.code = kScore, .need = std::max<int>(level->scoreGoal, 1)};
        return;
    }
    for (int goal = 0; goal < level->goalCount(); ++goal) {
        // Two goals with the same code share one row, which keeps the larger need: 5 and then 8
        // make 8, not 13.
        _GameTopData& row = rows_[level->goalCode(goal)];
        row.code = level->goalCode(goal);
        row.category = level->goalCategories[goal];
        row.need = std::max(row.need, level->neededCount(goal));
    }
}

void ActivityGameTopNode::initView() {
    if (kind_ == ActivityKind::Score)
        bindScoreLayout();
    else
        bindCollectLayout();
}

void ActivityGameTopNode::bindScoreLayout() {
    bindNodeCsb(kScoreLayout);
    if (!rootNode_)
        return;
    viewNode<Label>("num_target")->setText(std::to_string(rows_[kScore].need));
    progressBar_ = viewNode<LoadingBar>("pro_bar");
    cursor_ = viewNode("pro_bar/cursor");
    cursorLabel_ = viewNode<Label>("pro_bar/cursor/num");
}

void ActivityGameTopNode::bindCollectLayout() {
    bindNodeCsb(kCollectLayout);
    if (Node* well = viewNode("target_bg"))
        strip_ = rootNode_->add(TopTargetNode::create(rows_, TopTargetNode::Mode::InBar),
                                well->position() + Vec2{0, 2});
}

void ActivityGameTopNode::onExit() {
    // The intro hangs on the scene and not on this node, so it would stay on the screen after the
    // bar had gone.
    removeIntro();
    BasicNode::onExit();
}

void ActivityGameTopNode::gameStart() {
    const auto* level = ActivityGameData::getInstance();
    const bool resumed = level->hasCache();
    // With current and previous equal there is nothing to count up: a resumed level appears at
    // once where it was left, and a new one at 0.
    for (auto& [code, row] : rows_)
        row.current = row.previous = resumed ? level->getTargetCache(code) : 0;

    if (progressBar_)
        setProgress();
    if (strip_) {
        strip_->reInit(rows_, TopTargetNode::Mode::InBar);
        // In a new level the strip stays hidden until the goals of the intro land on it; a resumed
        // level has no intro, so it is shown right away.
        strip_->setVisible(resumed);
    }

    // A replay can start while the intro of the last start is still playing or waiting for its
    // timer. Both are dropped here, or a stale intro would cover a resumed level or run beside the
    // new one.
    removeIntro();
    unschedule(kIntroTimer);
    if (resumed)
        return play(Sound::GameStart);
    after(kIntroDelay, kIntroTimer, [this] {
        play(Sound::GameStart);
        showTargetAni();
    });
}

void ActivityGameTopNode::showTargetAni() {
    // A score level has no strip, so its goals fly to the number of the goal instead.
    Node* target = strip_ ? strip_ : viewNode("num_target");
    if (!target || rows_.empty())
        return;
    auto* scenes = CSBManager::getInstance();
    intro_ = stage().scene()->add(scenes->createNode(kIntroScene), visibleSize().middle(), zorder::effect);
    // Nothing will fly to the strip if the intro scene is missing, so it has to be shown here or
    // it would stay hidden for the whole level.
    if (!intro_)
        return target->setVisible(true);
    intro_->find("mask")->setSize(visibleSize());
    scenes->runOnceActionByCsb(intro_, kIntroScene, {});

    auto* goals = intro_->add(TopTargetNode::create(rows_, TopTargetNode::Mode::Large),
                              intro_->find("target_node")->position());
    // runStart calls back for each goal. The first to land shows the strip and takes the whole
    // intro away, together with the goals still behind it.
    goals->runStart(target->worldPosition(), guarded(this, [this, target] {
                        target->setVisible(true);
                        removeIntro();
                    }));
}

void ActivityGameTopNode::removeIntro() {
    // The pointer is emptied before the node is removed, so a second call finds nothing to do.
    if (Node* intro = std::exchange(intro_, nullptr))
        intro->removeFromParent();
}

Vec2 ActivityGameTopNode::getTargetPosition(int code) const {
    return strip_ ? strip_->findIconPos(code) : Vec2{0, 0};
}

void ActivityGameTopNode::onScoreUpdated(Object* points) {
    const auto* move = dynamic_cast<QxInt*>(points);
    if (!move || !progressBar_)
        return;
    _GameTopData& row = rows_[kScore];
    // exchange hands back the old total while it stores the new one: 25 points on top of 40 leave
    // previous at 40 and current at 65, which is the stretch that runProgress animates.
    row.previous = std::exchange(row.current, saturatingAdd(row.current, move->value));
    runProgress();
    announceWin();
}

void ActivityGameTopNode::setProgress() {
    const _GameTopData& row = rows_[kScore];
    // On a replay this also cancels a filling that is still under way, together with the
    // celebration check waiting at its end.
    for (Node* part : std::initializer_list<Node*>{progressBar_, cursor_, cursorLabel_})
        part->stopAllActions();
    progressBar_->setPercent(100 * filledShare(row));
    cursor_->setX(progressBar_->width() * filledShare(row));
    cursorLabel_->setText(std::to_string(row.current));
}

void ActivityGameTopNode::runProgress() {
    const _GameTopData& row = rows_[kScore];
    // Once the bar has been filled, further points leave its actions alone. Stopping them here
    // would cancel the celebration that waits at the end of the filling, and a new run would put
    // it off or show it again.
    if (row.previous >= row.need)
        return;
    // The filling takes 0.016 s a point and at most 1 s, and ends at the goal. From 40 to 65 of
    // 100 it takes 0.4 s; from 90 to 130 of 100 only 10 points are shown, in 0.16 s.
    const int shown = std::min(row.current, row.need);
    const float time =
        std::min((static_cast<float>(shown) - static_cast<float>(row.previous)) * kSecondsPerPoint, 1.0f);

    for (Node* part : std::initializer_list<Node*>{progressBar_, cursor_, cursorLabel_})
        part->stopAllActions();
    progressBar_->run(
        sequence(progressTo(time, 100 * filledShare(row)), wait(kCelebrationDelay), call([this] {
                     // Read when the filling ends and not when it starts, because onScoreUpdated
                     // calls announceWin only after runProgress.
                     if (isSuccess_)
                         showActivityFinish();
                 })));
    cursor_->run(moveTo(time, {progressBar_->width() * filledShare(row), cursor_->y()}));
    cursorLabel_->run(ActionTextFromTo::create(time, row.previous, shown));
}

void ActivityGameTopNode::onTargetUpdated(Object* goal) {
    const auto* item = dynamic_cast<QxInfo*>(goal);
    if (!item || !strip_ || item->code <= 0 || !rows_.contains(item->code))
        return;
    _GameTopData& row = rows_[item->code];
    // The bar's own count goes on past the need when surplus items land; the strip caps its copy.
    strip_->refresh(row.code, ++row.current, row.need);
    // Only the arrival that brings the news gets true, so items that land later do not open a
    // second celebration.
    if (announceWin())
        delayTodo(kCelebrationDelay, [this] { showActivityFinish(); });
}

bool ActivityGameTopNode::announceWin() {
    // isWon speaks of the level's count and not of rows_. With the last two items in flight, the
    // first to land announces the win and the second finds isSuccess_ set.
    if (isSuccess_ || !ActivityGameData::getInstance()->isWon())
        return false;
    isSuccess_ = true;
    notifications().post(notice::over);
    ActivityGameData::getInstance()->sendEvent(ActivityGameData::Event::Success);
    return true;
}

void ActivityGameTopNode::showActivityFinish() {
    play(Sound::LevelUp);
    auto* celebration = engine::create<ActivityFinishDialog>();
    celebration->setData(rows_);
    celebration->show();
}

void ActivityGameTopNode::onShowActivityOver() {
    auto* result = engine::create<ActivityOverDialog>();
    result->setData(isSuccess_, rows_);
    result->show();
}

// A level is won, and the event has moved on, while its last items are still in flight. A restart from then
// on would let the same level be won a second time, in place of the next.
void ActivityGameTopNode::onBtnClicked(Node* sender) {
    const auto* data = GameData::getInstance();
    if (!data->getIsToturialGuided() || data->getIsGameOver() || isSuccess_ ||
        ActivityGameData::getInstance()->isWon())
        return;
    if (sender->name() == "btn_pause") {
        sendEvent("pauseScene");
        GamePauseLayer::create()->show();
    } else if (sender->name() == "btn_events") {
        leaveForMap();
    }
}

void ActivityGameTopNode::leaveForMap() {
    // With a saved game the player gets the tip dialog in place of the map, and nothing is
    // reported or replaced here.
    if (ActivityGameData::getInstance()->hasCache())
        return TipsDialog::create(TipsDialog::eTipsEnum::EventMap)->show();
    PlatformHelper::getInstance()->doEventByName("game_back_activity");
    SceneManager::getInstance()->replaceScene(eSceneType::EventMap, true);
}
