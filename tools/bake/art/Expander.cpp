/*
 * Expands art elements into plain SVG. walk runs the control elements and passes the rest to a
 * visitor; Expander's visitor turns each into an SVG element, a component's group or the content
 * of a slot. Components nest through a chain of uses, which tells a slot whose content to show and
 * in which scope. Errors gain a line number in walk and component names on the way out.
 */
#include "art/Expander.h"

#include "art/Shorthand.h"
#include "support/Expression.h"
#include "support/Text.h"

#include <algorithm>

namespace bake {

namespace {

constexpr int deepestNesting = 64;

const auto svgElements =
    words("circle clipPath defs ellipse filter g line linearGradient marker mask path pattern "
          "polygon polyline radialGradient rect stop svg symbol text tspan use outline");
// What any component accepts beside its parameters; these go to the group around its body.
const auto groupAttributes = words("at rotate scale transform opacity blur filter clip-path mask style id");

bool contains(const std::vector<std::string>& list, const std::string& word) {
    return std::ranges::find(list, word) != list.end();
}

// A reason with the line of the source in front. The line of a component's use replaces one in its body,
// which may be in another file.
struct LineError : Error {
    LineError(int line, const std::string& reason)
        : Error("line " + std::to_string(line) + ": " + reason), reason(reason) {}
    std::string reason;
};

// Several attributes are loops within one another.
void repeat(const Element& loop, size_t attribute, Scope& scope, const ElementVisitor& visit) {
    // Past the last attribute the body runs. The first attribute is the outermost loop, and each
    // list is interpolated inside the loops before it, so it can depend on their variables.
    if (attribute == loop.attributes.size())
        return walk(loop, scope, visit);
    const auto& [name, rows] = loop.attributes[attribute];
    scope.repeat({name}, interpolate(rows, scope),
                 [&](Scope& row) { repeat(loop, attribute + 1, row, visit); });
}

void runLoop(const Element& loop, Scope& scope, const ElementVisitor& visit) {
    // With "in", a single loop sets all the names in "each" for every row; without it, each
    // attribute is a loop of its own.
    if (!loop.find("in"))
        return repeat(loop, 0, scope, visit);
    scope.repeat(words(loop.get("each")), interpolate(loop.get("in"), scope),
                 [&](Scope& row) { walk(loop, row, visit); });
}

bool holds(const std::string& test, const Scope& scope) {
    // A test without braces is an expression as a whole; with braces, only the parts inside them
    // are worked out and the resulting text is judged.
    return isTrue(test.find('{') == test.npos ? evaluate(test, scope) : interpolate(test, scope));
}

} // namespace

void walk(const Element& parent, Scope& scope, const ElementVisitor& visit) {
    bool branchTaken = false;
    for (const Element& child : parent.children) {
        try {
            if (child.name == "let") {
                // Set one by one in the scope that was passed in, so a later attribute or sibling
                // can use an earlier value.
                for (const auto& [name, value] : child.attributes)
                    scope.set(name, interpolate(value, scope));
            } else if (child.name == "for") {
                runLoop(child, scope, visit);
            } else if (child.name == "if" || child.name == "else") {
                // An else is tried only while no branch has been taken, and one with a test works
                // as "else if". After a false if, a true else test sets branchTaken, and the next
                // else is skipped.
                const bool open = child.name == "if" || !branchTaken;
                if (open && (branchTaken = holds(
                                 child.name == "if" ? child.get("test") : child.get("test", "1"), scope)))
                    walk(child, scope, visit);
            } else {
                visit(child, scope);
            }
        } catch (const LineError&) {
            // The error already has the line of an inner element, which is more exact than this
            // child's.
            throw;
        } catch (const Error& error) {
            throw LineError(child.line, error.what());
        }
    }
}

// Children are not copied, since they must be expanded in scopes of their own.
Element filledIn(const Element& element, const Scope& scope) {
    Element result{.name = element.name, .text = interpolate(element.text, scope), .line = element.line};
    for (const auto& [name, value] : element.attributes)
        result.attributes.emplace_back(name, interpolate(value, scope));
    return result;
}

std::vector<Element> Expander::expandChildren(const Element& parent, const Scope& scope) {
    return expandChildren(parent, scope, nullptr);
}

std::vector<Element> Expander::expandChildren(const Element& parent, const Scope& scope, const Use* use) {
    std::vector<Element> children;
    // The inner scope keeps a let among these children from reaching the parent's siblings.
    Scope inner = scope.inner();
    walk(parent, inner, [&](const Element& child, Scope& here) {
        Element result = expand(child, here, use);
        // The slot was only a wrapper to return several elements as one, so its children take its
        // place.
        if (result.name == "slot")
            std::ranges::move(result.children, std::back_inserter(children));
        else
            children.push_back(std::move(result));
    });
    return children;
}

Element Expander::expand(const Element& element, const Scope& scope, const Use* use) {
    if (element.name == "slot")
        return expandSlot(element, scope, use);
    // Components are looked up before the SVG names, so a component may take the name of an SVG
    // element.
    if (const auto component = library_.components.find(element.name); component != library_.components.end())
        return expandComponent(*component->second, {element, scope, use});

    const std::string& name = element.name;
    if (name == "feDropShadow")
        throw Error("librsvg draws nothing through <feDropShadow>; use the filter \"drop\"");
    if (!name.empty() && name != "inside" && !name.starts_with("fe") && !contains(svgElements, name))
        throw Error("no component or SVG element <" + name + ">");
    Element result = filledIn(element, scope);
    expandShorthand(result, library_);
    result.children = expandChildren(element, scope, use);
    return name == "inside" ? clipToFirstChild(std::move(result)) : result;
}

Element Expander::expandComponent(const Element& component, const Use& use) {
    // Counts the uses that are open at the moment. The limit turns a component that contains
    // itself into an error instead of endless recursion.
    if (++depth_ > deepestNesting)
        throw Error("<" + use.element.name + "> uses itself without end");
    Element given = filledIn(use.element, use.scope);
    Scope scope = use.scope.inner();
    // Set before the parameters, so that their defaults can use it as well as the body.
    scope.set("uid", newId());
    Element group{.name = "g"};
    try {
        for (const auto& [name, fallback] : component.attributes)
            if (name != "name")
                scope.set(name, given.find(name) ? given.take(name) : interpolate(fallback, scope));
        group.children = expandChildren(component, scope, &use);
    } catch (const LineError& error) {
        // Only the four outermost uses add their name, which keeps deep messages short. At depth
        // 6, levels 6 and 5 pass the bare reason on and levels 4 to 1 each put their name in
        // front. The line is dropped here, and the walk around the use adds its own.
        throw Error(depth_-- > 4 ? error.reason : "<" + use.element.name + ">: " + error.reason);
    }
    // Reached only by an x or y that the component does not declare itself. x="10" alone becomes
    // at="10 0" and replaces any at that was given.
    if (given.find("x") || given.find("y")) {
        given.set("at", given.get("x", "0") + " " + given.get("y", "0"));
        given.take("x");
        given.take("y");
    }
    for (const auto& [name, value] : given.attributes)
        if (!contains(groupAttributes, name))
            throw Error("<" + given.name + "> has no parameter " + name);
    group.attributes = std::move(given.attributes);
    // Must follow the step above, which may still add an at.
    expandShorthand(group, library_);
    --depth_;
    return group;
}

// The content sees the variables of the place where it was written, and the slot's attributes.
Element Expander::expandSlot(const Element& slot, const Scope& scope, const Use* use) {
    if (!use)
        throw Error("<slot> outside a component");
    Scope content = use->scope.inner();
    for (const auto& [name, value] : slot.attributes)
        content.set(name, interpolate(value, scope));
    // The outer use is passed on, so a slot written inside this content belongs to the component
    // around it, not to the one being filled.
    return {.name = "slot", .children = expandChildren(use->element, content, use->outer)};
}

Element Expander::clipToFirstChild(Element group) {
    if (group.children.empty())
        throw Error("<inside> needs a shape");
    const std::string id = newId();
    // The first child serves twice: it is drawn as it is, and a copy becomes the clip for the
    // remaining children. The copy loses its filter and gives only the outline.
    Element shape = std::move(group.children.front());
    group.children.erase(group.children.begin());
    Element clip{"clipPath", {{"id", id}}, {shape}};
    clip.children.front().take("filter");
    Element content{"g", {{"clip-path", "url(#" + id + ")"}}, std::move(group.children)};
    // The shape comes first and so lies beneath the clipped content. The attributes of <inside> go
    // to the group around both.
    return {"g", std::move(group.attributes), {std::move(shape), std::move(clip), std::move(content)}};
}

} // namespace bake
