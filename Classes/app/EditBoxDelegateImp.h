// Hands the text that the player confirmed in an edit box to one callback.
#pragma once

#include "engine/widgets/EditBox.h"

#include <functional>
#include <string>

class EditBoxDelegateImp : public engine::EditBoxDelegate {
public:
    using Callback = std::function<void(engine::Node* box, const std::string& text)>;

    explicit EditBoxDelegateImp(Callback onReturn) : onReturn_(std::move(onReturn)) {}

    void editBoxTextChanged(engine::EditBox*, const std::string&) override {}
    void editBoxReturn(engine::EditBox* box) override { onReturn_(box, box->text()); }

private:
    Callback onReturn_;
};
