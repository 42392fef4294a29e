// The row of the three power buttons under the board, centred on its position.
#pragma once

#include "engine/scene/Node.h"

class PowersBarView : public engine::Node {
public:
    static PowersBarView* create();

    void onEnter() override;

private:
    void initView();
};
