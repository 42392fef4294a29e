// The pictures of the squares. Each is null when the sheets have none of that name, which is no fault.
#pragma once

namespace engine {
class SpriteFrame;
class Texture;
} // namespace engine

namespace GameRes {

engine::SpriteFrame* block_frame(int type, bool highlight);
engine::SpriteFrame* star_frame(bool highlight);
engine::SpriteFrame* lock_frame(int lockType, int lockTimes, bool highlight);
// A goal item of an event level, without the block that it may ride on.
engine::SpriteFrame* target_frame(int code);

// The picture of an event's entry on the home screen.
engine::Texture* home_event_texture(int activityId);

} // namespace GameRes
