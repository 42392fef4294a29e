/*
 * Seeds the store before a start, builds stored texts in the formats the game reads, and drives
 * and reads the calendar through its nodes. The looks and the marked day come from positions and
 * visibility on screen, so the calendar must be open.
 */
#include "ChallengeTest.h"

#include "engine/scene/ProgressNode.h"

using namespace engine;

ChallengeTest::ChallengeTest() {
    put("LuckySpin_last_day", 99991231);
    put("jigsaw_compensate", false);
}

// For "2024,3", 1 and 2 this gives "2024,3,1&1|2024,3,2&1|". A range with `first` above `last`
// gives an empty text.
std::string ChallengeTest::wonDays(const std::string& month, int first, int last) {
    std::string text;
    for (int day = first; day <= last; ++day)
        text += format("%s,%d&1|", month.c_str(), day);
    return text;
}

std::string ChallengeTest::dayRecord(const std::string& key, int target, std::vector<int> cells) {
    // Pads a short list with zeros and cuts a long one, so the record has a full board.
    cells.resize(ChallengeInfo::kCellCount);
    std::string board;
    for (int cell : cells)
        board += format(board.empty() ? "%d" : ",%d", cell);
    return format("%s|%s|%d;", key.c_str(), board.c_str(), target);
}

void ChallengeTest::openCalendar() {
    if (!isRunning())
        startAtHome();
    openScreen(eSceneType::Challenge);
}

void ChallengeTest::waitForCalendar() {
    waitForScreen(eSceneType::Challenge);
    waitUntilGone("win");
}

int ChallengeTest::markedDay() const {
    if (!isShown("date_select"))
        return 0;
    const Vec2 marker = find("date_select")->worldPosition();
    for (int day = 1; day <= 31; ++day)
        if (const Node* button = grid().buttonOf(day);
            button->isVisible() && button->containsWorldPoint(marker))
            return day;
    // A visible marker that lies over no day's button, which is different from a hidden one.
    return -1;
}

ChallengeTest::DayLook ChallengeTest::lookOf(int day) const {
    DayLook look{.star = grid().starOf(day)->isVisible()};
    for (Node* node : grid().children()) {
        // Ring and number are not children of the button; they belong to a day by sharing its
        // exact position.
        if (!node->isVisible() || node->position() != grid().buttonOf(day)->position())
            continue;
        if (auto* ring = dynamic_cast<ProgressNode*>(node))
            look.ring = ring->percent();
        else if (node->shownText() == std::to_string(day))
            look.number = node->color();
    }
    return look;
}

void PrintTo(const ChallengeTest::DayLook& look, std::ostream* out) {
    *out << testing::PrintToString(look.number) << (look.star ? ", star" : "") << ", ring " << look.ring;
}
