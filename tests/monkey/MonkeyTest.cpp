#include "monkey/Monkey.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "support/GameTest.h"

namespace {

class MonkeyRun : public GameTest, public testing::WithParamInterface<int> {};

// plankor-monkey --seed N --frames 15000 --trace shows the same run.
TEST_P(MonkeyRun, NeitherCrashesNorLocksTheGame) {
    monkey::Monkey monkey(*this, GetParam());
    SCOPED_TRACE(monkey.inventOwner());
    monkey.run(15'000);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyRun, testing::Range(1, 5), testing::PrintToStringParamName());

using MonkeyTest = GameTest;

TEST_F(MonkeyTest, ACheckUpNoticesALock) {
    startAtHome();
    monkey::Monkey monkey(*this, 1);
    monkey.checkUp();

    engine::TouchListener* lock =
        engine::stage().scene()->add(engine::Node::create(), {}, 1)->addTouchListener();
    lock->swallows = true;
    lock->began = [](engine::Touch&) { return true; };
    EXPECT_THROW(monkey.checkUp(), monkey::Fault);
}

} // namespace
