/*
 * Shows any month with one set of 31 day cells, which are created once and then moved. updateView
 * must follow each change of month: it places the cells, hides those past the month's end and
 * takes the state of the others from DailyChallengeMgr. A click writes the selection into the
 * shared view data before the callback is told. The widgets hold state too: isOpen and the
 * recolouring of a deselected day read back what updateView last put there.
 */
#include "challenge/ChallengeMonthItem.h"

#include "engine/scene/ProgressNode.h"
#include "engine/text/BitmapLabel.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/ui/MySprite.h"

using namespace engine;

namespace {

constexpr char kRingBackgroundPicture[] = "img/challenge/challenge_ring_0.png";
constexpr char kRingPicture[] = "img/challenge/challenge_ring_1.png";
constexpr char kStarPicture[] = "img/challenge/challenge_star.png";
constexpr char kDayFont[] = "atlas/challenge_date.fnt";

enum DayZOrder { kButtonZ = 10, kRingBackgroundZ = 20, kRingZ = 30, kLabelZ = 40, kStarZ = 50 };

constexpr Color kBrown{81, 33, 18};
constexpr Color kGrey{99, 99, 99};

constexpr int kColumns = 7;
// Six rows are needed when a month of 31 days begins on a Saturday: six places stay free before
// it, and 37 do not fit into five rows.
constexpr int kRows = 6;

// The middle of the grid's n-th place, in fractions of its size.
Vec2 placeAt(int index) {
    // Row 0 is at the top, while y grows upwards. Index 8 is column 1 of row 1, which gives 0.22
    // across and 0.75 up.
    const int column = index % kColumns;
    const int row = index / kColumns;
    return {0.08f + 0.14f * column, 1 - (row + 0.5f) / kRows};
}

// Without a target there is nothing to divide by, so the result is 0. A saved score of 150 against
// a target of 600 gives 25.
float percentReached(const ChallengeInfo* challenge, const ChallengeInfo* savedGame) {
    if (!challenge || !savedGame || challenge->score <= 0)
        return 0;
    return static_cast<float>(savedGame->score) / challenge->score * 100;
}

} // namespace

std::array<Node*, 5> ChallengeMonthItem::Day::nodes() const {
    return {button, ringBackground, ring, label, star};
}

void ChallengeMonthItem::Day::showRing(bool shown) const {
    ringBackground->setVisible(shown);
    ring->setVisible(shown);
}

ChallengeMonthItem* ChallengeMonthItem::create(Size size, ChallengViewData* viewData,
                                               ClickCallback callback) {
    auto* item = engine::create<ChallengeMonthItem>();
    // The size has to be set before initView, because createDay puts each part at the middle of
    // the panel. The parts lie there in a heap until the first updateView.
    item->setSize(size);
    item->viewData_ = viewData;
    item->clickCallback_ = std::move(callback);
    item->initView();
    return item;
}

void ChallengeMonthItem::initView() {
    for (int index = 0; Day & day : days_)
        day = createDay(index++);
}

ChallengeMonthItem::Day ChallengeMonthItem::createDay(int index) {
    const Vec2 middle = size().middle();
    const auto onClick = [this](Node* button) { onClickItem(button); };
    const Day day{
        .button = add(MySprite::createEmpty({70, 70}, onClick, EClickEffect::None), middle, kButtonZ),
        .ringBackground = add(Sprite::create(kRingBackgroundPicture), middle, kRingBackgroundZ),
        .ring = add(ProgressNode::createRadial(Sprite::create(kRingPicture)), middle, kRingZ),
        .label = add(BitmapLabel::create(kDayFont, std::to_string(index + 1)), middle, kLabelZ),
        .star = add(Sprite::create(kStarPicture), middle, kStarZ),
    };
    // The tag counts from 0 and the days from 1; onClickItem adds the difference.
    day.button->setTag(index);
    day.button->setAudioEffect(false);
    day.label->setSpacing(2);
    return day;
}

void ChallengeMonthItem::updateView() {
    const ChallengViewData& view = *viewData_;
    // January 2022 begins on a Saturday, column 6, so its day 1 takes place 6 and day 2 starts the
    // next row at place 7.
    const int firstColumn = ChallengeDate{view.year, view.month, 1}.weekday();
    for (int day = 1; day <= std::ssize(days_); ++day) {
        const bool exists = day <= view.dayCount();
        for (Node* node : dayAt(day).nodes()) {
            // This shows the star and the ring of an existing day as well; updateItemInfo then
            // hides whichever does not apply, and so must come after it.
            node->setVisible(exists);
            node->setPosition(size().extent() * placeAt(firstColumn + day - 1));
        }
        if (exists)
            updateItemInfo(view.year, view.month, day);
    }
    // Comes last, as updateItemInfo has just given the label the colour of an unselected day.
    if (view.hasSelection())
        dayAt(view.selectedDay).label->setColor(kWhite);
}

void ChallengeMonthItem::updateItemInfo(int year, int month, int day) {
    const auto* challenges = DailyChallengeMgr::getInstance();
    const std::string key = DailyChallengeMgr::date_to_key(year, month, day);
    const Day& cell = dayAt(day);

    const bool finished = challenges->getChallengeState(key) == DailyChallengeMgr::kFinished;
    cell.star->setVisible(finished);
    if (finished) {
        cell.showRing(false);
        return;
    }

    const ChallengeInfo* challenge = challenges->getChallengeInfo(key);
    // A record may have an empty board, so finding one does not make the day playable.
    const bool playable = challenge && !challenge->board.empty() && viewData_->validDate(day);
    const float percent = percentReached(challenge, challenges->getGameChallengeInfo(key));
    cell.label->setColor(!playable ? kGrey : percent > 0 ? kWhite : kBrown);
    cell.button->setEnabled(playable);
    cell.showRing(playable && percent > 0);
    // The percentage is set even when the ring is hidden, because onClickItem reads it to choose
    // between white and brown when the day loses the selection.
    cell.ring->setPercent(percent);
}

void ChallengeMonthItem::onClickItem(Node* button) {
    AssetsMgr::getInstance()->playEffect(Sound::SelectDay);
    ChallengViewData& view = *viewData_;
    const int day = button->tag() + 1;
    // A second click on the selected day changes nothing, but its sound has already played.
    if (day == view.selectedDay || !view.validDate(day))
        return;

    if (view.hasSelection()) {
        const Day& previous = dayAt(view.selectedDay);
        previous.label->setColor(previous.ring->percent() > 0 ? kWhite : kBrown);
    }
    // Written before the callback, since the layer works out the play button from it.
    view.selectedDay = day;
    dayAt(day).label->setColor(kWhite);
    if (clickCallback_)
        clickCallback_(button);
}

// dayAt does not check its argument: the day must be from 1 to 31, and callers rule out kNoDay
// beforehand.
Node* ChallengeMonthItem::buttonOf(int day) const {
    return dayAt(day).button;
}

Node* ChallengeMonthItem::starOf(int day) const {
    return dayAt(day).star;
}

bool ChallengeMonthItem::isOpen(int day) const {
    return dayAt(day).button->isEnabled() && !dayAt(day).star->isVisible() &&
           DailyChallengeMgr::getInstance()->getChallengeState(viewData_->keyOf(day)) !=
               DailyChallengeMgr::kFinished;
}
