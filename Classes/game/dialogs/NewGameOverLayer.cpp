/*
 * Shows the end of a game in stages: a celebration if the record fell, then the panel, on which
 * the score counts up, the coins of the reward fly to the wallet and the buttons pop up one after
 * another. Timers and delayed calls drive the stages, and each reads the members that an earlier
 * one has set, so the order in initView2 matters. The play button is held back while coins are
 * counted, and a request for a rating waits until the count is over.
 */
#include "game/dialogs/NewGameOverLayer.h"

#include "activity/ActivityConfigMgr.h"
#include "app/GameData.h"
#include "app/GameShopData.h"
#include "app/Notifications.h"
#include "app/SceneManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Stage.h"
#include "engine/text/BitmapLabel.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/helper/Numbers.h"
#include "framework/helper/Settings.h"
#include "framework/helper/TextUtils.h"
#include "framework/ui/AnimateCsb.h"
#include "framework/ui/CoinFlight.h"
#include "framework/ui/DialogParts.h"
#include "framework/ui/Fonts.h"
#include "framework/ui/Motions.h"
#include "framework/ui/NodeEffects.h"
#include "game/Confetti.h"
#include "game/GameLayerData.h"
#include "game/dialogs/ScoreLabel.h"
#include "home/GameShopLayer.h"
#include "home/RateDataMgr.h"
#include "home/RateLayer.h"
#include "myad/GameCenterPlatform.h"
#include "myad/PlatformDelegate.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using namespace engine::act;

namespace {

constexpr char kRecordAnimation[] = "anim/newbest_js.csb";
constexpr char kPlayPicture[] = "img/common/btn_play.png";
constexpr char kWellPicture[] = "img/gameOver/score_well.png";
constexpr char kReviewPicture[] = "lan_review.png";
constexpr char kCoinPicture[] = "img/common/enter_shop_jb0.png";

constexpr char kScoreTimer[] = "onScoreUpdate";
constexpr char kCoinTimer[] = "onCoinUpdate";

// Bounds the number of steps that the score takes, so a huge score does not count for minutes.
constexpr int kMaxScoreTicks = 40;
constexpr int kMaxFlyingCoins = 5;
constexpr float kBeforePop = 0.01f;
constexpr float kScoreWidth = 160;

const Vec2 kCupPlace{0, 116};

// A small score counts slowly enough to be seen counting.
float tickInterval(int score) {
    // The first limit above the score wins: 0 waits 0.3 s, 3 ticks each 0.1 s, and 40 or more
    // falls through to 0.03 s, where startScoreCount raises the step instead.
    constexpr std::pair<int, float> kBelow[] = {{1, 0.3f}, {5, 0.1f}, {10, 0.04f}, {20, 0.02f}, {40, 0.015f}};
    for (const auto& [limit, interval] : kBelow)
        if (score < limit)
            return interval;
    return 0.03f;
}

// A well with a slot in its middle, which shrinks a number as long as `score` to fit.
Node* addScoreWell(Node* panel, Vec2 position, int score) {
    panel->add(Sprite::create(kWellPicture), position);
    Node* slot = panel->add(Node::create(), position);
    // The label made here only measures the number. The scale sits on the slot and not on the
    // label, so a counting label keeps one size throughout and its own scale is free for popUp.
    slot->setScale(std::min(1.0f, kScoreWidth / createScoreLabel(score)->width()));
    return slot;
}

void popUpAfter(Node* button, float delay) {
    // Hidden as well as tiny, so the button neither shows nor takes a press that asks for
    // visibility before its time.
    button->setVisible(false);
    button->setScale(kBeforePop);
    button->run(sequence(wait(delay), act::show(), popUp()));
}

} // namespace

NewGameOverLayer::NewGameOverLayer() {
    pathPrefix_ = "img/gameOver/";
    // The pictures under img/gameOver belong to this dialog, so their sheet is loaded before any
    // view is built.
    AssetsMgr::getInstance()->toloadPlist(Sheet::GameOver);
    if (!GameData::getInstance()->getIsFirstOpen())
        ActivityConfigMgr::getInstance()->download();
}

void NewGameOverLayer::initView() {
    GameLayerData::getIntance()->cleanGameInfo();
    if (isNewRecord_)
        celebrateRecord();
    else
        initView2();
}

