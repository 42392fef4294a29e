/*
 * Keeps the shop's table, the coin balance and the purchases left for each entry. Entries are read
 * from JSON into table_, and initData then joins them with the counts in the store to fill
 * limits_, so the table has to be loaded first. Queries copy entries out of the table, so a
 * caller's changes to them do not reach it. Purchases are counted in limits_ and in the store
 * together.
 */
#include "app/GameShopData.h"

#include "engine/core/Clock.h"
#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/helper/Json.h"

#include <algorithm>
#include <iterator>

using namespace engine;

namespace {

// The local date is part of the key, so a new day finds nothing stored and starts again from the
// entry's daily limit, with no reset step. tm_year counts from 1900 and tm_mon from 0, hence the
// two additions: month 0 is written as 01.
std::string todaysLimitKey(int id) {
    const std::tm today = Clock::localNow();
    return format("daylimit_%02d-%02d-%02d-%d", today.tm_year + 1900, today.tm_mon + 1, today.tm_mday, id);
}

std::string totalLimitKey(int id) {
    return format("totallimit_%d", id);
}

ShopItemInfo readEntry(const Json& json) {
    // Designated initializers must keep the order in which ShopItemInfo declares its fields. A
    // number that names no enumerator is kept as it is, and such an entry simply matches no tab or
    // card.
    ShopItemInfo entry{
        .ID = json["ID"].asInt(),
        .tab = ShopTab{json["shoptype"].asInt()},
        .coinReward = json["goldreward"].asInt(),
        .price = json["expend"].asInt(),
        .currency = ShopCurrency{json["expendtype"].asInt()},
        .card = ShopCard{json["gifttype"].asInt()},
        .dailyLimit = json["dailylimit"].asInt(),
        .totalLimit = json["totallimit"].asInt(),
        .firstIcon = json["icon1"].asString(),
        .secondIcon = json["icon3"].asString(),
        .discount = json["discount"].asInt(),
        .offered = json["switch"].asInt() == 1,
    };
    // Each member names a slot of powerRewards, and its partner holds the count: daoju1 = 0 with
    // daoju1reward = 3 sets powerRewards[0] to 3. A missing member reads as -1 and is skipped, as
    // is a slot outside the array or a count that is no integer. Should two members name one slot,
    // the later wins.
    for (const std::string member : {"daoju1", "daoju2", "daoju3"}) {
        const int item = json[member].asInt(-1);
        const Json count = json[member + "reward"];
        if (item >= 0 && item < std::ssize(entry.powerRewards) && count.isInt())
            entry.powerRewards[item] = count.asInt();
    }
    return entry;
}

std::vector<ShopItemInfo> onOffer(const std::vector<ShopItemInfo>& table, auto matches) {
    std::vector<ShopItemInfo> entries;
    std::ranges::copy_if(table, std::back_inserter(entries),
                         [&](const ShopItemInfo& entry) { return entry.offered && matches(entry); });
    return entries;
}

} // namespace

GameShopData* GameShopData::getInstance() {
    return instance<GameShopData>();
}

void GameShopData::init(const std::string& path) {
    // Cleared here because the loaders append; a second init would otherwise list each entry
    // twice.
    table_.clear();
    initWithFile(path);
    initData();
}

void GameShopData::initWithFile(const std::string& path) {
    initWithData(files().readText(path));
}

void GameShopData::initWithData(const std::string& json) {
    for (const Json& element : Json::parse(json)["shop"].elements())
        if (element.isObject())
            table_.push_back(readEntry(element));
}

void GameShopData::initData() {
    coinNumber_.read(0);
    // The table's limits serve only as fallbacks, so a count already stored for an entry wins over
    // a limit changed in the table.
    limits_.clear();
    for (const ShopItemInfo& entry : table_)
        limits_[entry.ID] = {.today = store().getInt(todaysLimitKey(entry.ID), entry.dailyLimit),
                             .total = store().getInt(totalLimitKey(entry.ID), entry.totalLimit)};
}

int GameShopData::addCoinNumber(int coins) {
    coinNumber_.add(coins);
    return coinNumber();
}

bool GameShopData::hasDebt() const {
    // Reads the store directly, because loading the balance turns a negative one into zero. With
    // 30 coins, adding -50 stores -20; after the next load the balance reads 0, yet this still
    // finds the debt.
    return store().getInt(kCoinKey) < 0;
}

std::vector<ShopItemInfo> GameShopData::getShopCoinVec() const {
    return onOffer(table_, [](const ShopItemInfo& entry) { return entry.tab == ShopTab::Coins; });
}

std::vector<ShopItemInfo> GameShopData::getShopItemVec() const {
    return onOffer(table_, [](const ShopItemInfo& entry) { return entry.tab == ShopTab::Items; });
}

std::vector<ShopItemInfo> GameShopData::getShopItemByPackType(ShopCard card) const {
    return onOffer(table_, [card](const ShopItemInfo& entry) { return entry.card == card; });
}

ShopItemInfo GameShopData::getShopItemByID(int id) const {
    const auto found = std::ranges::find(table_, id, &ShopItemInfo::ID);
    return found != table_.end() ? *found : ShopItemInfo{};
}

int GameShopData::getLimit(ShopLimit kind, int id) const {
    const auto found = limits_.find(id);
    if (found == limits_.end())
        return 0;
    return kind == ShopLimit::Daily ? found->second.today : found->second.total;
}

void GameShopData::setLimit(ShopLimit kind, int id, int count) {
    const auto found = limits_.find(id);
    if (count < 0 || found == limits_.end())
        return;
    if (kind == ShopLimit::Daily) {
        found->second.today = count;
        store().setInt(todaysLimitKey(id), count);
    } else {
        found->second.total = count;
        store().setInt(totalLimitKey(id), count);
    }
}

void GameShopData::countPurchase(int id) {
    for (const ShopLimit kind : {ShopLimit::Daily, ShopLimit::Total})
        if (const int left = getLimit(kind, id); left > 0)
            setLimit(kind, id, left - 1);
}
