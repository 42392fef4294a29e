/*
 * Runs the calendar screen from a view state that it shares with the month grid: year, month and
 * selected day. Opening settles that state first, then builds the nodes and only then fills them,
 * because the refresh methods use the grid, the marker and the clip without checking for them.
 * Turning a month or clicking a day changes the state before the parts that show it are refreshed.
 * Playing stores the day's key and the game mode ahead of the change of scene. A win noted in the
 * game data starts the celebration, which ends by selecting an open day.
 */
#include "challenge/ChallengeLayer.h"

#include "app/GameData.h"
#include "app/SceneManager.h"
#include "challenge/ChallengeCupLayer.h"
#include "challenge/ChallengeMonthItem.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressNode.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/text/BitmapLabel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/LoadingBar.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/helper/MultiLanguageManager.h"
#include "framework/helper/Numbers.h"
#include "framework/helper/TimelinePlay.h"
#include "framework/ui/NodeEffects.h"
#include "home/RateDataMgr.h"
#include "home/RateLayer.h"
#include "myad/PlatformDelegate.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr char kFizzParticles[] = "particle/cup_lizi_1.plist";
constexpr char kCupBarPath[] = "top/cup_node/cup_bar";

constexpr int kWinAnimationZ = 99;
constexpr int kWinLastFrame = 210;
// The win timeline's event at frame 145.
constexpr char kFlyEvent[] = "fly";
// From the emblem to the origin of the node that carries it.
const Vec2 kEmblemOffset{-1.5f, -97};

} // namespace

void ChallengeLayer::initData() {
    DailyChallengeMgr::getInstance()->loadAllCups(0);
}

void ChallengeLayer::initView() {
    chooseOpeningDay();
    initWithAssetsId(SceneFile::Challenge, true);
    if (!rootNode_)
        return;
    arrangeTop();
    createFizz();
    createGrid();
    createMarker();

    refreshCup(viewData_->year, viewData_->month);
    refreshChallengeDate(viewData_->year, viewData_->month);
    refreshPlayState(viewData_->hasSelection());
    refreshSelect(viewData_->selectedDay);

    // The flag is cleared before the animation starts, so a win is celebrated once at most, even
    // if runWinningAnim returns early.
    if (auto* data = GameData::getInstance(); data->getChallengeWinning()) {
        data->setChallengeWinning(false);
        runWinningAnim();
    }
}

// Starts from the stored key, or from today if that key is no real day. Today is then moved into
// the window: 10 March 2025 becomes 31 December 2024. The copy in viewData_->today keeps the true
// date.
void ChallengeLayer::chooseOpeningDay() {
    viewData_->today = ChallengeDate::today();
    ChallengeDate date = DailyChallengeMgr::key_to_date(GameData::getInstance()->getChallengeKey());
    if (!date.exists()) {
        date = viewData_->today;
        DailyChallengeMgr::formatValidDate(date.year, date.month, date.day);
    }
    viewData_->year = date.year;
    viewData_->month = date.month;
    const ChallengeInfo* challenge =
        DailyChallengeMgr::getInstance()->getChallengeInfo(viewData_->keyOf(date.day));
    // The record alone is not enough, as days of months that the table lacks have a record with an
    // empty board. Such a day opens its month with nothing selected.
    viewData_->selectedDay = challenge && !challenge->board.empty() ? date.day : ChallengViewData::kNoDay;
}

void ChallengeLayer::arrangeTop() {
    const Language language = MultiLanguageManager::getInstance()->getCurLanguageType();
    if (language == Language::German || language == Language::Russian)
        viewNode("top/title")->setScale(0.8f);
    const float safeHeight = CPlatformDelegate::getInstance()->getPhoneSafeHeight();
    // The shift is relative to where the parts stand, so a second call would lower them again.
    for (Node* part : {viewNode("top"), viewNode("date"), viewNode("board_bg")})
        part->setY(part->y() - safeHeight);
}

// Reads the position of the scene's own cup bar, and so comes before the first fillCup, which
// replaces that bar. The clip is anchored at the middle of its bottom edge and gets its size and
// outline in fillCup.
void ChallengeLayer::createFizz() {
    fizzClip_ = viewNode("top/cup_node")->add(ClipNode::create(), viewNode(kCupBarPath)->position(), 1);
    fizzClip_->setAlphaThreshold(0.9f);
    fizzClip_->setAnchor({0.5f, 0});
    fizz_ = ParticleSystem::create(kFizzParticles);
    fizzClip_->addChild(fizz_);
}

void ChallengeLayer::createGrid() {
    // The scene's page view only lends its size and position to the grid, and stays hidden.
    Node* place = viewNode("date/page_view");
    place->setVisible(false);
    grid_ =
        ChallengeMonthItem::create(place->size(), viewData_, [this](Node* button) { onClickItem(button); });
    grid_->setAnchor(kMiddle);
    viewNode("date")->add(grid_, place->position());
}

