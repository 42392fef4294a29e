/*
 * Keeps the present context's number, which each new context raises.
 */
#include "engine/render/GlContext.h"

namespace engine {

namespace {
unsigned number = 1;
}

unsigned contextNumber() {
    return number;
}

void noteNewContext() {
    ++number;
}

} // namespace engine
