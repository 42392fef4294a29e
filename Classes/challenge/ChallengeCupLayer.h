// The trophy room: a page of twelve cups for each year so far, of which those that are won are lit. It shows
// what is stored at once, and again when game services have answered.
#pragma once

#include "framework/ui/BasicDialog.h"

#include <map>

class ChallengeCupLayer : public BasicDialog {
public:
    std::string getClassName() const override { return "ChallengeCupLayer"; }

    void onUpdateAchievementInfos(engine::Object* payload);
    void updateView();

protected:
    void initView() override;
    void onBtnClicked(Node* sender) override;

private:
    struct Stand {
        engine::ImageView* cup = nullptr;
        Node* light = nullptr;
    };

    Node* createPage(int year);

    int lastYear_ = 0;
    // By year, from January on.
    std::map<int, std::vector<Stand>> stands_;
};
