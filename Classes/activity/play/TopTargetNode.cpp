/*
 * Builds one node for each goal and animates the row for the bar, the intro and the dialogs.
 * create stores the rows, initView turns them into nodes, and the later calls work on both maps by
 * goal code: rows_ for the numbers, goals_ for the nodes. On the bar, reInit sets the strip to a
 * starting state and refresh follows each arrival. A row for the score changes the look, the
 * flight and the closing animation of the whole strip.
 */
#include "activity/play/TopTargetNode.h"

#include "activity/ActivityGameData.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "framework/helper/CSBManager.h"
#include "game/pieces/GameRes.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr char kGoalScene[] = "csb/events/TargetNode.csb";
constexpr char kArrivalStars[] = "particle/gem_star_1.plist";
constexpr int kStarsZOrder = 10;

constexpr float kBarScale = 0.88f;
constexpr float kBarSpacing = 105;
constexpr float kLargeSpacing = 145;
// The corner of the plate that a score is written on, which is wider than an item's dish.
constexpr float kScoreMarkX = 92;

Label* countOf(Node* goal) {
    return goal->find<Label>("num");
}

Node* checkMarkOf(Node* goal) {
    return goal->find("finish");
}

void showItem(Node* goal, const _GameTopData& row) {
    for (const char* name : {"icon", "icon2"})
        goal->find<Sprite>(name)->setFrame(GameRes::target_frame(row.code));
    countOf(goal)->setText(std::to_string(row.remaining()));
}

void showScore(Node* goal, const _GameTopData& row) {
    goal->find("dish")->setVisible(false);
    for (const char* mark : {"finish", "miss"})
        goal->find(mark)->setX(kScoreMarkX);
    Label* score = countOf(goal);
    score->setPosition(0, 0);
    score->setScale(0.7f);
    // A score shows the whole goal and not what remains, so its number never changes during play.
    score->setText(std::to_string(row.need));
}

// The mark starts tilted and at 2.6 times its size, and springs past its resting place before it
// settles. The count disappears as the mark begins to move, since both wait 0.05 s.
void stampCheckMark(Node* goal) {
    Node* mark = checkMarkOf(goal);
    mark->setRotation(-12);
    mark->setScale(2.6f);
    mark->setVisible(true);
    mark->run(sequence(wait(0.05f), eased(Ease::BackOut, together(scaleTo(0.583f, 1), rotateTo(0.583f, 0)))));
    countOf(goal)->run(sequence(wait(0.05f), hide()));
}

// Ends at the scale that goals have in the bar, so the strip can take over from the flying icons
// without a jump in size.
Action* itemFlight(Vec2 target) {
    return sequence(together(moveTo(0.25f, target), scaleTo(0.25f, 0.7f)),
                    eased(Ease::CircleOut, scaleTo(0.25f, kBarScale)));
}

// Fades out at the end, because the number it flies to is already on the bar.
Action* scoreFlight(Vec2 target) {
    return sequence(together(moveTo(0.25f, target), scaleTo(0.25f, 1)), fadeOut(0.25f));
}

} // namespace

TopTargetNode* TopTargetNode::create(const GoalRows& rows, Mode mode) {
    auto* strip = engine::create<TopTargetNode>();
    strip->setCascadeOpacity(true);
    strip->setData(rows, mode);
    return strip;
}

void TopTargetNode::setData(const GoalRows& rows, Mode mode) {
    rows_ = rows;
    mode_ = mode;
}

void TopTargetNode::initView() {
    hasScoreRow_ = rows_.contains(ActivityGameData::kScoreCode);
    int place = 0;
    // The map is sorted by code, so the goals stand from left to right in the order of their
    // codes.
    for (const auto& [code, row] : rows_)
        if (Node* goal = add(createGoal(row), {goalX(place++, mode_), 0}))
            goals_[code] = goal;
}

Node* TopTargetNode::createGoal(const _GameTopData& row) {
    Node* goal = CSBManager::getInstance()->createNode(kGoalScene);
    if (!goal)
        return nullptr;
    goal->setScale(mode_ == Mode::InBar ? kBarScale : 1);
    checkMarkOf(goal)->setVisible(false);
    if (row.code == ActivityGameData::kScoreCode)
        showScore(goal, row);
    else
        showItem(goal, row);
    return goal;
}

