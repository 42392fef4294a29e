// The calendar of the daily challenge: one month of days under that month's cup, which fills as they are won.
// It opens on the day last played, and celebrates that day if it has just been won.
#pragma once

#include "challenge/ChallengViewData.h"
#include "engine/scenefile/Timeline.h"
#include "framework/ui/BasicLayer.h"

namespace engine {
class ClipNode;
class ProgressNode;
class SpriteFrame;
} // namespace engine
class ChallengeMonthItem;

class ChallengeLayer : public BasicLayer {
public:
    std::string getClassName() const { return "ChallengeLayer"; }

    void onClickItem(Node* button);
    void refreshCup(int year, int month);
    void refreshChallengeDate(int year, int month);
    // In a finished month the play button shows only with `keepButton`.
    void refreshPlayState(bool keepButton);
    // ChallengViewData::kNoDay hides the marker.
    void refreshSelect(int day);
    void runWinningAnim();
    void gotoNextChallengeDate();

protected:
    void initData() override;
    void initView() override;
    void onBtnClicked(Node* sender) override;

private:
    void chooseOpeningDay();
    void arrangeTop();
    void createFizz();
    void createGrid();
    void createMarker();

    void fillCup(engine::SpriteFrame* cup, float fraction);
    void placeMarkerOn(const Node* button);
    void turnMonth(int months);
    void playSelectedDay();
    void offerRating();

    engine::Ref<ChallengViewData> viewData_ = engine::create<ChallengViewData>();
    ChallengeMonthItem* grid_ = nullptr;
    Node* marker_ = nullptr;
    engine::Ref<engine::Timeline> markerPulse_;
    engine::ProgressNode* cupBar_ = nullptr;
    // The sparkles on the cup's fill line, and the outline that they stay within.
    engine::ParticleSystem* fizz_ = nullptr;
    engine::ClipNode* fizzClip_ = nullptr;
};
