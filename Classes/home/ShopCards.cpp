/*
 * Builds a shop card as a node tree for one table entry and finds its parts again later.
 * createItemPack turns away entries it does not know, makes the plate, and hands the card to one
 * of two fillers, which put in the pictures, the numbers and the button that takes the buy
 * callback. The names given to nodes on the way are the only link to showLimits, coinsOn and
 * powerOn, so the builders and the lookups have to agree on them. Nothing is remembered here:
 * limits are read from GameShopData at each call.
 */
#include "home/ShopCards.h"

#include "app/GameShopData.h"
#include "engine/core/Log.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/SystemLabel.h"
#include "framework/ui/Fonts.h"

#include <algorithm>

using namespace engine;

namespace shopcard {

namespace {

constexpr char kAmountFont[] = "atlas/shop_num_1.fnt";
constexpr char kRowFont[] = "atlas/shop_num_2.fnt";
constexpr char kDiscountFont[] = "atlas/sz.fnt";
constexpr char kPriceFont[] = "atlas/1.fnt";

constexpr char kCoinsName[] = "coinIcon";
constexpr char kButtonName[] = "btn_buy";
constexpr char kWatchedName[] = "watched";

// By RewardItem.
constexpr const char* kSmallPowers[] = {"", "UI_shop_dj3.png", "UI_shop_dj2.png", "UI_shop_dj1.png"};
// Looked up with the number of the power, 0 to 3, without a range check. A power added to kPowers
// needs a picture in both tables, or the index runs past their end.
constexpr const char* kLargePowers[] = {"", "UI_shop_dj3_3.png", "UI_shop_dj1_1.png", "UI_shop_dj1_2.png"};

constexpr float kButtonX = 536;
constexpr float kRowSpacing = 70;

// powerOn joins this name and pictureName into one path, so the node with this name must be the
// parent of the one with the other.
std::string frameName(RewardItem power) {
    return format("itemSpr%d", static_cast<int>(power));
}

std::string pictureName(RewardItem power) {
    return format("item%d", static_cast<int>(power));
}

Sprite* addPicture(Node* parent, const std::string& name, Vec2 position) {
    return parent->add(Sprite::create("img/shop/" + name), position);
}

// A label that cannot be made comes back as null, so callers that go on to name or scale it test
// the result first.
BitmapLabel* addNumber(Node* parent, const char* font, const std::string& text, Vec2 position,
                       float spacing = 0) {
    BitmapLabel* label = parent->add(BitmapLabel::create(font, text), position);
    if (label)
        label->setSpacing(spacing);
    return label;
}

// The callback is moved into the button. When no button can be made the card stands without one,
// and showLimits then finds nothing to turn grey.
MySprite* addButton(Node* card, int id, float y, MySprite::Callback onBuy) {
    auto* button = MySprite::createWithSpriteFrameName("img/shop/UI_shop_anniu2.png", std::move(onBuy),
                                                       EClickEffect::Shrink);
    if (!button)
        return nullptr;
    button->setName(kButtonName);
    button->setTag(id);
    button->setDisFrame("img/shop/UI_shop_btn_off.png");
    return card->add(button, {kButtonX, y});
}

// The picture and the figure are children of the badge, not of the card, so they tilt with it. The
// doubled percent sign prints one: a discount of 30 reads "30%".
void addDiscountBadge(Node* card, const ShopItemInfo& entry) {
    Sprite* badge = addPicture(card, entry.secondIcon, {69, 132});
    badge->setRotation(-20);
    addPicture(badge, "UI_shop_off.png", {55, 37});
    if (Node* figure = addNumber(badge, kDiscountFont, format("%d%%", entry.discount), {50, 66}, -3))
        figure->setName("disCount");
}

void addCoinAmount(Node* card, int coins) {
    Sprite* plate = addPicture(card, "UI_shop_di4.png", {140, 43});
    if (Node* amount =
            addNumber(plate, kAmountFont, format("*%d", coins), plate->size().middle() + Vec2{10, 0}))
        amount->setScale(0.75f);
}

void addPowerRows(Node* card, const ShopItemInfo& entry) {
    // Counts with the same threshold as the loop below, since the starting height depends on how
    // many rows will be drawn.
    const auto rows = std::ranges::count_if(entry.powerRewards, [](int count) { return count >= 1; });
    // Keeps the column centred on 95 whatever the number of rows: three stand at 165, 95 and 25,
    // two at 130 and 60, a single one at 95.
    float y = kRowSpacing / 2 * static_cast<float>(rows) + 60;
    for (const RewardItem power : kPowers) {
        if (entry.reward(power) < 1)
            continue;
        Sprite* row = addPicture(card, "UI_shop_xz2.png", {326, y});
        row->setName(frameName(power));
        addPicture(row, kSmallPowers[static_cast<int>(power)], {28, 27.5f})->setName(pictureName(power));
        addNumber(row, kRowFont, format("*%d", entry.reward(power)), {82, 27}, -4);
        y -= kRowSpacing;
    }
}

// The text starts empty; showLimits finds the label by its name and writes the count.
void addWatchedCount(Node* card) {
    const TextStyle style{.font = font::system,
                          .fontSize = 28,
                          .color = {253, 252, 2},
                          .outlineWidth = 3,
                          .outlineColor = {107, 40, 12}};
    card->add(SystemLabel::create("", style), {kButtonX, 39})->setName(kWatchedName);
}

void fillCoinPack(Node* card, const ShopItemInfo& entry, MySprite::Callback onBuy) {
    addPicture(card, entry.firstIcon, {138, 95})->setName(kCoinsName);
    if (entry.discount > 0)
        addDiscountBadge(card, entry);
    addCoinAmount(card, entry.coinReward);
    addPowerRows(card, entry);
    if (MySprite* button = addButton(card, entry.ID, 102, std::move(onBuy))) {
        addPicture(button, "UI_shop_anniu2_ad.png", {59, 43.7f});
        addPicture(button, "UI_shop_anniu2_free.png", {146.5f, 43.7f});
    }
    addWatchedCount(card);
    // Has to come last, because it looks up the label and the button by name and skips whichever
    // is not on the card yet.
    showLimits(*card, entry);
}

// Goes by the order of kPowers, so an entry with several powers shows just the first. One with
// none falls back to Rotate, which still gives the caller a valid picture index.
RewardItem firstPowerOf(const ShopItemInfo& entry) {
    for (const RewardItem power : kPowers)
        if (entry.reward(power) >= 1)
            return power;
    return RewardItem::Rotate;
}

void fillPowerCard(Node* card, const ShopItemInfo& entry, MySprite::Callback onBuy) {
    const RewardItem power = firstPowerOf(entry);
    // Only a reward of 2 or more gets this picture, put in ahead of the frame at the same
    // position.
    if (entry.reward(power) > 1)
        addPicture(card, "bundle.png", {126, 95.4f});
    Sprite* frame = addPicture(card, "UI_shop_di5.png", {126, 95.4f});
    frame->setName(frameName(power));
    addPicture(frame, kLargePowers[static_cast<int>(power)], {62, 64})->setName(pictureName(power));
    addNumber(card, kAmountFont, format("*%d", entry.reward(power)), {290, 92});
    card->add(Sprite::create(format("lan_shop_power_%d.png", static_cast<int>(power))), {290, 42});
    if (MySprite* button = addButton(card, entry.ID, 92, std::move(onBuy))) {
        button->add(Sprite::create(kCoinPicture), {47.7f, 43});
        addNumber(button, kPriceFont, std::to_string(entry.price), {138, 45}, -4);
    }
}

bool isKnown(const ShopItemInfo& entry) {
    return (entry.card == ShopCard::CoinPack || entry.card == ShopCard::Power) &&
           (entry.currency == ShopCurrency::Coins || entry.currency == ShopCurrency::Video);
}

} // namespace

// The layout follows entry.card alone; the currency only decides whether there is a card at all.
// The test comes before any node is made, so a refusal leaves nothing behind.
Node* createItemPack(const ShopItemInfo& entry, MySprite::Callback onBuy) {
    if (!isKnown(entry))
        return nullptr;
    Node* card = Node::create();
    card->setName(format("card_%d", entry.ID));
    card->setSize(kSize);
    card->setAnchor({0.5f, 1});
    addPicture(card, "UI_shop_di2.png", {350, 87.4f});
    if (entry.card == ShopCard::CoinPack)
        fillCoinPack(card, entry, std::move(onBuy));
    else
        fillPowerCard(card, entry, std::move(onBuy));
    return card;
}

// The store holds what is left, not what is used: with a daily limit of 5 and 3 left, the result
// is 2.
int boughtToday(const ShopItemInfo& entry) {
    return entry.dailyLimit - GameShopData::getInstance()->getLimit(ShopLimit::Daily, entry.ID);
}

// Works on both layouts, as a part that the card does not have is passed over: a power card has no
// count, only a button.
void showLimits(Node& card, const ShopItemInfo& entry) {
    if (auto* watched = card.find<Label>(kWatchedName))
        watched->setText(format("%d/%d", boughtToday(entry), entry.dailyLimit));

    const GameShopData& shop = *GameShopData::getInstance();
    auto* button = card.find<MySprite>(kButtonName);
    // One exhausted limit is enough: 10 left in total and 0 left today still turns the button off.
    if (button &&
        (shop.getLimit(ShopLimit::Total, entry.ID) == 0 || shop.getLimit(ShopLimit::Daily, entry.ID) == 0))
        button->setEnabledAndGray(false);
}

Node* coinsOn(const Node& card) {
    return card.find(kCoinsName);
}

Sprite* powerOn(const Node& card, RewardItem power) {
    return card.find<Sprite>(frameName(power) + "/" + pictureName(power));
}

} // namespace shopcard
