// The stack of open dialogs. Only the top one is visible.
#pragma once

#include "engine/core/Object.h"

#include <string>
#include <string_view>
#include <vector>

class BasicDialog;

class LayerMgr {
public:
    static LayerMgr* getInstance();

    void show(BasicDialog* dialog);
    // Nothing builds a dialog from its class name, so this opens none.
    void show(std::string_view /*className*/) {}

    void close(BasicDialog* dialog);
    // Closes the topmost dialog of that class.
    void close(std::string_view className);
    void closeTop();
    void clear();

    // Answers the back key; false when no dialog is open. The few dialogs that must be left by their own
    // buttons swallow it.
    bool back();
    bool has() const { return !entries_.empty(); }

private:
    struct Entry {
        std::string className;
        engine::Ref<BasicDialog> dialog;
    };

    void closeTopmost(auto matches);

    std::vector<Entry> entries_;
};
