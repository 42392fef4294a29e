/*
 * Covers the screen with a dimmed layer and an animated card, and reports through one callback
 * whether the time ran out or the player cancelled. Both ways lead to end(), which the timer set
 * in the constructor calls with true and cancel() with false. The stored callback is also the
 * state: while it is there, the video is playing.
 */
#include "desktop/VideoCard.h"

#include "desktop/Lettering.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/LoadingBar.h"
#include "framework/helper/LocalString.h"
#include "framework/ui/Motions.h"

namespace desktop {

using namespace engine;
using namespace engine::act;

namespace {
// The timer, the bar, the rays and the gift all take their time from this, so they finish
// together; the gift's two rounds of 0.5 + 0.5 seconds make 2.
constexpr float kLength = 2;
constexpr Color kGold{255, 222, 96};
} // namespace

VideoCard::VideoCard(Ending ending) : ending_(std::move(ending)) {
    setSize(visibleSize());
    setCascadeOpacity(true);
    addChild(ColorLayer::create({20, 8, 2, 215}));
    add(createCard(), size().extent() * kMiddle)->run(popIn());
    after(kLength, "end", [this] { end(true); });
}

Node* VideoCard::createCard() {
    Node* card = Node::create();
    card->setCascadeOpacity(true);
    card->addChild(Sprite::create("img/host/video_card.png"));
    card->add(Sprite::create("img/host/video_rays.png"), {0, 150})->run(rotateBy(kLength, 40));
    card->add(Sprite::create("img/host/video_gift.png"), {0, 150})
        ->run(repeat(2, sequence(eased(Ease::SineInOut, scaleTo(kLength / 4, 1.08f)),
                                 eased(Ease::SineInOut, scaleTo(kLength / 4, 1)))));
    card->add(createLettering(getLocalString("host_no_ads"), 38, {470, 104}), {0, -70});
    card->add(createLettering(getLocalString("host_reward_coming"), 32, {470, 50}), {0, -152})
        ->setColor(kGold);
    card->add(LoadingBar::create("img/host/video_bar.png", 0), {0, -248})->run(progressTo(kLength, 100));
    card->add(createLettering(getLocalString("host_cancel_video"), 28, {600, 50}), {0, -372});
    return card;
}

void VideoCard::end(bool watched) {
    if (!isPlaying())
        return;
    run(sequence(fadeOut(0.15f), removeSelf()));
    // The callback is taken out before it is called, so isPlaying() is already false inside it,
    // and a timer that fires during the fade cannot report a second time.
    std::exchange(ending_, nullptr)(watched);
}

} // namespace desktop
