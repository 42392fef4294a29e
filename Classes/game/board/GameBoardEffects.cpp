// What the board shows after a move: praise, the points of a clear, and the grey of a lost game.
#include "game/board/GameBoard.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/java/Device.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/text/AtlasLabel.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/ui/actions/QxShake.h"
#include "game/GameLayerData.h"
#include "game/board/FrameAnimal.h"
#include "game/pieces/Grid.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr int kWordZOrder = 201;
constexpr int kShakeTag = 2001;
constexpr float kScreenMargin = 10;
constexpr char kGreyTimer[] = "grey_blocks";
// The time for the whole board, not for one square: 30 squares go grey 0.05 s apart.
constexpr float kGreyingTime = 1.5f;

struct Praise {
    const char* picture;
    Sound sound;
};

constexpr int kFewestPraisedLines = 2;
constexpr int kMostPraisedLines = 5;
// Indexed by the praised lines less `kFewestPraisedLines`: two lines take the first entry, five or
// more the fourth. The limits and the number of entries must change together.
constexpr Praise kPraises[]{
    {"img/game/score/good.png", Sound::Good},
    {"img/game/score/great.png", Sound::Great},
    {"img/game/score/perfect.png", Sound::Perfect},
    {"img/game/score/amazing.png", Sound::Amazing},
};

// Pops up, holds from frame 32 to 68 (0.6 s), then tips over and falls while fading, 110 frames or
// about 1.8 s in all. The positions are relative to the parent, so the node that plays this needs
// a parent standing at the wanted place.
constexpr FrameAnimalInfo kPopAndDrop[]{
    {.frame = 0, .scale = Vec2(0)},
    {.frame = 12, .scale = Vec2(1.3f)},
    {.frame = 20},
    {.frame = 26, .scale = Vec2(1.15f)},
    {.frame = 32},
    {.frame = 68},
    {.frame = 84, .rotation = -5, .position = {0, 125}},
    {.frame = 110, .opacity = 0, .rotation = -10, .position = {0, -1200}},
};

// Stays where it is and fades out, done after 70 frames, about 1.2 s.
constexpr FrameAnimalInfo kPopAndFade[]{
    {.frame = 0, .scale = Vec2(0)},
    {.frame = 15, .scale = Vec2(1.5f)},
    {.frame = 20},
    {.frame = 25, .scale = Vec2(1.1f)},
    {.frame = 30},
    {.frame = 60},
    {.frame = 70, .opacity = 0},
};

} // namespace

// Where the last piece landed, moved sideways until a word of this width is whole on the game screen.
Vec2 GameBoard::placeOnScreen(float width) const {
    Vec2 place = GameLayerData::getIntance()->effectLayer()->toLocal(toWorld(lastPlacePos_));
    const float margin = width / 2 + kScreenMargin;
    // A word 200 wide has a margin of 110, so a place at x = 40 moves to 110. The left margin is
    // applied last and wins if the word is too wide for the screen.
    place.x = std::max(margin, std::min(place.x, visibleSize().width - margin));
    return place;
}

// The vibration comes before the early return, so a single line and an event level have it too. It
// grows from 0.05 for one line to 0.25 for five or more.
void GameBoard::showGoodEffect(int lines) {
    const int praised = std::min(lines, kMostPraisedLines);
    if (GameData::getInstance()->getDeviceShake())
        Device::vibrate(static_cast<float>(praised) * 0.05f);
    Node* screen = GameLayerData::getIntance()->effectLayer();
    if (lines < kFewestPraisedLines || isEventLevel() || !screen)
        return;

    const Praise& praise = kPraises[praised - kFewestPraisedLines];
    AssetsMgr::getInstance()->playEffect(praise.sound);
    auto* word = Sprite::create();
    // Without a picture `praisePos_` stays (0, 0), and the points choose a place of their own.
    if (!word->setPicture(praise.picture))
        return;

    const Vec2 place = placeOnScreen(word->width());
    // The word stands 40 above the place and the points 40 below it, so that they don't cover each
    // other. `scoreLines` resets this after each clear that it scores.
    praisePos_ = place - Vec2(0, 40);
    // The key frames set the word's own position, so the holder carries the place on the screen.
    // It is removed together with the word.
    Node* holder = screen->add(Node::create(), place + Vec2(0, 40), kWordZOrder);
    holder->addChild(word);
    word->setScale(0);
    word->run(sequence(getCustomAnimal(kPopAndDrop, false), on(holder, removeSelf())));
    // A shake that began during another would take a shaken position for the screen's own.
    screen->stopActionsByTag(kShakeTag);
    screen->run(QxShake::create(static_cast<float>(lines + 1) * 0.1f, static_cast<float>(lines + 5))
                    ->setTag(kShakeTag));
}

