// A developer's panel that edits the coins and the powers and wipes the saved data. No screen opens it: add
// one to the scene while debugging. While it is folded away, only its button takes touches.
#pragma once

#include "app/EditBoxDelegateImp.h"
#include "framework/ui/BasicLayer.h"

namespace engine {
class Panel;
}

class TestGM : public BasicLayer {
public:
    // What an edit box edits; it is the box's tag.
    enum class GM_TEST { Coins, Rotate, Refresh, Bomb, Nothing };

    static TestGM* create();
    static int getValueType(GM_TEST kind);

    TestGM();

    void update(float dt) override;

protected:
    void initView() override;

private:
    void buildPanel();
    void onClick(engine::Node* control, void (TestGM::*handler)());
    void addEditBox(GM_TEST kind);
    void setShown(bool shown);

    void onShowClick() { setShown(true); }
    void onCloseClick() { setShown(false); }
    void onClearDataClick();
    void onClearNoAdClick() {}
    void onTextChanged(engine::Node* box, const std::string& text);

    bool shown_ = false;
    float gradientAngle_ = 0;
    engine::Panel* mask_ = nullptr;
    engine::Node* bg_ = nullptr;
    EditBoxDelegateImp editDelegate_;
};
