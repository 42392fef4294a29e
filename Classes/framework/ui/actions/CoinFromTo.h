// Counts an amount of coins on a bitmap label, in groups of three digits.
#pragma once

#include "engine/text/BitmapLabel.h"
#include "framework/helper/TextUtils.h"
#include "framework/ui/actions/TextFromTo.h"

class CoinFromTo : public TextFromTo<engine::BitmapLabel> {
public:
    using TextFromTo::TextFromTo;

    static CoinFromTo* create(float duration, int from, int to) {
        return engine::create<CoinFromTo>(duration, from, to);
    }

protected:
    std::string spell(int value) const override { return splitSpecNumber(value); }
};