void NewGameOverLayer::onExit() {
    // The counting sound would outlast the dialog if it closed in the middle of the count.
    stopCountSound();
    BasicDialog::onExit();
}

void NewGameOverLayer::celebrateRecord() {
    throwConfetti(this, size().middle() + Vec2{0, 100}, 3);
    AssetsMgr::getInstance()->playEffect(Sound::Fanfare);
    AnimateCsb* celebration = add(AnimateCsb::create(kRecordAnimation), size().middle(), 2);
    // Without the animation nothing would call back, so the panel is built at once. Otherwise
    // initView2 runs when it ends, and until then panel_ is not set.
    if (!celebration)
        return initView2();
    celebration->setEndCallBack([this, celebration] {
        celebration->removeFromParent();
        initView2();
    });
    celebration->play(false);
}

void NewGameOverLayer::initView2() {
    // The panel comes first because all else hangs on it. addScores must precede startScoreCount,
    // which animates scoreLabel_. The play button may come last, since the coins that disable it
    // start 1.1 s later.
    panel_ = createFramedPanel(createRootBox(802), 18, "lan_gameover.png", 342);
    addCup();
    createShopBtn(panel_, 500);
    addScores();
    startScoreCount();
    showCoinsArriving();
    addButtons();
}

void NewGameOverLayer::addCup() {
    panel_->add(Sprite::create(path("bottom_settlement_score.png")), {0, 120});
    panel_->add(Sprite::create(path("cup_light.png")), kCupPlace)->run(spin(12));
    panel_->add(Sprite::create(path("cup.png")), kCupPlace);
    if (isNewRecord_)
        panel_->add(Sprite::create(path("cup_new.png")), {0, 84.5f});
}

void NewGameOverLayer::addScores() {
    const GameData* data = GameData::getInstance();
    panel_->add(Sprite::create("lan_best.png"), {-156, 154});
    addScoreWell(panel_, {-156, 96}, data->getBestScoreNum())
        ->addChild(createScoreLabel(data->getBestScoreNum()));
    panel_->add(Sprite::create("lan_score.png"), {156, 154});
    // Starts at 0, while its well is fitted to the final score, so the number does not outgrow the
    // well as it counts.
    scoreLabel_ = createScoreLabel(0);
    addScoreWell(panel_, {156, 96}, data->getCurScoreNum())->addChild(scoreLabel_);
}

void NewGameOverLayer::addButtons() {
    // The delays rise from 0.8 s for play to 1.7 s for home and 2 s for review, so the buttons
    // appear in turn.
    addPlayButton();
    addButton("img/common/btn_ranking.png", {-172, -260}, 1.1f, &NewGameOverLayer::onRankClicked);
    addButton("img/common/btn_rate.png", {0, -260}, 1.4f, &NewGameOverLayer::onRateClicked);
    addButton("img/common/btn_home.png", {172, -260}, 1.7f, &NewGameOverLayer::onHomeClick);
    addReviewButton();
}

MySprite* NewGameOverLayer::addButton(const char* picture, Vec2 position, float delay,
                                      void (NewGameOverLayer::*onClick)()) {
    MySprite* button = MySprite::createWithSpriteFrameName(
        picture, [this, onClick](Node*) { (this->*onClick)(); }, EClickEffect::Shrink);
    // A missing picture costs just this button; addPlayButton tests for the null.
    if (!button)
        return nullptr;
    settleOnPress(button);
    popUpAfter(button, delay);
    return panel_->add(button, position);
}

void NewGameOverLayer::addPlayButton() {
    playButton_ = addButton(kPlayPicture, {0, -111}, 0.8f, &NewGameOverLayer::onPlayClicked);
    if (!playButton_)
        return;
    addCentered(playButton_, "img/common/btn_icon_play.png");
    delayTodo(1.1f, [this] {
        kelbu::createSlashOnNode(playButton_, kPlayPicture, "img/common/flash.png", 0.6f, 0.01f, true, 2, 0);
    });
    // Runs beside the pop-up that addButton started at 0.8 s. The pulse waits until 2.1 s so that
    // the two do not both work on the scale.
    playButton_->run(sequence(wait(2.1f), call([](Node* button) { button->run(pulse()); })));
}

