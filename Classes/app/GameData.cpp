/*
 * Loads the player's properties from the store when the run starts, and keeps further whole
 * numbers as encoded text under keys that callers choose. The two halves are independent: initData
 * fills the fields that the getters return, while the save and load calls go to the store each
 * time.
 */
#include "app/GameData.h"

#include "engine/core/Clock.h"
#include "engine/core/Instance.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/helper/Base64.h"
#include "framework/helper/TextUtils.h"
#include "myad/AdsDelegate.h"

using namespace engine;

namespace {

// What a player starts with when the store has no count yet; a stored count takes their place.
constexpr int kFirstRotates = 3;
constexpr int kFirstBombs = 1;
constexpr int kFirstRefreshes = 3;

float bannerHeightInPoints() {
    const View* view = stage().view();
    if (!view)
        return 0;
    const float pixels = CAdsDelegate::getInstance()->getBannerHeight();
    // Scales from frame pixels to design units by the ratio of widths: a banner of 90 pixels on a
    // frame 1080 wide, with 720 units visible, gives 60.
    return pixels * view->visibleSize().width / view->frameSize().width;
}

} // namespace

GameData* GameData::getInstance() {
    return instance<GameData>([](GameData& data) { data.initData(); });
}

void GameData::initData() {
    readIsNoAdsPurchased(false);
    readBestScoreNum(0);
    readDeviceShake(false);
    readGamePlayedTimes(0);
    readRotateNum(kFirstRotates);
    readBombNum(kFirstBombs);
    readRefreshNum(kFirstRefreshes);
    readShowRatePlayedTimes(0);
    readAllReviveTimes(0);
    readStarNum(0);
    readIsToturialGuided(false);
    readSendPoint10000(false);
    readReviveBeforeScore(0);
    readReviveLaterAddScore(0);
    readUseReviveTimes(0);
    readCurGameUsedTime(0);
    readIsFirstRate(true);
    readInAppReviewTimes(0);
    readUsedPowerBoxId(0);

    // Must follow the read of the tutorial flag. It is taken once, so completing the tutorial
    // later in the run does not change it.
    isFirstOpen_ = !getIsToturialGuided();
    bannerHeight_ = bannerHeightInPoints();
}

void GameData::setShowFullAdmobTime() {
    showFullAdmobTime_ = Clock::now();
}

void GameData::saveDataByKeyValue(const std::string& key, int value) {
    const std::string digits = std::to_string(value);
    store().setString(key, veskSaveData(digits.data(), static_cast<unsigned>(digits.size())));
}

int GameData::loadIntDataByKey(const std::string& key, int fallback) const {
    // The key is tested first, so the fallback is returned as it is and never goes through the
    // decoder.
    return store().contains(key) ? toInt(loadStringDataByKey(key, "")) : fallback;
}

std::string GameData::loadStringDataByKey(const std::string& key, const std::string& fallback) const {
    return veskParseData(store().getString(key, fallback));
}

std::vector<std::string> GameData::split(const std::string& text, const std::string& delimiter) {
    // The leading colons pick the free function; without them the member would call itself without
    // end.
    return ::split(text, delimiter);
}
