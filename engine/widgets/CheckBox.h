// A box whose mark comes and goes with each click.
#pragma once

#include "engine/widgets/ImageView.h"

namespace engine {

class CheckBox : public ImageView {
public:
    static CheckBox* create(std::string_view box, std::string_view mark);

    bool isChecked() const { return checked_; }
    void setChecked(bool checked) { checked_ = checked; }
    // Hears of the player's changes only.
    void setChangeHandler(std::function<void(bool checked)> handler);

protected:
    void onClick() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Ref<SpriteFrame> mark_;
    std::function<void(bool)> changeHandler_;
    bool checked_ = false;
};

} // namespace engine
