// Turns the drawings of an art source into plain SVG: runs loops and conditions, fills in expressions and
// replaces components with their bodies. Only <outline> is left, for the renderer to shape.
#pragma once

#include "art/Library.h"
#include "support/Problems.h"

#include <functional>

namespace bake {

using ElementVisitor = std::function<void(const Element&, Scope&)>;

// Carries out the <let>, <for>, <if> and <else> among the children, and visits every other child.
void walk(const Element& parent, Scope& scope, const ElementVisitor& visit);
// The element without its children, and with its expressions filled in.
Element filledIn(const Element& element, const Scope& scope);

class Expander {
public:
    // The ids that it makes up start with the prefix.
    Expander(Library& library, std::string idPrefix) : library_(library), idPrefix_(std::move(idPrefix)) {}

    std::vector<Element> expandChildren(const Element& parent, const Scope& scope);

private:
    // The use of a component whose body is being expanded; its children fill the body's <slot>.
    struct Use {
        const Element& element;
        const Scope& scope;
        const Use* outer;
    };

    std::vector<Element> expandChildren(const Element& parent, const Scope& scope, const Use* use);
    Element expand(const Element& element, const Scope& scope, const Use* use);
    Element expandComponent(const Element& component, const Use& use);
    Element expandSlot(const Element& slot, const Scope& scope, const Use* use);
    Element clipToFirstChild(Element group);
    std::string newId() { return idPrefix_ + std::to_string(idCount_++); }

    Library& library_;
    std::string idPrefix_;
    int idCount_ = 0;
    int depth_ = 0;
};

} // namespace bake