// The timeline comes from the layer's own scene file and is kept in a member, so that
// refreshSelect can pause it while the marker is hidden.
void ChallengeLayer::createMarker() {
    marker_ = viewNode("date/date_select");
    markerPulse_ = createTimeline(SceneFile::Challenge);
    playLooped(rootNode_, markerPulse_);
}

// If the month has no cup picture, the whole cup area stays as it was, the count included.
void ChallengeLayer::refreshCup(int year, int month) {
    SpriteFrame* cup = frames().find(DailyChallengeMgr::cupPicture(year, month));
    if (!cup)
        return;
    const auto [finished, days] = DailyChallengeMgr::getInstance()->getChallengeProgress(year, month);
    viewNode<Sprite>("top/cup_node/cup_shadow")->setFrame(cup);
    viewNode<Sprite>("top/cup_node/cup_dark")->setFrame(cup);
    viewNode<BitmapLabel>("top/cup_node/status_date")->setText(format("%d/%d", finished, days));
    // The cast comes before the division, since whole numbers would give 0 until the month was
    // complete. With 7 of 28 days won the fraction is 0.25. A month has at least 28 days, so the
    // divisor is not zero.
    fillCup(cup, static_cast<float>(finished) / days);
}

// The first call turns the scene's loading bar into a vertical progress node and enters it in
// nodeMap_ under the same path, in place of the old bar. Later calls keep that node and change
// just its picture.
void ChallengeLayer::fillCup(SpriteFrame* cup, float fraction) {
    if (cupBar_) {
        cupBar_->setSprite(Sprite::create(cup));
    } else {
        cupBar_ = kelbu::replaceBarToVertical(viewNode<LoadingBar>(kCupBarPath), cup);
        nodeMap_[kCupBarPath] = cupBar_;
    }
    cupBar_->setPercent(fraction * 100);

    // The clip takes both size and outline from the new picture; otherwise the sparkles would keep
    // to the shape of the cup shown before.
    const Size size = cupBar_->size();
    Sprite* outline = Sprite::create(cup);
    outline->setPosition(size.middle());
    // A full cup shows no sparkles. Below that they sit at the fill line: in a cup 200 high, a
    // fraction of 0.25 puts them at height 50.
    fizzClip_->setVisible(fraction < 1);
    fizzClip_->setSize(size);
    fizzClip_->setStencil(outline);
    if (fizz_)
        fizz_->setPosition(size.width * 0.5f, size.height * fraction);
}

void ChallengeLayer::refreshChallengeDate(int year, int month) {
    viewNode("date/btn_before")->setVisible(DailyChallengeMgr::isValidLastMonth(year, month));
    viewNode("date/btn_next")->setVisible(DailyChallengeMgr::isValidNextMonth(year, month));
    viewNode<BitmapLabel>("date/date_atlas")->setText(format("%04d-%02d", year, month));
    grid_->updateView();
}

// On turning to a finished month nothing is selected, so the button gives way to the completion
// tip. Once one of its days is selected, the tip goes and `keepButton` brings the button back. A
// visible button still takes no press without a selected day that validDate accepts.
void ChallengeLayer::refreshPlayState(bool keepButton) {
    const ChallengViewData& view = *viewData_;
    const bool finished = DailyChallengeMgr::getInstance()->isChallengeFinish(view.year, view.month);
    const bool inFuture = view.hasSelection() && !view.validDate(view.selectedDay);
    auto* play = viewNode<Button>("date/btn_play");
    play->setVisible(keepButton || !finished);
    play->setEnabled(view.hasSelection() && !inFuture);
    kelbu::setSpriteGray(viewNode<Sprite>("date/btn_play/sign"), !inFuture);
    viewNode("date/complete_tip")->setVisible(finished && !view.hasSelection());
}

// The argument only decides whether the marker shows; its place comes from viewData_->selectedDay,
// which the caller must have set before.
void ChallengeLayer::refreshSelect(int day) {
    if (day != ChallengViewData::kNoDay && viewData_->hasSelection()) {
        placeMarkerOn(grid_->buttonOf(viewData_->selectedDay));
        return;
    }
    marker_->setVisible(false);
    markerPulse_->pause();
}

void ChallengeLayer::placeMarkerOn(const Node* button) {
    // The marker and the day's button have different parents, so the position goes through world
    // coordinates.
    marker_->setPosition(marker_->parent()->toLocal(button->worldPosition()));
    marker_->setVisible(true);
    markerPulse_->resume();
}

