/*
 * Leafs through the tutorial pages. The page number is the only state: the arrow buttons change
 * it, and refresh redraws everything that depends on it. The scene has to be bound before the
 * first refresh, which looks its nodes up by path.
 */
#include "activity/map/ActivityGuideDialog.h"

#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Widget.h"
#include "framework/helper/LocalString.h"
#include "framework/helper/ResManager.h"
#include "framework/platform/PlatformHelper.h"
#include "framework/ui/NodeEffects.h"

using namespace engine;

namespace {

constexpr char kSheet[] = "textures/events_guide.plist";
// Pages 1 to 4 each need a text, a marker and an animation under their number.
constexpr int kPages = 4;

} // namespace

ActivityGuideDialog::ActivityGuideDialog() {
    // Held from construction until onExit, which gives it back.
    ResManager::getInstance()->toloadPlist(kSheet);
}

void ActivityGuideDialog::onExit() {
    ResManager::getInstance()->unloadPlistDelay(kSheet);
    BasicDialog::onExit();
}

void ActivityGuideDialog::initData() {
    page_ = 1;
    PlatformHelper::getInstance()->doEventByName("activity_level_guide_open");
}

void ActivityGuideDialog::initView() {
    bindCsb(SceneFile::EventGuide);
    refresh();
}

// The page is tested along with the name, so it stays within 1 to 4 even if a click arrives from
// an arrow at its end.
void ActivityGuideDialog::onBtnClicked(Node* sender) {
    const std::string& name = sender->name();
    if (name == "btn_close") {
        close();
    } else if (name == "btn_next" && page_ < kPages) {
        ++page_;
        refresh();
    } else if (name == "btn_front" && page_ > 1) {
        --page_;
        refresh();
    }
}

void ActivityGuideDialog::refresh() {
    enableArrow("root/btn_next", page_ < kPages);
    enableArrow("root/btn_front", page_ > 1);
    if (auto* text = viewNode<Label>("root/describe"))
        text->setText(getLocalString(format("event_tutorial_%d", page_)));

    // Each page has a marker node in the scene, and the spot takes over only its x. If either is
    // absent, the spot stays where it was.
    Node* spot = viewNode("root/select_spot");
    if (const Node* marker = viewNode(format("root/tutorial_%d", page_)); spot && marker)
        spot->setX(marker->x());

    if (Node* holder = viewNode("root/AniNode")) {
        // The last page's animation loops without end, so it has to go before the next is added or
        // both would play.
        holder->removeAllChildren();
        addLoopActionByCsb(assetAfter(SceneFile::EventGuide, page_), holder, {});
    }
}

void ActivityGuideDialog::enableArrow(const std::string& path, bool enabled) {
    if (auto* button = viewNode<Widget>(path))
        button->setEnabled(enabled);
    // The icon is a sprite of its own inside the button, so it is greyed separately.
    kelbu::setSpriteGray(viewNode<Sprite>(path + "/icon"), !enabled);
}
