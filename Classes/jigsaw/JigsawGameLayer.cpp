/*
 * Runs one level on screen, from the slide of its widgets into place to the result or the way back
 * to the map. The piece manager is registered first, and the board, the tray and the pieces are
 * built on it; after that, notifications and clicks drive the play. A phase decides what still
 * counts: button clicks and the end of a level are heeded only while playing. A solved level is
 * recorded at once, and the sweep, the advert and the result follow, each started by the one
 * before.
 */
#include "jigsaw/JigsawGameLayer.h"

#include "app/GameData.h"
#include "app/GameShopData.h"
#include "app/LayerMgr.h"
#include "app/SceneManager.h"
#include "app/ZOrder.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Button.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/ui/CoinFlight.h"
#include "framework/ui/LabelAtlasEx.h"
#include "framework/ui/Motions.h"
#include "game/dialogs/QuitLayer.h"
#include "home/WatchAdmobLayer.h"
#include "jigsaw/JigsawCell.h"
#include "jigsaw/JigsawChapterBar.h"
#include "jigsaw/JigsawEvent.h"
#include "jigsaw/JigsawGameBoard.h"
#include "jigsaw/JigsawGameData.h"
#include "jigsaw/JigsawGameOver.h"
#include "jigsaw/JigsawTouchBoard.h"
#include "myad/Ads.h"
#include "myad/AdsDelegate.h"
#include "myad/PlatformDelegate.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr char kTouchTimer[] = "_touch_enabled_";
constexpr int kResultZ = 1001;
constexpr float kScrollBarWidth = 500;
constexpr float kTrayHeight = 200;
// Far enough to be off the screen.
constexpr float kAway = 300;
constexpr float kIntroTime = 0.75f;
constexpr float kSweepTime = 1;
constexpr float kOutroTime = 0.55f;

void slideBy(Node* node, float duration, Vec2 offset) {
    node->run(eased(Ease::BackOut, moveBy(duration, offset)));
}

// The node must be at rest when this is called: it is put aside and then moved back by the same
// offset, so it ends where it was found.
void slideInFrom(Node* node, Vec2 offset) {
    node->setPosition(node->position() + offset);
    slideBy(node, kIntroTime, -offset);
}

// The number strip has no minus sign.
int shownCoins() {
    return std::max(0, GameShopData::getInstance()->coinNumber());
}

} // namespace

JigsawGameLayer::JigsawGameLayer() : data_(JigsawGameData::getInstance()) {
    keyboardEnabled_ = true;
}

void JigsawGameLayer::initData() {
    loadAds();
    manager_.initBlockData();
    // Must come before initView, whose board and pieces need the manager. The level number and the
    // tutorial flag are kept here too, because recording a solved level moves the current one on.
    data_->setBlockManger(&manager_);
    level_ = data_->getCurLevel();
    isToturial_ = data_->getIsToturial();

    observe(JigsawEvent::GAME_OVER, &JigsawGameLayer::onGameOver);
    observe(JigsawEvent::UPDATE_CELLS, &JigsawGameLayer::onUpdateCells);
    observe(notice::toturialSkip, &JigsawGameLayer::onToturialSkip);
    observe(notice::updateCoin, &JigsawGameLayer::onCoinUpdated);
    observe(notice::updateHomeClaimCoin, &JigsawGameLayer::onCoinUpdated);
}

void JigsawGameLayer::onExit() {
    // Another level's screen may have registered its own manager by now, and that one must stay.
    if (data_->getBlockManger() == &manager_)
        data_->setBlockManger(nullptr);
    allowTouches();
    BasicLayer::onExit();
}

void JigsawGameLayer::loadAds() {
    if (!CPlatformDelegate::getInstance()->isNetworkConnected())
        return;
    const CAdsDelegate* bridge = CAdsDelegate::getInstance();
    const bool showsAds = !GameData::getInstance()->getIsNoAdsPurchased();
    std::vector<ads::Kind> wanted;
    if (showsAds && !bridge->isBannerAdLoaded())
        wanted.push_back(ads::Kind::Banner);
    if (showsAds && !bridge->isInterstitialAdLoaded())
        wanted.push_back(ads::Kind::Interstitial);
    if (!bridge->isRewardedAdLoaded())
        wanted.push_back(ads::Kind::Rewarded);
    ads::requestInTurn(this, wanted);
}

void JigsawGameLayer::initView() {
    if (data_->getJigsawInfo())
        initWithAssetsId(SceneFile::JigsawGame, true);
    if (!rootNode_) {
        // Without a current level there is nothing to build. The phase makes onBtnClicked and
        // onGameOver ignore what still comes, and the change of scene is left to a delayed call
        // instead of taking place inside this one.
        phase_ = Phase::Leaving;
        delayTodo(0, [] { SceneManager::getInstance()->replaceScene(eSceneType::JigsawMap, true); });
        return;
    }
    findWidgets();
    updateItemNum();
    if (isToturial_ && level_ < kFreeHintsLesson)
        lockHintButton();

    coinLabel_ = gold_->add(createScoreLabel(shownCoins()), {78, 29});
    coinLabel_->setName("text");
    coinLabel_->setSpace(-4);

    showChapter();
    createBoardAndTray();
    avoidNotch();

    AssetsMgr::getInstance()->playEffect(Sound::GameStart, false);
    tray_->gameStart();
    gameStart();
}

