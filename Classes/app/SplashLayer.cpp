/*
 * Runs the start-up as a timed walk over one list of loads. initData() builds the list, initView()
 * draws the bar and starts the timer, and a tick that brings time loads one entry. The tick after
 * the last entry stops the timer, asks for a review if one is due and opens the next screen. The
 * tutorial flag in GameData decides both which pictures end the list and which screen follows, so
 * those two choices have to agree.
 */
#include "app/SplashLayer.h"

#include "activity/ActivityConfigMgr.h"
#include "app/GameData.h"
#include "app/SceneManager.h"
#include "app/StoreKeys.h"
#include "app/TitleWall.h"
#include "engine/core/Clock.h"
#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/ProgressNode.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/helper/Audio.h"
#include "framework/helper/Persisted.h"
#include "game/pieces/CellInfo.h"
#include "game/pieces/CellTypeMgr.h"
#include "home/LuckySpinMgr.h"
#include "home/RateDataMgr.h"
#include "myad/PlatformDelegate.h"
#include "myad/SendEventMgr.h"

using namespace engine;

namespace {

constexpr char kFirstOpenKey[] = "game_first_open";
constexpr char kLastOpenDayKey[] = "key_first_open_every_day";

constexpr char kLoadTimer[] = "update_load";
constexpr float kTickInterval = 1.0f / 30;
constexpr float kFirstTickDelay = 0.1f;
// The share of the bar given to the entries. The step to 100 is the sign to leave and is not
// drawn.
constexpr int kPercentWhenLoaded = 95;

// More than this many are needed: 10 games played ask for nothing, 11 do.
constexpr int kGamesBeforeReview = 10;
constexpr int kMaxReviewRequests = 3;

constexpr Sound kPreloadedSounds[] = {
    Sound::GameStart, Sound::Click,    Sound::Clear,    Sound::Place,     Sound::PieceBack, Sound::Deal,
    Sound::GameOver,  Sound::LevelUp,  Sound::Spare,    Sound::Good,      Sound::Great,     Sound::Perfect,
    Sound::Amazing,   Sound::CountUp,  Sound::Fanfare,  Sound::PropLight, Sound::BoxOpen,   Sound::Collect1,
    Sound::Collect2,  Sound::Collect3, Sound::Collect4, Sound::Collect5,  Sound::Collect6,  Sound::Coins,
};

ResList firstScreenAssets() {
    if (!GameData::getInstance()->getIsToturialGuided())
        return {Sheet::Game, Image::Board};
    if (LuckySpinMgr::getInstance()->hasFreeSpin())
        return {Sheet::Home, Sheet::Spin, Sheet::SpinReward, Image::SpinWheel};
    return {Sheet::Home};
}

ResList startUpList() {
    ResList list;
    // The steps run by number, from 0 to kLoadStepCount - 1, all of them before the first picture
    // or sound of this list.
    for (int step = 0; step < kLoadStepCount; ++step)
        list.push_back(LoadStep{step});
    list.push_back(Sheet::Common);
    for (const Sound sound : kPreloadedSounds)
        list.push_back(sound);
    for (const ResInfo entry : firstScreenAssets())
        list.push_back(entry);
    return list;
}

void reportOpening() {
    CPlatformDelegate* platform = CPlatformDelegate::getInstance();
    // The flag reads true until it is first written, so the event goes out once per store. The
    // tutorial check keeps it from players who are past the tutorial but never had the flag
    // written.
    if (!store().getBool(storekey::toturialGuided) && store().getBool(kFirstOpenKey, true)) {
        platform->doEventByName("game_first_open");
        store().setBool(kFirstOpenKey, false);
    }
    platform->doEventByName(platform->isNetworkConnected() ? "game_open_online" : "game_open_offline");
}

int takeCounter(const char* key) {
    const int count = storedCounter(key);
    store().setInt(key, 0);
    return count;
}

void closePowerCountersOnceADay() {
    const std::tm now = Clock::localNow();
    // Local year and zero-based day of the year: 1 February 2023 gives "2023-31".
    const std::string today = format("%d-%d", now.tm_year + 1900, now.tm_yday);
    if (store().getString(kLastOpenDayKey) == today)
        return;
    store().setString(kLastOpenDayKey, today);

    CPlatformDelegate* platform = CPlatformDelegate::getInstance();
    platform->doEventFormat("item_get_amount_spin_%d", takeCounter(storekey::todayRotateGetCount));
    platform->doEventFormat("item_get_amount_refresh_%d", takeCounter(storekey::todayRefreshGetCount));
    platform->doEventFormat("item_get_amount_bomb_%d", takeCounter(storekey::todayBombGetCount));
}

void askForReviewIfDue() {
    GameData* data = GameData::getInstance();
    if (data->getGamePlayedTimes() <= kGamesBeforeReview || data->getInAppReviewTimes() >= kMaxReviewRequests)
        return;
    // Counted before asking, so a request uses up one of the three whatever the player answers.
    data->addInAppReviewTimes(1);
    RateDataMgr::getInstance()->rate();
    CPlatformDelegate::getInstance()->doRate(true);
}

} // namespace

