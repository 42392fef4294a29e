// One level on the event map. Its nodes belong to a cell, and stand for another level once that is recycled.
#pragma once

namespace engine {
class ImageView;
class Label;
class Sprite;
} // namespace engine

struct ActivityLevelItem {
    bool isFilled() const { return point && label; }

    engine::Sprite* point = nullptr;
    engine::Label* label = nullptr;
    // The lit road from the level before.
    engine::ImageView* path = nullptr;
    int level = 0;
    // Its cell is a tall one.
    bool hasPicture = false;
};