void NewGameOverLayer::addReviewButton() {
    // The picture is optional: with no such frame loaded there is no review button.
    if (!frames().find(kReviewPicture))
        return;
    Sprite* button = panel_->add(Sprite::create(kReviewPicture), {0, -428});
    popUpAfter(button, 2);

    TouchListener* hold = button->addTouchListener();
    hold->swallows = true;
    hold->began = [this, button](Touch& touch) {
        // The listener is live from the start, but the button stays hidden for 2 s, and a touch in
        // that time must not count.
        if (!button->isShown() || !button->containsWorldPoint(touch.location))
            return false;
        AssetsMgr::getInstance()->playClickEffect();
        // While the finger is down the whole dialog is hidden and the board behind it can be seen.
        // Returning true keeps the touch, so its end or cancel arrives below even though the
        // button is hidden by then.
        reviewing_ = true;
        setVisible(false);
        return true;
    };
    hold->ended = hold->cancelled = [this](Touch&) {
        // The dialog comes back only if this hold hid it. askForRatingIfDue clears the flag to
        // hand that task over, and a later release then changes nothing.
        if (std::exchange(reviewing_, false))
            setVisible(true);
    };
}

void NewGameOverLayer::startScoreCount() {
    const int score = GameData::getInstance()->getCurScoreNum();
    // Rounds score / 40 up, so that 40 ticks are enough: 40 steps by 1, 41 by 2, and 100 by 3,
    // which takes 34 ticks or about a second.
    scoreStep_ = score > kMaxScoreTicks ? (score - 1) / kMaxScoreTicks + 1 : 1;
    every(tickInterval(score), kScoreTimer, [this](float) { onScoreUpdate(); });
    countSound_ = AssetsMgr::getInstance()->playEffect(Sound::CountUp);
    scoreLabel_->setScale(kBeforePop);
    scoreLabel_->run(popUp());
}

void NewGameOverLayer::onScoreUpdate() {
    const int score = GameData::getInstance()->getCurScoreNum();
    // The last step is cut to the score: counting to 100 by 3, 99 is followed by 100 and not 102.
    // The saturating sum keeps a score near the limit of int from wrapping round.
    shownScore_ = std::min(saturatingAdd(shownScore_, scoreStep_), score);
    scoreLabel_->setText(std::to_string(shownScore_));
    if (shownScore_ < score)
        return;
    // With a score of 0 the first tick already ends the count.
    unschedule(kScoreTimer);
    delayTodo(0.05f, [this] { stopCountSound(); });
}

void NewGameOverLayer::stopCountSound() {
    // Zero stands for no sound. The handle is cleared as it is used, so the delayed stop and
    // onExit can both call this.
    if (countSound_ != 0)
        AssetsMgr::getInstance()->stopEffect(std::exchange(countSound_, 0));
}

void NewGameOverLayer::showCoinsArriving() {
    // The label is set at once to the balance without the reward, before the first coin takes off.
    showBalance();
    delayTodo(1.1f, [this] { doCoinFlyAni(kCupPlace, std::min(coinReward_, kMaxFlyingCoins)); });
}

void NewGameOverLayer::doCoinFlyAni(Vec2 from, int count) {
    // Without a reward there is nothing to wait for. Past this line coinReward_ is at least 1,
    // which the division below relies on.
    if (count <= 0)
        return askForRatingIfDue();
    const CoinFlight flight{.picture = kCoinPicture,
                            .from = from,
                            .to = coinIcon_ ? panel_->toLocal(coinIcon_->worldPosition()) : Vec2{0, 0},
                            .count = count,
                            .bend = {0, 200},
                            .spin = 365,
                            .onLanding = lightBurst(coinIcon_, 0)};
    if (!flyCoins(panel_, flight))
        return;
    setPlayEnabled(false);
    coinsArrived_ = 0;

    // The count lasts from the first landing to the last. A large reward is counted several coins a tick, so
    // that the label changes no more than once a frame.
    const float interval = 0.1f * (count - 1) / coinReward_;
    // For a reward of 50, five coins fly and the interval is 0.4 / 50 = 0.008 s. With a frame of
    // 1/60 s that makes three coins a tick, one tick each 0.024 s. A single coin gives an interval
    // of 0, which must not be divided by, so it counts one coin a tick.
    const int coinsPerTick = interval > 0 ? static_cast<int>(std::ceil(Stage::kFrameInterval / interval)) : 1;
    every(
        interval * coinsPerTick, kCoinTimer, [this, coinsPerTick](float) { onCoinUpdate(coinsPerTick); },
        0.6f);
}

