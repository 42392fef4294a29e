// A knob that is dragged along a track.
#pragma once

#include "engine/scene/Gauge.h"
#include "engine/widgets/ImageView.h"

namespace engine {

class Slider : public ImageView, public Gauge {
public:
    static Slider* create(std::string_view track, std::string_view fill, std::string_view knob);

    float percent() const override { return percent_; }
    void setPercent(float percent) override;
    // Hears of the player's changes only.
    void setChangeHandler(std::function<void(float percent)> handler);

protected:
    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void follow(const Touch& touch);

    Ref<SpriteFrame> fill_;
    Ref<SpriteFrame> knob_;
    std::function<void(float)> changeHandler_;
    float percent_ = 0;
};

} // namespace engine
