// The payload of "score": the points of a move. The poster builds it on the stack, so an observer reads it
// during the call and never keeps it.
#pragma once

#include "engine/core/Object.h"

struct QxInt : engine::Object {
    explicit QxInt(int points) : value(points) {}

    int value;
};
