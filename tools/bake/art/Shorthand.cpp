/*
 * Rewrites shorthand attributes of a single element in place. Gradients and blurs become
 * definitions in the library, and the attribute then refers to them by a url; placement becomes a
 * transform. Children are not visited, so the caller has to pass each element.
 */
#include "art/Shorthand.h"

#include "art/Library.h"
#include "support/Problems.h"
#include "support/Text.h"

namespace bake {

namespace {

// Only departures from SVG's defaults are listed. A linear gradient already runs from left to
// right, so "across" needs no attributes, while "down" has to set x2 back to 0.
const std::map<std::string, Element> gradientKinds = {
    {"down", {"linearGradient", {{"x2", "0"}, {"y2", "1"}}}},
    {"across", {"linearGradient"}},
    {"diagonal", {"linearGradient", {{"x2", "1"}, {"y2", "1"}}}},
    {"radial", {"radialGradient"}},
    {"ball", {"radialGradient", {{"cx", ".36"}, {"cy", ".3"}, {"r", ".78"}}}},
};

// An id made from the content is the same wherever it is written, which keeps cache keys steady.
std::string define(Element definition, Library& library) {
    // The digest is taken before the id is set, so it covers the content alone. Equal definitions
    // get the same id, and emplace then keeps the one already there.
    const std::string id = "s" + digest(definition.toXml()).substr(0, 10);
    definition.set("id", id);
    library.definitions.emplace(id, std::make_shared<Element>(std::move(definition)));
    return "url(#" + id + ")";
}

void expandGradient(std::string& paint, Library& library) {
    const size_t open = paint.find('(');
    const auto kind = gradientKinds.find(paint.substr(0, open));
    // Plain colours and url(...) end here, since what precedes the bracket is no gradient kind.
    // Without a bracket, open is npos and the whole paint is looked up.
    if (kind == gradientKinds.end() || !paint.ends_with(')'))
        return;
    const auto stops = split(paint.substr(open + 1, paint.size() - open - 2), ",");
    if (stops.size() < 2)
        throw Error(paint + " needs two colours");
    Element gradient = kind->second;
    for (size_t i = 0; i < stops.size(); ++i) {
        const auto parts = words(stops[i]);
        // Stops without an offset are spread evenly by index: down(#fff,#888,#000) puts them at 0,
        // 0.5 and 1, and writing "#888 .3" moves the middle one to 0.3.
        const double offset = parts.size() > 1 ? toNumber(parts[1]) : i / (stops.size() - 1.0);
        gradient.children.push_back({"stop", {{"offset", toText(offset)}, {"stop-color", parts[0]}}});
    }
    paint = define(std::move(gradient), library);
}

void expandBlur(Element& element, Library& library) {
    const std::string deviation = element.take("blur");
    if (deviation.empty())
        return;
    // A region relative to the shape would cut off the blur of a thin one.
    Element filter{"filter",
                   {{"filterUnits", "userSpaceOnUse"},
                    {"x", "-2048"},
                    {"y", "-2048"},
                    {"width", "4096"},
                    {"height", "4096"},
                    {"color-interpolation-filters", "sRGB"}},
                   {{"feGaussianBlur", {{"stdDeviation", deviation}}}}};
    element.set("filter", define(std::move(filter), library));
}

void expandPlacement(Element& element) {
    std::string transform;
    // The order is fixed, however the attributes were written: at="10 20" with scale="2" gives
    // "translate(10 20) scale(2)", so the shape is scaled about its own origin and then moved. An
    // existing transform goes last and so applies to the shape first.
    for (const auto& [attribute, function] :
         {std::pair{"at", "translate("}, {"rotate", "rotate("}, {"scale", "scale("}})
        if (const std::string value = element.take(attribute); !value.empty())
            transform += function + value + ") ";
    if (!transform.empty())
        element.set("transform", trim(transform + element.get("transform", "")));
}

} // namespace

void expandShorthand(Element& element, Library& library) {
    // Filter primitives have attributes of the same names.
    if (element.name.starts_with("fe"))
        return;
    for (auto& [name, value] : element.attributes)
        if (name == "fill" || name == "stroke")
            expandGradient(value, library);
    // These two take and set attributes, so they wait until the loop over the attributes is done.
    expandBlur(element, library);
    expandPlacement(element);
}

} // namespace bake
