// Shapes text and icons into paths, so that they can be filled, edged and fitted like any other drawing.
#pragma once

namespace bake {

struct Element;

// Replaces each <outline> in the tree with a group in which every <path> without data has the outline's.
void shapeOutlines(Element& element);

} // namespace bake
