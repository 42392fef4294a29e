#include "tour/Routes.h"

#include "engine/scene/Node.h"
#include "jigsaw/Bot.h"
#include "jigsaw/JigsawCell.h"
#include "jigsaw/JigsawGameData.h"
#include "tour/Visitor.h"

namespace tour {

namespace {

constexpr int kLargePicture = 144;
constexpr double kIntro = 1;

void reachLevel(int level) {
    JigsawGameData* data = JigsawGameData::getInstance();
    data->setRecordLevel(level - data->getRecordLevel());
    while (data->getLockLevel() <= level)
        data->unlockLevel();
}

void reachLock() {
    JigsawGameData* data = JigsawGameData::getInstance();
    // Opening a level starts the wait for the next one anew.
    data->setRecordLevel(data->unlockLevel() - data->getRecordLevel());
}

// Leaves a level, or its result, by that button. The map reads the progress as it opens.
void reopenMap(Visitor& v, const char* button, const std::function<void()>& arrange) {
    v.driver.tap(button);
    arrange();
    v.waitFor("JigsawMapLayer");
}

void playFromMap(Visitor& v) {
    v.tap("btn_paly");
    v.waitFor("JigsawGameLayer");
    v.driver.wait(kIntro);
}

void jumpToLevel(Visitor& v, const char* button, int level) {
    reopenMap(v, button, [level] { reachLevel(level); });
    playFromMap(v);
}

void placePieces(Visitor& v, int count) {
    jigsaw::Bot bot(v.driver);
    for (const JigsawCell* piece : bot.pieces())
        if (!piece->isLocked() && count-- > 0)
            bot.place(piece->getCellId());
}

// Slowly enough for the first lesson, which holds the player up after each piece.
void solve(Visitor& v) {
    jigsaw::Bot bot(v.driver);
    for (const JigsawCell* piece : bot.pieces()) {
        bot.place(piece->getCellId());
        v.driver.wait(kIntro);
    }
}

} // namespace

// The lessons show only in the first round.
// clang-format off
Route jigsawRoute() {
    return {"jigsaw", {
        {"map",            "JigsawMapLayer",  1,   [](Visitor& v) { reachLevel(1); v.tap("btn_jigsaw"); }},
        {"lesson-1",       "JigsawGameLayer", 1,   playFromMap},
        {"solved",         "JigsawGameOver",  4.5, solve},
        {"lesson-2",       "JigsawGameLayer", 4,   [](Visitor& v) { v.tap("btn_continue"); }},
        {"lesson-3",       "JigsawGameLayer", 0.3, [](Visitor& v) { v.tap("tips"); v.driver.wait(2); jumpToLevel(v, "back", 3); }},
        {"blocks",         "JigsawGameLayer", 0,   [](Visitor& v) { v.driver.wait(4); jumpToLevel(v, "back", kLargePicture - 1); placePieces(v, 4); }},
        {"picture",        "JigsawGameLayer", 0,   [](Visitor& v) { jumpToLevel(v, "back", kLargePicture); placePieces(v, 4); }},
        {"picture-solved", "JigsawGameOver",  4.5, [](Visitor& v) { jumpToLevel(v, "back", 4); solve(v); }},
        {"locked",         "btn_watch",       1,   [](Visitor& v) { reopenMap(v, "btn_back", reachLock); }},
    }};
}
// clang-format on

} // namespace tour
