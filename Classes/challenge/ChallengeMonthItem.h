// The days of the month on show, in rows from Sunday to Saturday. A won day has a star, a day with a game in
// progress a ring, and a day that cannot be played is grey and takes no touch.
#pragma once

#include "challenge/ChallengViewData.h"
#include "engine/widgets/Panel.h"

#include <array>

namespace engine {
class BitmapLabel;
class ProgressNode;
class Sprite;
} // namespace engine
class MySprite;

class ChallengeMonthItem : public engine::Panel {
public:
    // Told the button of a day that the player has selected.
    using ClickCallback = std::function<void(Node* button)>;

    static ChallengeMonthItem* create(engine::Size size, ChallengViewData* viewData, ClickCallback callback);

    void initView();
    void updateView();
    void updateItemInfo(int year, int month, int day);
    void onClickItem(Node* button);

    // Days count from 1.
    Node* buttonOf(int day) const;
    Node* starOf(int day) const;
    // It can be played, and has not been won.
    bool isOpen(int day) const;

private:
    struct Day {
        MySprite* button = nullptr;
        engine::Sprite* ringBackground = nullptr;
        engine::ProgressNode* ring = nullptr;
        engine::BitmapLabel* label = nullptr;
        engine::Sprite* star = nullptr;

        std::array<Node*, 5> nodes() const;
        void showRing(bool shown) const;
    };

    const Day& dayAt(int day) const { return days_[day - 1]; }
    Day createDay(int index);

    std::array<Day, 31> days_;
    engine::Ref<ChallengViewData> viewData_;
    ClickCallback clickCallback_;
};
