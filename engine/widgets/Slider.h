// A knob that is dragged along a track.
#pragma once

#include "engine/scene/Gauge.h"
#include "engine/widgets/ImageView.h"

namespace engine {

class Slider : public ImageView, public Gauge {
public:
    static Slider* create(std::string_view track, std::string_view fill, std::string_view knob);

    float percent() const override;
    void setPercent(float percent) override;
    // Hears of the player's changes only.
    void setChangeHandler(std::function<void(float percent)> handler);
};

} // namespace engine