void NewGameOverLayer::onCoinUpdate(int coins) {
    // The last tick may overshoot, so the sum is held to the reward: at three a tick, 48 of 50 is
    // followed by 50.
    coinsArrived_ = std::min(saturatingAdd(coinsArrived_, coins), coinReward_);
    showBalance();
    if (coinsArrived_ < coinReward_)
        return;
    unschedule(kCoinTimer);
    playAddCoinAnim();
    // Undoes the lock set in doCoinFlyAni, before a rating dialog can come up.
    setPlayEnabled(true);
    askForRatingIfDue();
}

// The wallet already holds the coins that are still on their way.
void NewGameOverLayer::showBalance() {
    // What has not landed is taken off again. With 120 in the wallet and a reward of 20, the label
    // starts at 100 and reaches 120 with the last coin.
    if (coinLabel_)
        coinLabel_->setText(
            splitSpecNumber(GameShopData::getInstance()->coinNumber() - (coinReward_ - coinsArrived_)));
}

void NewGameOverLayer::playAddCoinAnim() {
    if (!coinLabel_)
        return;
    BitmapLabel* gain = coinLabel_->add(BitmapLabel::create(font::coins, format("+%d", coinReward_)),
                                        coinLabel_->size().middle(), 100);
    gain->setOpacity(0);
    gain->run(riseAndFade());
}

void NewGameOverLayer::setPlayEnabled(bool enabled) {
    if (playButton_)
        playButton_->setEnabled(enabled);
}

void NewGameOverLayer::askForRatingIfDue() {
    GameData* data = GameData::getInstance();
    // Two tests must pass: the games played and the best score make a request due, and the rating
    // data must still allow one.
    if (!RateDataMgr::isDue(data->getGamePlayedTimes(), data->getBestScoreNum()) ||
        !RateDataMgr::getInstance()->shouldShow())
        return;
    // Noted before the dialog opens, so this request is on record however the player answers it.
    data->setShowRatePlayedTimes(data->getGamePlayedTimes());
    // From here on it is the dialog stack that brings this dialog back.
    reviewing_ = false;
    engine::create<RateLayer>()->show();
}

void NewGameOverLayer::onPlayClicked() {
    // Set before the notice goes out, so that whoever starts the new game finds the flag already
    // cleared.
    GameData::getInstance()->setIsReplay(false);
    notifications().post(notice::replay, this);
    close();
}

void NewGameOverLayer::onRankClicked() {
    // The connection may come after this dialog has closed, so the call captures nothing and
    // fetches what it needs when it runs.
    GameCenterPlatform::getInstance()->whenConnected([] {
        GameCenterPlatform* services = GameCenterPlatform::getInstance();
        const std::string& leaderboard = Settings::get().leaderboardId;
        // The best score is sent before the board opens, and not the score of this game.
        services->submitScore(leaderboard, GameData::getInstance()->getBestScoreNum());
        services->showLeaderboard(leaderboard);
    });
}

void NewGameOverLayer::onRateClicked() {
    sendEvent("rate_click");
    CPlatformDelegate::getInstance()->doRate(false);
}

void NewGameOverLayer::onHomeClick() {
    close();
    GameData* data = GameData::getInstance();
    // initViewByClassic starts afresh while this flag is set, so it must not carry over into the
    // next visit. The scores around a revive belong to the finished game and go with it.
    data->setIsGameOver(false);
    data->setReviveBeforeScore(0);
    data->setReviveLaterAddScore(0);
    SceneManager::getInstance()->replaceScene(eSceneType::Home, true);
}

void NewGameOverLayer::onOpenShop(Node* sender) {
    // Coins and shop button share this handler and differ by tag; another sender opens the shop
    // without an event. The dialog stays open beneath the shop, unlike the pause dialog, which
    // closes first.
    if (sender->tag() == kCoinBarTag)
        sendEvent("shop_entry_gameover_gold");
    else if (sender->tag() == kShopButtonTag)
        sendEvent("shop_entry_gameover_shop");
    engine::create<GameShopLayer>()->show();
}
