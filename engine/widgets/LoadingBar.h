// A picture that fills from the left: cut off at its percentage or, if it is nine-slice, shortened to it.
#pragma once

#include "engine/scene/Gauge.h"
#include "engine/widgets/ImageView.h"

namespace engine {

class LoadingBar : public ImageView, public Gauge {
public:
    static LoadingBar* create(std::string_view picture, float percent = 100);

    float percent() const override;
    void setPercent(float percent) override;
};

} // namespace engine
