// The payload of a notification that carries an id or an amount. The poster builds it on the stack, so an
// observer reads it during the call and never keeps it.
#pragma once

#include "engine/core/Object.h"

#include <array>
#include <string>

struct QxInfo : engine::Object {
    explicit QxInfo(int value) : code(value) {}

    int code;
    int second = 0;
    std::string text;
    bool flag = false;
    std::array<float, 3> vector{};
};