void JigsawGameLayer::findWidgets() {
    top_ = viewNode("top");
    gold_ = viewNode("top/gold");
    progress_ = viewNode("top/progress");
    boardHolder_ = viewNode("game_board");
    trayHolder_ = viewNode("touch_board");
    retryButton_ = viewNode("button/resume");
    hintButton_ = viewNode<Button>("button/tips");
    hintPrice_ = viewNode("button/tips/coin");
    hintItems_ = viewNode("button/tips/item");
}

LabelAtlasEx* JigsawGameLayer::createScoreLabel(int value, const char* folder) {
    LabelAtlasEx* label =
        LabelAtlasEx::create(std::to_string(value), format("img/%s/scorefont.png", folder), 27, 38, '.');
    label->setScale(0.6f);
    return label;
}

void JigsawGameLayer::showChapter() {
    constexpr int kLevels = JigsawGameData::kLevelsPerChapter;
    // Whole division finds the chapter: level 7 gives 6 / 4 = 1, so the marks are those of levels
    // 5 to 8.
    const int first = (level_ - 1) / kLevels * kLevels + 1;
    for (int i = 0; i < kLevels; ++i) {
        Node* mark = progress_->getChildByTag(JigsawChapterBar::kFirstMarkTag + i);
        // The picture level's mark is a jigsaw piece, whose knobs push its body off the middle.
        const Vec2 shift = i == kLevels - 1 ? Vec2{-3, -3} : Vec2{};
        mark->add(createScoreLabel(first + i), mark->size().middle() + shift);
        mark->setVisible(data_->getRecordLevel() >= first + i);
        // The last mark reached sets the length: with a record of 6 in the chapter from 5 to 8,
        // the second mark leaves it at 82.
        if (mark->isVisible())
            progress_->find("bar")->setSize({i * JigsawChapterBar::kMarkDistance, JigsawChapterBar::kHeight});
        if (first + i != level_)
            continue;
        Node* halo = mark->getChildByTag(0);
        halo->setVisible(true);
        halo->run(glow(1, 50));
        Node* sparks = progress_->find("particle");
        sparks->setX(mark->x());
        sparks->setVisible(true);
    }
}

void JigsawGameLayer::createBoardAndTray() {
    board_ = boardHolder_->add(engine::create<JigsawGameBoard>(), boardHolder_->size().middle());
    board_->setTag(level_);

    tray_ = engine::create<JigsawTouchBoard>();
    tray_->setBarNode(trayHolder_->find("progress/bar"), kScrollBarWidth);
    tray_->setSize({visibleSize().width, kTrayHeight});
    trayHolder_->addChild(tray_);

    for (int index = 0; index < manager_.getBlockCount(); ++index) {
        auto* cell = engine::create<JigsawCell>();
        cell->initBlock(&manager_, index);
        tray_->addCellNode(cell);
        cells_[cell->getCellId()] = cell;
    }
}

void JigsawGameLayer::avoidNotch() {
    const float notch = CPlatformDelegate::getInstance()->getPhoneSafeHeight();
    for (Node* bar : {top_, viewNode("bg_title")})
        bar->setY(bar->y() - notch);
    // Half of the notch shares the lost height between the space above the board and the space
    // below it: a notch of 80 lowers the bars by 80 and the board by 40.
    boardHolder_->setY(boardHolder_->y() - notch / 2);
}

// The notification's object makes the difference: without one it blocks touches, and with one, as
// allowTouches posts it, it lets them through.
void JigsawGameLayer::blockTouches() {
    notifications().post(JigsawEvent::TOUCH_ENABLED);
}

void JigsawGameLayer::allowTouches() {
    notifications().post(JigsawEvent::TOUCH_ENABLED, this);
}

// All waits share one timer name, so a new wait replaces the one that runs and the earlier `then`
// is not called: on the way back to the map, a pending unLockTouch must not start the tutorial.
// Nothing here ends the block; that is left to `then` or to onExit.
void JigsawGameLayer::blockTouchesFor(float seconds, std::function<void()> then) {
    blockTouches();
    unschedule(kTouchTimer);
    after(seconds, kTouchTimer, std::move(then));
}

// Ending a touch this way makes no drop, so the board would keep its ghost and its drop place;
// they are cleared separately.
void JigsawGameLayer::dropHeldPiece() {
    for (const auto& [id, cell] : cells_)
        cell->setIsTouch(false);
    board_->clearTips();
}

void JigsawGameLayer::gameStart() {
    toturialStep_ = 0;
    board_->setScale(1.1f);
    board_->run(scaleTo(0.3f, 1));
    slideInFrom(top_, {0, kAway});
    slideInFrom(hintButton_, {kAway, 0});
    slideInFrom(retryButton_, {-kAway, 0});
    blockTouchesFor(kIntroTime, [this] { unLockTouch(); });
}

