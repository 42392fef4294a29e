/*
 * Shows the event map with its header, play button and remaining time, and leads from there to the
 * game, the badges or the guide. initView reads the progress first, then fits the layout to the
 * screen, and last creates the map at the size that this yields. Coming back from a win, it starts
 * at the level just beaten and plays the advance from there. The current level is the one to be
 * played next, so the beaten one is always one less.
 */
#include "activity/map/ActivityHomeLayer.h"

#include "activity/ActivityConfigMgr.h"
#include "activity/ActivityGameData.h"
#include "activity/map/ActivityGuideDialog.h"
#include "activity/map/ActivityHomeMap.h"
#include "activity/map/ActivityRes.h"
#include "app/GameData.h"
#include "app/SceneManager.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/helper/ResManager.h"
#include "framework/ui/DialogParts.h"

using namespace engine;

namespace {

constexpr char kBorderPicture[] = "textures/img/event_border_seg.png";
constexpr int kLastLevel = ActivityConfigInfo::kLastLevel;
constexpr int kAboveMap = 1;

} // namespace

ActivityHomeLayer::ActivityHomeLayer() {
    // The sheets are requested in the constructor, ahead of initView, which looks up frames.
    AssetsMgr::getInstance()->toloadPlist(Sheet::EventMap);
    GameRes::toloadActMap(ActivityConfigMgr::getInstance()->getCurActivityId());
}

void ActivityHomeLayer::initView() {
    auto* config = ActivityConfigMgr::getInstance();
    // After a win of level 5 the current level is 6. An unpaid level 5 then tells of the win even
    // if the flag below was lost. At level 1 the comparison would be with 0, which stands for no
    // unpaid level, so that case is ruled out first.
    const int level = config->getCurActivityLevel();
    // The application may have been closed between the win and the map.
    const bool boxIsDue = level > 1 && config->unpaidLevel() == level - 1;
    const bool won = GameData::getInstance()->getEventsWinning() || boxIsDue;
    // Cleared as soon as it is read, so that the same win is not played again on the next visit.
    GameData::getInstance()->setEventsWinning(false);

    initWithAssetsId(SceneFile::EventMap, true);
    // layOutMapArea uses both nodes without a test of its own.
    if (!viewNode("mask") || !viewNode("CRoot"))
        return;
    const Size area = layOutMapArea();
    showBorder("frame_1", area.height);
    showBorder("frame_2", area.height);
    auto* title = viewNode<Sprite>("lang_title");
    if (SpriteFrame* frame = GameRes::map_title_frame(config->getCurActivityId()); title && frame)
        title->setFrame(frame);
    showPlayButton(level);
    showTimeLeft();

    map_ = viewNode("CRoot")->add(ActivityHomeMap::create(area), {});
    // After a win the map opens on the beaten level, where the animation sets out.
    map_->centerOn(won ? level - 1 : level);
    if (won)
        toPlayTableViewAnim(level - 1);
    // A box of an earlier event has no place on this map to open in.
    if (const int unpaid = config->unpaidLevel())
        config->payReward(unpaid);
}

// The mask hangs from the lower edge of the header, so its place is the height that is left for the map.
Size ActivityHomeLayer::layOutMapArea() {
    Node* mask = viewNode("mask");
    Node* holder = viewNode("CRoot");
    const Size area{mask->width(), mask->y()};
    for (const char* name : {"time_bg", "btn_help"}) {
        if (Node* hanging = holder->find(name)) {
            // Keeps the node's distance from the upper edge. At 900 in a holder of 1000, it moves
            // to 700 when the area is 800 high. This needs the holder's old height, so the holder
            // is resized only afterwards.
            hanging->setY(area.height - (holder->height() - hanging->y()));
            hanging->setZOrder(kAboveMap);
        }
    }
    mask->setSize(area);
    holder->setSize(area);
    return area;
}

void ActivityHomeLayer::showBorder(const char* name, float height) {
    auto* border = viewNode<Sprite>(name);
    Texture* tile = ResManager::getInstance()->toloadImage(kBorderPicture);
    if (!border || !tile)
        return;
    const float width = border->width();
    // A repeating texture lets the rectangle below be taller than the picture, which then fills
    // the border as tiles.
    tile->setRepeating(true);
    border->setTexture(tile);
    border->setTextureRect({0, 0, width, height});
}

void ActivityHomeLayer::showPlayButton(int level) {
    Node* button = viewNode("CRoot/btn_play");
    if (!button)
        return;
    button->setZOrder(kAboveMap);
    // Once the last level is beaten the current level lies beyond it, and there is nothing left to
    // play.
    button->setVisible(level <= kLastLevel);
    if (auto* number = button->find<Label>("level")) {
        // The text is set before the centring, which depends on how wide the number is.
        number->setText(std::to_string(level));
        centerSideBySide(button->find("lang"), number, 10);
    }
}

void ActivityHomeLayer::showTimeLeft() {
    if (auto* time = viewNode<Label>("CRoot/time_bg/time")) {
        time->setText(ActivityConfigMgr::getInstance()->getLastEventsTime());
        centerSideBySide(viewNode("CRoot/time_bg/lang"), time, 5);
    }
}

// Buttons are told apart by their node names in the scene file; a click from another node does
// nothing.
void ActivityHomeLayer::onBtnClicked(Node* sender) {
    const std::string& name = sender->name();
    if (name == "btn_badge")
        SceneManager::getInstance()->showFullLayer(eSceneType::EventCollection);
    else if (name == "btn_help")
        engine::create<ActivityGuideDialog>()->show();
    else if (name == "btn_back")
        SceneManager::getInstance()->replaceScene(eSceneType::Home, true);
    else if (name == "btn_play")
        playCurrentLevel();
}

void ActivityHomeLayer::playCurrentLevel() {
    const auto* config = ActivityConfigMgr::getInstance();
    const int level = config->getCurActivityLevel();
    // Stops when the event is finished or has no data for the level, so the game scene is not
    // entered without one.
    if (level > kLastLevel || !config->getActivityConfigInfo(level))
        return;
    // The level and the mode are set before the scene is replaced, so that the game finds them
    // ready. A level left half played is resumed here.
    ActivityGameData::getInstance()->gameInit(level);
    GameData::getInstance()->setGameMode(eGameMode::Events);
    SceneManager::getInstance()->replaceScene(eSceneType::Game, true);
}

// Needs the map that initView creates. It redraws the cells and lets the map take input again.
void ActivityHomeLayer::refreshTableView() {
    map_->reload();
    map_->setEnabled(true);
}