SplashLayer::SplashLayer() {
    Audio::getInstance()->setClickSound("audio/click.mp3");
}

SplashLayer::~SplashLayer() {
    // Leaves CellTypeMgr without a callback once the splash is gone; if there is no such manager,
    // nothing has to be cleared.
    if (auto* pieces = existingInstance<CellTypeMgr>())
        pieces->setLoadFinishCallback({});
}

void SplashLayer::initData() {
    // Comes before startUpList(), which asks this manager about a free spin to choose the first
    // screen's pictures.
    LuckySpinMgr::getInstance()->initialize();
    loadList_ = startUpList();
    CellInfo::getInstance();
    SendEventMgr::getInstance();
}

void SplashLayer::initView() {
    buildPicture();
    // A timer makes up for the ticks that a slow frame has missed with further calls in the same frame, which
    // are given no time. The splash lets those pass, so that a load that outlasts its tick holds back the
    // next one and the bar moves one entry a frame, never in jumps.
    every(
        kTickInterval, kLoadTimer,
        [this](float dt) {
            if (dt > 0)
                updateLoad();
        },
        kFirstTickDelay);
    reportOpening();
    closePowerCountersOnceADay();
}

void SplashLayer::buildPicture() {
    addTitleWall(this, height() / 2 + 263);
    Node* root = add(Node::create(), size().middle());

    const Vec2 barPosition(0, -272);
    auto* trough = NineSlice::createAround("img/loading/loading_strip_bottom.png", {28, 28, 4, 4});
    root->add(trough, barPosition)->setSize({580, 60});
    progressBar_ = ProgressNode::createBar(Sprite::create("img/loading/loading_strip.png"), {0, 1}, {1, 0});
    root->add(progressBar_, barPosition);
    root->add(Sprite::create("img/loading/loading.png"), {0, -356});
}

void SplashLayer::updateLoad() {
    if (nextEntry_ < loadList_.size()) {
        loadList_[nextEntry_++].load();
        // nextEntry_ already counts the entry just loaded: of 40 entries, the 20th gives 20 * 95 /
        // 40 = 47 and the last gives 95.
        updateProgress(static_cast<int>(nextEntry_ * kPercentWhenLoaded / loadList_.size()));
    } else {
        // Stopped first, because updateProgress(100) leaves the splash and must not run a second
        // time.
        unschedule(kLoadTimer);
        updateProgress(100);
    }
}

void SplashLayer::updateProgress(int percent) {
    if (percent < 100)
        return progressBar_->setPercent(static_cast<float>(percent));
    askForReviewIfDue();
    CPlatformDelegate::getInstance()->doEventFormat("open_at_%02ld", long{Clock::localNow().tm_hour});
    enterNextScene();
}

void SplashLayer::enterNextScene() {
    // replaceScene() clears the scene, this splash included, so it has to be the last step on both
    // paths.
    if (!GameData::getInstance()->getIsToturialGuided())
        return SceneManager::getInstance()->replaceScene(eSceneType::Game, false);
    // Set up before home is built; a new player goes into the game without this call.
    ActivityConfigMgr::getInstance()->init();
    SceneManager::getInstance()->replaceScene(eSceneType::Home, false);
}
