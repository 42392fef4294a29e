/*
 * Keeps open dialogs in a stack whose last entry is the visible one. Showing a dialog hides the
 * one beneath it, and the closing calls other than clear share closeTopmost, which removes an
 * entry and reveals the new top.
 */
#include "app/LayerMgr.h"

#include "app/ZOrder.h"
#include "engine/core/Instance.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "framework/ui/BasicDialog.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace {

bool swallowsBackKey(std::string_view className) {
    return className == "ReviveDialog" || className == "NewGameOverLayer" || className == "GameShopLayer";
}

// The dialog may be the caller, and the stack its last owner.
void dismiss(BasicDialog* dialog) {
    keepForFrame(dialog);
    dialog->removeFromParent();
}

} // namespace

LayerMgr* LayerMgr::getInstance() {
    return instance<LayerMgr>();
}

void LayerMgr::show(BasicDialog* dialog) {
    if (!dialog)
        return;
    if (has())
        entries_.back().dialog->setVisible(false);
    entries_.push_back({std::string(dialog->getClassName()), dialog});
    stage().scene()->addChild(dialog, zorder::dialog);
}

// The entry goes first, since a dialog may open or close another as it leaves the scene.
void LayerMgr::closeTopmost(auto matches) {
    const auto found = std::find_if(entries_.rbegin(), entries_.rend(), matches);
    if (found == entries_.rend())
        return;
    // Erasing the entry drops the stack's reference, so this one keeps the dialog alive until it
    // is dismissed.
    const Ref<BasicDialog> dialog = found->dialog;
    // A reverse iterator's base lies one element further on, hence the step: in A, B, C with B
    // found, the base after stepping points at B.
    entries_.erase(std::next(found).base());
    dismiss(dialog);
    // Tested afresh, since dismissing may have changed the stack.
    if (has())
        entries_.back().dialog->setVisible(true);
}

void LayerMgr::close(BasicDialog* dialog) {
    closeTopmost([dialog](const Entry& entry) { return entry.dialog == dialog; });
}

void LayerMgr::close(std::string_view className) {
    closeTopmost([className](const Entry& entry) { return entry.className == className; });
}

void LayerMgr::closeTop() {
    closeTopmost([](const Entry&) { return true; });
}

void LayerMgr::clear() {
    // The stack is emptied before the loop, so a dialog that opens or closes another while leaving
    // cannot disturb the iteration.
    for (const Entry& entry : std::exchange(entries_, {}))
        dismiss(entry.dialog);
}

bool LayerMgr::back() {
    if (!has())
        return false;
    if (!swallowsBackKey(entries_.back().className))
        closeTop();
    // True even when the dialog swallowed the key, so the caller takes it as handled.
    return true;
}