void JigsawGameLayer::unLockTouch() {
    allowTouches();
    doNextonToturial();
}

void JigsawGameLayer::onBtnClicked(Node* sender) {
    // A press that began before touches were blocked still ends in a click.
    if (phase_ != Phase::Playing)
        return;
    if (isToturial_ && level_ == kHintLesson)
        reportHintLesson(sender->tag());
    switch (sender->tag()) {
    case kRetryTag:
        sendEvent("jigsawScene_retryBtn_click");
        gameStart();
        notifications().post(JigsawEvent::GAME_RESUME);
        break;
    case kHintTag: onHintClicked(); break;
    case kBackTag: doBackHome(); break;
    case kCoinTag: showCoinGift(); break;
    }
}

void JigsawGameLayer::onKeyReleased(Key key) {
    BasicLayer::onKeyReleased(key);
    if (key != Key::Back || LayerMgr::getInstance()->back())
        return;
    // A held piece is drawn over everything, and would be over the dialog too.
    if (phase_ == Phase::Playing)
        dropHeldPiece();
    QuitLayer::create()->show();
}

void JigsawGameLayer::slideButtonsOut(float duration) {
    slideBy(retryButton_, duration, {-kAway, 0});
    slideBy(hintButton_, duration, {kAway, 0});
}

void JigsawGameLayer::doBackHome() {
    // Set before the slides begin, so that a second click or an emptied tray changes nothing on
    // the way out.
    phase_ = Phase::Leaving;
    slideBy(top_, kOutroTime, {0, kAway});
    slideButtonsOut(kOutroTime);
    slideBy(trayHolder_, kOutroTime, {720, 0});
    if (isToturial_)
        hideFreeLabel();
    blockTouchesFor(kOutroTime, [this] {
        allowTouches();
        SceneManager::getInstance()->replaceScene(eSceneType::JigsawMap, true);
    });
}

void JigsawGameLayer::onGameOver() {
    if (phase_ != Phase::Playing)
        return;
    // The tutorial ends once the tray is empty, even when a piece lies wrong and the level goes
    // on.
    if (isToturial_) {
        // Once recorded, the current level is the next one, and its tutorial is not this one's.
        if (!recorded_)
            data_->setToturialFinish();
        hideFreeLabel();
    }
    if (!isRightSoFar())
        return;
    phase_ = Phase::Solved;
    recordSolved();
    dropHeldPiece();
    // True makes a piece refuse touches, whatever the setter's name suggests.
    for (const auto& [id, cell] : cells_)
        cell->setEnabled(true);
    board_->doLightSweepAnim(kSweepTime);
    blockTouchesFor(kSweepTime, [this] { willShowOver(); });
}

bool JigsawGameLayer::isRightSoFar() const {
    // A grid level accepts any filling. On a picture level, 0 also comes back for a board with
    // holes, so onGameOver relies on the tray being empty as well.
    return manager_.isGridLevel() || board_->checkErrorCellId() == 0;
}

// In the frame that decides it, and once: the sweep, the advert and the result that show it come after.
void JigsawGameLayer::recordSolved() {
    // The exchange sets the flag and returns its old value, so a second call leaves here and the
    // level is not recorded twice.
    if (std::exchange(recorded_, true))
        return;
    if (isToturial_)
        data_->setToturialFinish();
    JigsawGameOver::recordSolvedLevel();
}

void JigsawGameLayer::willShowOver() {
    ads::showFullScreenThen(this, [this] { showGameOver(); }, {.paced = false});
}

void JigsawGameLayer::showGameOver() {
    auto* result = engine::create<JigsawGameOver>();
    result->setIsToturial(isToturial_);
    result->setGameBoard(board_);
    // Both gold_ and progress_ were found under top_, which is hidden below, so the result gets
    // them before that.
    result->setGoldNode(gold_);
    result->setProgress(progress_);
    addChild(result, kResultZ);
    result->runAnim();

    for (Node* node : {gold_->find("btn_add"), top_, trayHolder_})
        node->setVisible(false);
    slideButtonsOut(0.5f);
    // The board has left for the result screen, and its panel would stay behind empty.
    boardHolder_->find("panel")->run(fadeOut(0.3f));
}

void JigsawGameLayer::showCoinGift() {
    engine::create<WatchAdmobLayer>()->show();
}

void JigsawGameLayer::onCoinUpdated() {
    // Coin updates are observed from initData on, before findWidgets has run, and a screen that
    // could not be built never finds this node.
    if (!gold_)
        return;
    const Node* icon = gold_->find("icon");
    const Vec2 target = toLocal(icon->worldPosition());
    flyCoins(this, {.picture = icon->pictureName(),
                    .from = size().middle(),
                    .to = target,
                    .onLanding = lightBurst(this, target, zorder::flight)});
    // The count is read when the delay ends, not now, so a change within those 0.6 seconds is
    // included.
    delayTodo(0.6f, [this] { coinLabel_->runTo(1.5f, shownCoins()); });
}
