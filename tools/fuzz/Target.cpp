/*
 * Joins the groups of targets into one list, finds a target in it by its exact name, and ends the
 * process when a rule is broken.
 */
#include "Target.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace fuzz {

std::vector<Target> allTargets() {
    std::vector<Target> all;
    for (const std::vector<Target>& group : {saveTargets(), tableTargets(), assetTargets()})
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

Target targetCalled(const std::string& name) {
    for (const Target& target : allTargets())
        if (target.name == name)
            return target;
    throw std::runtime_error("there is no target " + name);
}

void require(bool holds, const char* rule) {
    if (holds)
        return;
    std::fprintf(stderr, "broken rule: %s\n", rule);
    // Aborts and doesn't throw, because main() catches exceptions and would turn one into an
    // ordinary exit.
    std::abort();
}

} // namespace fuzz
