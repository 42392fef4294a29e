#include "tour/Tour.h"

#include "support/GameTest.h"

namespace {

using TourTest = GameTest;

TEST_F(TourTest, ReachesEveryStopWithNothingMissing) {
    // A small screen draws the same pictures at a fraction of the cost.
    setScreenSize(90, 180);
    tour::Tour tour(*this, [this](auto&, auto&) { draw(); });
    tour.walkAll();
    EXPECT_EQ(tour.faults(), Texts{});
}

} // namespace
