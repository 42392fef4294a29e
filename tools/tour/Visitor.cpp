/*
 * Looks nodes up in the driver's tree and lets the game run until they appear, so that a route
 * need not know how long a screen takes to open.
 */
#include "tour/Visitor.h"

using namespace engine;

namespace tour {

namespace {

constexpr double kPatience = 20;
// A look at every node costs more than a frame does.
constexpr double kGlanceInterval = 0.1;
constexpr double kAnswerTime = 0.5;

} // namespace

std::vector<Vec2> Visitor::placesOf(std::string_view what) const {
    std::vector<Vec2> places;
    for (const drive::NodeInfo& node : driver.tree())
        if (node.className == what || node.isCalled(what))
            places.push_back(node.box.middle());
    return places;
}

bool Visitor::sees(std::string_view what) const {
    return !placesOf(what).empty();
}

void Visitor::waitFor(std::string_view what) {
    waitUntil([&] { return sees(what); }, what);
}

void Visitor::waitUntil(const std::function<bool()>& condition, std::string_view description) {
    // The condition is tested before the first wait, so what already holds costs no time;
    // otherwise it is tested again every 0.1 seconds until more than 20 have passed.
    for (double waited = 0; !condition(); waited += kGlanceInterval) {
        if (waited > kPatience)
            throw drive::Refusal("waited in vain for " + std::string(description));
        driver.wait(kGlanceInterval);
    }
}

void Visitor::tap(std::string_view what) {
    waitFor(what);
    driver.tap(what);
    driver.wait(kAnswerTime);
}

void Visitor::tap(std::string_view what, int index) {
    // Index 2 needs at least three places. No frame runs between the last test and the lookup
    // below, so the index still fits.
    waitUntil([&] { return std::ssize(placesOf(what)) > index; }, what);
    driver.tap(placesOf(what)[index]);
    driver.wait(kAnswerTime);
}

void Visitor::back() {
    driver.back();
    driver.wait(kAnswerTime);
}

void Visitor::swipe(Vec2 distance) {
    // On a screen of 720x1440, a distance of (200, 0) drags from (260, 720) to (460, 720).
    const Vec2 middle = driver.screenSize().middle();
    driver.drag(middle - distance * 0.5f, middle + distance * 0.5f);
    driver.wait(kAnswerTime);
}

void Visitor::watchVideo() {
    driver.report("onRewardedAdCompleteed");
    driver.frames();
}

} // namespace tour
