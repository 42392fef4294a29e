// The panel with the three power counts that slides in from the top while granted powers fly into it. Its
// user makes it with engine::create, adds it at the screen's origin and runs show, fly and hide on it in
// sequence. The counts are read when it enters the scene, and then change only by a flight. A power's type is
// its number as a reward: 1 rotate, 2 refresh, 3 bomb; any other does nothing.
#pragma once

#include "framework/ui/BasicDialog.h"

#include <array>

class PopupView : public BasicDialog {
public:
    static engine::Action* createShow();
    static engine::Action* createHide();
    // The flight, and a wait for it to end.
    engine::Action* createFlyItem(engine::Sprite* source, int type, int count);

    // Copies of `source` fly to the power's place, whose number then counts up to what the player has.
    void playFlyAnim(engine::Sprite* source, int type, int count);
    static void playAddAnim(Node* node);

    // What the player has of the power whose type is `index` + 1.
    static int getTextNumber(int index);

protected:
    void initView() override;

private:
    static constexpr int kPowerCount = 3;

    void flyItems(const engine::Sprite& source, const Node& target, int type, int count);
    void countUp(int index, float duration);

    std::array<engine::AtlasLabel*, kPowerCount> labels_{};
};
