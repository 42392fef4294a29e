// The definitions that one art file can use: its own, its imports' and the shared ones.
#pragma once

#include "art/Element.h"
#include "support/Scope.h"

#include <map>
#include <memory>

namespace bake {

struct Library {
    using Elements = std::map<std::string, std::shared_ptr<const Element>>;

    // As written, by name.
    Elements components;
    // Plain SVG, by id.
    Elements definitions;
    Scope variables;

    // The definitions that the drawing refers to, directly or not. Throws on a reference to nothing.
    Element definitionsFor(const Element& drawing) const;
};

} // namespace bake
