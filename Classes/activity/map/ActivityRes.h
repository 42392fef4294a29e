// The pictures of an event's pack (docs/event-packs.md). A downloaded pack may lack any of them, so a frame
// is null when the loaded sheets have none of that name.
#pragma once

namespace engine {
class SpriteFrame;
}

namespace picture {

constexpr char badgeSocket[] = "img/events_map/level_sz_new.png";

} // namespace picture

namespace GameRes {

// The sheets of the map, and those of a row of the collection. An id below 1 has none.
void toloadActMap(int activityId);
void toloadActBadge(int activityId);
void unloadActBadge(int activityId);

engine::SpriteFrame* map_title_frame(int activityId);
engine::SpriteFrame* map_picture_frame(int activityId, int pictureId);
engine::SpriteFrame* map_badge_frame(int badgeId);
// The same badge, drawn for the size at which it is held up when won. A pack need not have it.
engine::SpriteFrame* map_large_badge_frame(int badgeId);
// A level's point. A badge that the pack lacks is shown as a plain one.
engine::SpriteFrame* map_level_frame(int badgeId, bool isReward, int level, int currentLevel);
engine::SpriteFrame* collection_title_frame(int activityId);
engine::SpriteFrame* collection_time_frame(int activityId);

} // namespace GameRes
