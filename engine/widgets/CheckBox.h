// A box whose mark comes and goes with each click.
#pragma once

#include "engine/widgets/ImageView.h"

namespace engine {

class CheckBox : public ImageView {
public:
    static CheckBox* create(std::string_view box, std::string_view mark);

    bool isChecked() const;
    void setChecked(bool checked);
    // Hears of the player's changes only.
    void setChangeHandler(std::function<void(bool checked)> handler);
};

} // namespace engine
