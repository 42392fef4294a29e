/*
 * Shows a page of twelve cups for each year of the challenge, opening on the latest. initView()
 * asks for the remote records, builds the pages and fills them from what is already known; a later
 * notification only runs updateView() again. createPage() and updateView() meet in stands_, which
 * keeps each year's cups in month order, and that order alone ties a stand to its record.
 */
#include "challenge/ChallengeCupLayer.h"

#include "app/Notifications.h"
#include "challenge/DailyChallengeMgr.h"
#include "engine/core/Log.h"
#include "engine/render/FrameCache.h"
#include "engine/text/BitmapLabel.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/PageView.h"
#include "framework/helper/LocalString.h"
#include "myad/PlatformDelegate.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr char kPagePattern[] = "item";
constexpr Color kNotWon{99, 99, 99};

} // namespace

void ChallengeCupLayer::initView() {
    auto* challenges = DailyChallengeMgr::getInstance();
    challenges->loadRemoteAchievementInfos();
    observe(notice::updateAchievementInfos, &ChallengeCupLayer::onUpdateAchievementInfos);
    // The clamp also keeps a device clock set before the first year from leaving the view without
    // a page.
    lastYear_ = std::clamp(ChallengeDate::today().year, ChallengeDate::kFirstYear, ChallengeDate::kLastYear);
    challenges->loadAllCups(lastYear_);

    initWithAssetsId(SceneFile::ChallengeCups, true);
    if (!rootNode_)
        return;
    const float safeHeight = CPlatformDelegate::getInstance()->getPhoneSafeHeight();
    for (Node* part : {viewNode("btn_close"), viewNode("btn_achievent"), viewNode("title")})
        part->setY(part->y() - safeHeight);

    auto* pages = viewNode<PageView>("pageView");
    for (int year = ChallengeDate::kFirstYear; year <= lastYear_; ++year)
        pages->addPage(createPage(year));
    // Removes the pattern of this layer's own tree; the pages come from separate trees and are not
    // affected.
    viewNode(kPagePattern)->removeFromParent();
    pages->showPage(pages->pageCount() - 1);

    updateView();
    showToast(getLocalString("wait_network_tip"));
}

Node* ChallengeCupLayer::createPage(int year) {
    // Nodes cannot be copied, so each page is the pattern of another tree built from the same file.
    Node* page = createNode(SceneFile::ChallengeCups)->find(kPagePattern);
    for (int month = 1; month <= 12; ++month) {
        // Year 2023 and month 4 read "23/04".
        page->find<BitmapLabel>(format("date_%d", month))->setText(format("%d/%02d", year % 100, month));
        stands_[year].push_back({.cup = page->find<ImageView>(format("icon_%d", month)),
                                 .light = page->find(format("cup_%d/light", month))});
    }
    return page;
}

void ChallengeCupLayer::onUpdateAchievementInfos(Object*) {
    updateView();
}

void ChallengeCupLayer::updateView() {
    // A copy, so that operator[] can add a default record, which is not unlocked, for a month
    // without one and leave the manager's map alone.
    std::map<int, AchievementInfo> records = DailyChallengeMgr::getInstance()->getAchievementInfos();
    for (const auto& [year, stands] : stands_) {
        for (int month = 1; const Stand& stand : stands) {
            const bool won = records[ChallengeDate::monthKey(year, month)].unlocked;
            // When no such frame is found, the stand keeps the picture it has.
            if (SpriteFrame* picture = frames().find(DailyChallengeMgr::cupPicture(year, month)))
                stand.cup->setFrame(picture);
            stand.cup->setColor(won ? kWhite : kNotWon);
            stand.light->setVisible(won);
            ++month;
        }
    }
}

void ChallengeCupLayer::onBtnClicked(Node* sender) {
    if (sender->name() == "btn_achievent")
        DailyChallengeMgr::getInstance()->showStoreAchievent();
    else if (sender->name() == "btn_close")
        close();
}
