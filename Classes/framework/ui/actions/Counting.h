// The arithmetic of the actions that count.
#pragma once

// The value a fraction of the way from one number to another. In double precision, so that a count ends on
// exactly its goal however large that is.
inline double countedValue(int from, int to, float progress) {
    return from + (static_cast<double>(to) - from) * progress;
}