float TopTargetNode::goalX(int place, Mode mode) const {
    // Places are measured from the middle of the row. Three goals in the bar stand at -105, 0 and
    // 105, and two at -52.5 and 52.5.
    const float middle = (static_cast<float>(rows_.size()) - 1) / 2;
    return (static_cast<float>(place) - middle) * (mode == Mode::InBar ? kBarSpacing : kLargeSpacing);
}

void TopTargetNode::reInit(const GoalRows& rows, Mode mode) {
    setData(rows, mode);
    for (const auto& [code, goal] : goals_) {
        // The number of a score is its goal, and writing the remainder over it would be wrong; a
        // code without a row has nothing to show.
        if (code == ActivityGameData::kScoreCode || !rows_.contains(code))
            continue;
        const _GameTopData& row = rows_.at(code);
        countOf(goal)->setText(std::to_string(row.remaining()));
        // Set both ways, because on a replay the count hidden by an earlier check mark has to come
        // back and the mark has to go.
        countOf(goal)->setVisible(!row.isReached());
        checkMarkOf(goal)->setVisible(row.isReached());
    }
}

void TopTargetNode::refresh(int code, int current, int need) {
    // The test looks at the row before this arrival, so the one that reaches the goal still passes
    // and stamps the mark, once. With a need of 5, the fifth item does so and a sixth changes
    // nothing.
    if (!goals_.contains(code) || !rows_.contains(code) || rows_.at(code).isReached())
        return;
    _GameTopData& row = rows_.at(code);
    row.current = std::min(current, need);
    row.need = need;

    Node* goal = goals_.at(code);
    if (auto* stars = add(ParticleSystem::create(kArrivalStars), goal->position(), kStarsZOrder))
        stars->setRemovesWhenDone(true);
    countOf(goal)->setText(std::to_string(row.remaining()));
    // Items can land faster than the 0.2 s bounce lasts, so the old bounce is ended and the scale
    // reset before a new one starts. The check mark runs on its own node and is not disturbed.
    goal->stopAllActions();
    goal->setScale(kBarScale);
    goal->run(sequence(scaleTo(0.1f, 1.08f), scaleTo(0.1f, kBarScale)));
    if (row.isReached())
        stampCheckMark(goal);
}

Vec2 TopTargetNode::findIconPos(int code) const {
    const auto goal = goals_.find(code);
    return goal == goals_.end() ? Vec2{0, 0} : goal->second->worldPosition();
}

void TopTargetNode::runStart(Vec2 target, const std::function<void()>& onDone) {
    const Vec2 middle = toLocal(target);
    int place = 0;
    for (const auto& [code, goal] : goals_) {
        // Items aim for the places they will have in the bar, with its narrower spacing, and not
        // for one common point: two goals land 52.5 to either side of the target. A score flies to
        // the target itself.
        Action* flight =
            hasScoreRow_ ? scoreFlight(middle) : itemFlight(middle + Vec2{goalX(place, Mode::InBar), 0});
        goal->stopAllActions();
        goal->setScale(0.75f);
        goal->setOpacity(0);
        // Goals appear together and leave 1/12 s apart. The first lands after about 1.42 s and the
        // second about 0.08 s later.
        goal->run(sequence(wait(1 / 6.0f), together(scaleTo(0.25f, 1), fadeIn(0.25f)),
                           wait(static_cast<float>(place++) / 12 + 0.5f), flight, wait(0.01f), call(onDone)));
    }
}

void TopTargetNode::runFinish() {
    for (const auto& [code, goal] : goals_) {
        // The number of a score stays, since with its dish hidden there would be nothing left to
        // see.
        countOf(goal)->setVisible(hasScoreRow_);
        checkMarkOf(goal)->setVisible(false);
    }
}

void TopTargetNode::runEnded(float delay) {
    for (const auto& [code, goal] : goals_) {
        // The name is settled now and copied into the action, so later changes to rows_ do not
        // alter the animation.
        const auto play = [name = getAnimName(rows_[code].isReached())](Node* node) {
            CSBManager::getInstance()->runOnceActionByCsb(node, kGoalScene, name, {});
        };
        goal->setVisible(false);
        goal->run(sequence(wait(delay), show(), call(play)));
        // Each goal starts a quarter of a second after the one before: a delay of 1 s gives 1,
        // 1.25 and 1.5 s.
        delay += 0.25f;
    }
}

std::string TopTargetNode::getAnimName(bool won) const {
    if (!won)
        return "fail";
    return hasScoreRow_ ? "winScore" : "win";
}
