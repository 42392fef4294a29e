/*
 * Gathers into one defs element the definitions that a drawing reaches, by listing the ids that it
 * defines and refers to and then looking up those it does not define itself.
 */
#include "art/Library.h"

#include "support/Problems.h"

#include <set>

namespace bake {

namespace {

void collectIds(const Element& element, std::set<std::string>& defined, std::vector<std::string>& used) {
    for (const auto& [name, value] : element.attributes) {
        if (name == "id")
            defined.insert(value);
        else if (name == "href" && value.starts_with('#'))
            used.push_back(value.substr(1));
        else if (const size_t url = value.find("url(#"); url != value.npos)
            used.push_back(value.substr(url + 5, value.find(')', url) - url - 5));
    }
    for (const Element& child : element.children)
        collectIds(child, defined, used);
}

} // namespace

Element Library::definitionsFor(const Element& drawing) const {
    Element needed{.name = "defs"};
    std::set<std::string> defined;
    std::vector<std::string> used;
    collectIds(drawing, defined, used);
    // The list grows while it is read, so what the added definitions refer to is followed too. Ids
    // found inside them count as defined, which keeps shared and circular references from being
    // added again.
    for (size_t i = 0; i < used.size(); ++i) {
        if (defined.contains(used[i]))
            continue;
        const auto found = definitions.find(used[i]);
        if (found == definitions.end())
            throw Error("nothing has the id " + used[i]);
        needed.children.push_back(*found->second);
        collectIds(*found->second, defined, used);
    }
    return needed;
}

} // namespace bake
