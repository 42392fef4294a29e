/*
 * Builds the plaque and its text in the constructor and starts one sequence that shows, holds and
 * removes the node, so the caller needs no timer.
 */
#include "desktop/Toast.h"

#include "desktop/Lettering.h"
#include "engine/actions/Actions.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Stage.h"

#include <algorithm>

namespace desktop {

using namespace engine;
using namespace engine::act;

namespace {

constexpr float kWidestText = 590;
constexpr Size kMargins{96, 64};
constexpr Size kSmallestPlaque{240, 104};
constexpr float kBottom = 96;
constexpr float kRise = 24;

float readingTime(const Node& label) {
    // A label 44 high stays 1.2 + 1 = 2.2 seconds; one of 132 would get 4.2 and is held to 4.
    constexpr float kLineHeight = 44;
    return std::clamp(1.2f + label.height() / kLineHeight, 2.0f, 4.0f);
}

} // namespace

Toast::Toast(std::string_view text) {
    SystemLabel* label = createLettering(text, 32);
    // Only a text too wide for one line is made again in a box, so a short one keeps a narrow
    // plaque.
    if (label->width() > kWidestText)
        label = createLettering(text, 32, {kWidestText, 0});

    auto* plaque = NineSlice::create("img/host/toast.png", {44, 44, 44, 48});
    plaque->setSize({std::max(label->width() + kMargins.width, kSmallestPlaque.width),
                     std::max(label->height() + kMargins.height, kSmallestPlaque.height)});
    addChild(plaque);
    add(label, {0, 4});

    // Starts kRise too low; the move below brings it up to its place.
    setPosition(visibleSize().width / 2, kBottom + plaque->height() / 2 - kRise);
    setCascadeOpacity(true);
    setOpacity(0);
    run(sequence(together(fadeIn(0.15f), eased(Ease::BackOut, moveBy(0.25f, {0, kRise}))),
                 wait(readingTime(*label)), fadeOut(0.25f), removeSelf()));
}

} // namespace desktop
