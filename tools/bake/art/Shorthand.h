// Attributes that spare an author a definition or a transform: gradients written in place, `blur`, `at`,
// `scale` and `rotate`.
#pragma once

namespace bake {

struct Element;
struct Library;

// Rewrites them as plain SVG and adds the definitions they need to the library.
void expandShorthand(Element& element, Library& library);

} // namespace bake