// The grid calls this after it has written the new selection, which refreshPlayState reads.
void ChallengeLayer::onClickItem(Node* button) {
    placeMarkerOn(button);
    refreshPlayState(true);
}

void ChallengeLayer::onBtnClicked(Node* sender) {
    const std::string& name = sender->name();
    if (name == "btn_before") {
        turnMonth(-1);
    } else if (name == "btn_next") {
        turnMonth(1);
    } else if (name == "btn_play") {
        playSelectedDay();
    } else if (name == "btn_display") {
        sendEvent("game_open_showroom");
        engine::create<ChallengeCupLayer>()->show();
    } else if (name == "btn_show") {
        SceneManager::getInstance()->replaceScene(eSceneType::Home, true);
    }
}

void ChallengeLayer::turnMonth(int months) {
    // The day is left at 0, as monthsLater does not use it. One month after December 2023 is
    // January 2024.
    const ChallengeDate date = ChallengeDate{viewData_->year, viewData_->month}.monthsLater(months);
    if (DailyChallengeMgr::isValidMonth(date.year, date.month)) {
        viewData_->year = date.year;
        viewData_->month = date.month;
        // The day number belongs to the month being left. It is dropped before the grid updates,
        // or the same number would be highlighted in the new month.
        viewData_->selectedDay = ChallengViewData::kNoDay;
        refreshChallengeDate(date.year, date.month);
        refreshCup(date.year, date.month);
    }
    refreshSelect(ChallengViewData::kNoDay);
    refreshPlayState(false);
}

// The play button is enabled only with a day selected, so there is a key to take. The key stored
// here is also where chooseOpeningDay starts when the calendar is next opened.
void ChallengeLayer::playSelectedDay() {
    const std::string key = viewData_->getSelKey();
    GameData::getInstance()->setChallengeKey(key);
    GameData::getInstance()->setGameMode(eGameMode::Challenge);
    DailyChallengeMgr::getInstance()->loadGameChallengeDesc(key);
    SceneManager::getInstance()->replaceScene(eSceneType::Game, true);
}

// Relies on the opening having selected the day just played; without a selection there is no star
// to fly to.
void ChallengeLayer::runWinningAnim() {
    if (!viewData_->hasSelection())
        return;
    AssetsMgr::getInstance()->toloadPlist(Sheet::ChallengeResult);
    Node* animation = createNode(SceneFile::ChallengeWin);
    Timeline* timeline = createTimeline(SceneFile::ChallengeWin);
    if (!animation || !timeline)
        return;
    // Size and middle anchor together put the animation's origin on the layer's own. The emblem's
    // flight below takes the star's world position as its target.
    animation->setSize(visibleSize());
    applyLayout(animation);
    animation->setAnchor(kMiddle);
    add(animation, visibleSize().middle(), kWinAnimationZ);

    Node* star = grid_->starOf(viewData_->selectedDay);
    // The grid already shows the star of a won day. It is hidden until the emblem has landed on
    // it.
    star->setVisible(false);
    timeline->setEventHandler([animation, star](const FrameEvent& event) {
        if (event.name != kFlyEvent)
            return;
        animation->find("bg")->run(fadeOut(0.5f));
        // The flight takes 0.45 seconds and the star appears at its end, while the background is
        // still in its fade of 0.5 seconds.
        animation->find("win")->run(
            sequence(moveTo(0.45f, star->worldPosition() + kEmblemOffset), on(star, act::show())));
    });
    playOnce(animation, timeline, 0, kWinLastFrame, [this, animation] {
        offerRating();
        gotoNextChallengeDate();
        animation->removeFromParent();
    });
}

void ChallengeLayer::offerRating() {
    auto* data = GameData::getInstance();
    const int finishedDays = DailyChallengeMgr::getInstance()->getFinishChallengeCount();
    // Days won are added to the games played, and the sum stops at the largest int instead of
    // wrapping. The same sum is stored when the dialog opens.
    const int games = saturatingAdd(finishedDays, data->getGamePlayedTimes());
    if (!RateDataMgr::isDue(games, data->getBestScoreNum(), finishedDays > 0) ||
        !RateDataMgr::getInstance()->shouldShow())
        return;
    data->setShowRatePlayedTimes(games);
    engine::create<RateLayer>()->show();
}

// Searches from the first of the month, not from the day just won: with days 1 and 3 won and day 2
// open, it goes back to 2. If no day is open, the selection stays where it is.
void ChallengeLayer::gotoNextChallengeDate() {
    for (int day = 1; day <= viewData_->dayCount(); ++day) {
        if (!grid_->isOpen(day))
            continue;
        // The selection is set first, since both the grid's highlight and the marker are placed
        // from it.
        viewData_->selectedDay = day;
        grid_->updateView();
        refreshSelect(day);
        return;
    }
}
