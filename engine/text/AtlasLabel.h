// Text cut from a strip of equal cells that stand side by side in character order.
#pragma once

#include "engine/text/Label.h"

namespace engine {

class SpriteFrame;

class AtlasLabel : public Label {
public:
    // Never null. `first` is the character of the first cell; characters beyond the strip are blank.
    static AtlasLabel* create(std::string_view picture, Size cell, char first, std::string_view text);

    std::string pictureName() const override;

protected:
    void textChanged() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Ref<SpriteFrame> strip_;
    Size cell_;
    char first_ = '0';
};

} // namespace engine
