// A picture that fills from the left: cut off at its percentage or, if it is nine-slice, shortened to it.
#pragma once

#include "engine/scene/Gauge.h"
#include "engine/widgets/ImageView.h"

namespace engine {

class LoadingBar : public ImageView, public Gauge {
public:
    static LoadingBar* create(std::string_view picture, float percent = 100);

    float percent() const override { return percent_; }
    void setPercent(float percent) override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    float percent_ = 100;
};

} // namespace engine
