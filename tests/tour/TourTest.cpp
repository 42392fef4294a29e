/*
 * Walks the whole game as a tour, notes the live objects and texture bytes after one more round,
 * and expects each later round to end with the same numbers.
 */
#include "tour/Tour.h"

#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "support/GameTest.h"

#include <cstdlib>

using namespace engine;

namespace {

using TourTest = GameTest;

// PLANKOR_ROUNDS=50 makes it a soak test.
int roundCount() {
    const char* wanted = std::getenv("PLANKOR_ROUNDS");
    return wanted ? std::atoi(wanted) : 3;
}

TEST_F(TourTest, ReachesEveryStopWithNothingMissingAndLeavesNothingBehind) {
    // A small screen draws the same pictures at a fraction of the cost.
    setScreenSize(90, 180);
    tour::Tour tour(*this, [this](auto&, auto&) { draw(); });
    tour.walkAll();
    ASSERT_EQ(tour.faults(), Texts{});

    tour.walkRound();
    const int objects = Object::liveCount();
    const std::size_t textureBytes = Texture::totalBytes();
    // walkAll counts as round 1 and the walk above as round 2, so a count of 3 compares one round,
    // 50 compares 48, and less than 3 none.
    for (int round = 3; round <= roundCount(); ++round) {
        tour.walkRound();
        ASSERT_EQ(tour.faults(), Texts{}) << "round " << round;
        EXPECT_EQ(Object::liveCount(), objects) << "round " << round;
        EXPECT_EQ(Texture::totalBytes(), textureBytes) << "round " << round << ": " << textures().describe();
    }
}

} // namespace
