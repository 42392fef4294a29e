/*
 * Dresses a screen with a background, a shelf at the bottom, two ropes, two boughs and the logo,
 * which is added last so that it covers the ropes' lower ends.
 */
#include "app/TitleWall.h"

#include "engine/scene/Sprite.h"
#include "framework/helper/AssetsMgr.h"

using namespace engine;

namespace {

constexpr float kRopeOffset = 170;
// Above the name's middle, where the sign hides the rope's end.
constexpr float kRopeEnd = 60;

void addAnchored(Node* screen, const char* picture, Vec2 position, Vec2 anchor, float scaleX = 1) {
    Sprite* sprite = screen->add(Sprite::create(picture), position);
    sprite->setAnchor(anchor);
    sprite->setScale(scaleX, 1);
}

} // namespace

void addTitleWall(Node* screen, float logoY) {
    AssetsMgr* assets = AssetsMgr::getInstance();
    assets->toloadPlist(Sheet::Loading);
    const Vec2 middle = screen->size().middle();
    screen->add(assets->createSprite(Image::Background), middle);
    addAnchored(screen, "img/loading/shelf.png", {middle.x, 0}, {0.5f, 0});
    for (const float side : {-1.0f, 1.0f}) {
        // Anchored at its lower end, so the rope rises from just above the logo's middle.
        addAnchored(screen, "img/loading/rope.png", {middle.x + side * kRopeOffset, logoY + kRopeEnd},
                    {0.5f, 0});
        // Side -1 starts at x = 0 with scale 1; side 1 starts at the right edge with scale -1, so
        // the mirrored bough also reaches inward.
        addAnchored(screen, "img/loading/bough.png", {middle.x + side * middle.x, screen->height()}, {0, 1},
                    -side);
    }
    screen->add(Sprite::create("img/loading/logo.png"), {middle.x, logoY});
}
