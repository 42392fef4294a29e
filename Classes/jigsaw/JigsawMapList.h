// The scrolling road of jigsaw levels, first chapter lowest. It posts JigsawEvent::SELECT_LV for a tap on a
// reached level, and shows a level being unlocked, by time or by a video.
#pragma once

#include "engine/widgets/TableView.h"
#include "jigsaw/JigsawMapSource.h"

class JigsawMapList : public engine::TableView {
public:
    static JigsawMapList* create(engine::Size viewSize);
    bool init() override;

    // Where the last touch ended.
    engine::Vec2 getTouchPos() const { return touchPos_; }
    void setTouchPos(engine::Vec2 worldPoint) { touchPos_ = worldPoint; }

    // Brings the level as near to the middle of the view as the ends of the road allow.
    void centreOn(int level);

protected:
    void onTouchEnded(engine::Touch& touch) override;

private:
    bool onMoveCheckCallback(float distance) const;
    void onUnlockLevel();
    void onUnlockLevelAds();

    JigsawMapSource rows_;
    engine::Vec2 touchPos_;
};

// The burst of an opening lock, on the level that the countdown hangs under.
void do_paly_anim(engine::Node* countdown);
