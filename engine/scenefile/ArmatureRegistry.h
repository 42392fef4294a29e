// The skeletal-animation descriptions that are loaded, by path. The engine keeps them and does not play them.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace engine {

class ArmatureRegistry {
public:
    // False, and reported, when the file is missing.
    bool add(std::string_view path);
    void remove(std::string_view path);
    bool has(std::string_view path) const;

private:
    std::set<std::string, std::less<>> paths_;
};

ArmatureRegistry& armatures();

} // namespace engine
