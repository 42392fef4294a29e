// The rating prompt. Five stars lead to the store's page; fewer lead to a short feedback form and a note of
// thanks, and do not count as a rating. Whoever opens it unasked consults RateDataMgr first.
#pragma once

#include "framework/ui/BasicDialog.h"

class MySprite;

class RateLayer : public BasicDialog {
public:
    RateLayer();

    std::string getClassName() const override { return "RateLayer"; }

protected:
    void initView() override;

private:
    void showStarView();
    void showFeedbackView();
    void showThanksView();

    // Replaces the view by one that has only the title and a heading.
    void beginView(std::string_view headingPicture, float headingY);
    void addActionButton(std::string_view sign, std::function<void()> action);
    void addCloseControl();
    void enableActionButton(bool enabled);
    void updateStarStatus();

    void onStarClick(const Node* star);
    void onReasonsTouched(const Node& list, engine::Vec2 worldPoint);
    void onRate1();
    void onRate2() { showThanksView(); }
    void onCanceled() { close(); }

    int stars_ = 0;
    Node* panel_ = nullptr;
    Node* view_ = nullptr;
    Node* footboard_ = nullptr;
    MySprite* actionButton_ = nullptr;
};