// Relies on `showGoodEffect` having run first in the same clear, since that decides whether
// `praisePos_` is set.
void GameBoard::showScoreAddEffect(int points, int lines) {
    Node* screen = GameLayerData::getIntance()->effectLayer();
    if (!screen)
        return;
    // Made once and kept. The animation takes the label off its parent at the end, but the
    // reference keeps it alive for the next clear.
    if (!scorePlusLabel_) {
        scorePlusLabel_ = AtlasLabel::create("atlas/score_plus.png", {36, 51}, '/', "");
        scorePlusNode_ = screen->add(Node::create(), {0, 0}, kWordZOrder);
    }
    // The strip's "/" is a plus sign.
    scorePlusLabel_->setText(format("/%d", points));
    // The label still has its parent when the last animation was cut short by a new clear.
    if (!scorePlusLabel_->parent())
        scorePlusNode_->addChild(scorePlusLabel_);

    const bool praised = praisePos_.x != 0 && praisePos_.y != 0;
    scorePlusNode_->setPosition(praised ? praisePos_ - Vec2(23, 0)
                                        : placeOnScreen(scorePlusLabel_->width()) - Vec2(0, 50));
    scorePlusLabel_->setScale(0);
    // Otherwise the removal at the end of the earlier animation would take the label away in the
    // middle of this one.
    scorePlusLabel_->stopAllActions();
    scorePlusLabel_->run(lines <= 1 ? getCustomAnimal(kPopAndFade, true)
                                    : getCustomAnimal(kPopAndDrop, true));
}

std::vector<Ref<Grid>> GameBoard::ordinarySquaresShuffled() const {
    std::vector<Ref<Grid>> squares;
    for (const auto& row : grids_)
        for (Grid* grid : row)
            if (grid && (!isEventLevel() || grid->getGridType() == gridtype::plain))
                squares.emplace_back(grid);
    // Shuffles from the back, swapping each square with one at or before its place. Unshuffled,
    // the squares would go grey row by row.
    for (int last = static_cast<int>(squares.size()) - 1; last > 0; --last)
        std::swap(squares[last], squares[Random::between(0, last)]);
    return squares;
}

void GameBoard::onGameOverNotified(Object*) {
    const bool challengeWon =
        gameMode_ == eGameMode::Challenge && GameData::getInstance()->getChallengeFinish();
    if (challengeWon || isEventLevelWon())
        return;
    greyQueue_ = ordinarySquaresShuffled();
    // Also keeps the division below from having a zero count.
    if (greyQueue_.empty())
        return;
    const float interval = kGreyingTime / static_cast<float>(greyQueue_.size());
    // The first square greys at once, the others one by one after it.
    onBoadDisableProgress();
    every(interval, kGreyTimer, [this](float) { onBoadDisableProgress(); });
}

// Serves both the direct call and the timer. The tick after the last square finds the queue empty
// and ends the timer.
void GameBoard::onBoadDisableProgress() {
    if (greyQueue_.empty())
        return stopGreying();
    greyQueue_.back()->setDisableStatus();
    greyQueue_.pop_back();
}

// Squares still in the queue keep their colours, and the references to them are dropped.
void GameBoard::stopGreying() {
    greyQueue_.clear();
    unschedule(kGreyTimer);
}
