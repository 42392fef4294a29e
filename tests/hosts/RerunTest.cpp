#include "drive/Protocol.h"
#include "support/GameTest.h"

using RerunTest = GameTest;

// State that outlives a run, or chance and time from another source, would show here.
TEST_F(RerunTest, TheSameSeedDateAndTouchesGiveTheSameRunInOneProcess) {
    const int objectsBefore = engine::Object::liveCount();
    const auto play = [this] {
        data.copyFrom(TempFolder());
        setDate(2024, 3, 5);
        startThroughSplash();
        wait(1);
        drag({360, 250}, {360, 600});
        wait(1);
        Texts seen;
        for (const char* command : {"tree", "calls", "sounds"})
            seen.push_back(drive::execute(*this, command));
        stop();
        forget();
        return seen;
    };
    const Texts first = play();
    EXPECT_EQ(play(), first);
    EXPECT_EQ(engine::Object::liveCount(), objectsBefore);
}
