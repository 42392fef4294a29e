/*
 * Builds picture names from block numbers and looks them up, squares in the frame cache and the
 * home screen's picture in the texture cache.
 */
#include "game/pieces/GameRes.h"

#include "activity/ActivityLayers.h"
#include "engine/core/Log.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

const char* ending(bool highlight) {
    return highlight ? "_h" : "";
}

} // namespace

SpriteFrame* GameRes::block_frame(int type, bool highlight) {
    // Type 1 is padded to `block_01.png`; highlighted, it is `block_01_h.png`.
    return frames().find(format("img/game/block/block_%02d%s.png", type, ending(highlight)));
}

SpriteFrame* GameRes::star_frame(bool highlight) {
    return frames().find(highlight ? "img/game/block/block_star_h.png" : "img/game/block/block_star.png");
}

SpriteFrame* GameRes::lock_frame(int lockType, int lockTimes, bool highlight) {
    // Lock type 2 with 3 locks left gives `block_72_3.png`.
    return frames().find(format("img/game/block/block_7%d_%d%s.png", lockType, lockTimes, ending(highlight)));
}

SpriteFrame* GameRes::target_frame(int code) {
    // An item that rides has its own picture under the same code, marked with `_1`.
    const bool rides = ActivityLayers::isRidingItem(code);
    return frames().find(format("img/game/block/block_%d%s.png", code, rides ? "_1" : ""));
}

Texture* GameRes::home_event_texture(int activityId) {
    return textures().load(format("activity/home_img_%d.png", activityId));
}
