/*
 * Gives GoogleTest a readable form of the engine's values. It finds PrintTo by argument-dependent
 * lookup, so each one has to stand in the namespace of the type that it prints, which for the
 * vector is glm.
 */
#include "support/Printers.h"

#include "engine/core/Log.h"
#include "engine/java/JavaTable.h"

#include <ostream>

// Two hex digits a channel, alpha last: opaque red reads #ff0000ff.
void engine::PrintTo(const Color& color, std::ostream* out) {
    *out << format("#%02x%02x%02x%02x", color.r, color.g, color.b, color.a);
}

void engine::PrintTo(const Size& size, std::ostream* out) {
    *out << format("%g x %g", size.width, size.height);
}

void engine::PrintTo(const Rect& rect, std::ostream* out) {
    *out << format("%g x %g at (%g, %g)", rect.width, rect.height, rect.x, rect.y);
}

void engine::PrintTo(const JavaCall& call, std::ostream* out) {
    *out << call.classPath << '.' << call.method << call.signature;
    for (const JavaValue& argument : call.arguments)
        *out << ' ' << toText(argument);
}

void glm::PrintTo(const vec2& point, std::ostream* out) {
    *out << engine::format("(%g, %g)", point.x, point.y);
}
