// Costly results, stored under the digest of everything they depend on. An entry never changes and
// appears whole, so any number of bakers may share the folder.
#pragma once

#include <functional>
#include <string>

namespace bake {

class Cache {
public:
    explicit Cache(std::string folder) : folder_(std::move(folder)) {}

    // The key of whatever is made from this description.
    static std::string keyOf(const std::string& description);

    bool has(const std::string& key) const;
    // The stored bytes, made and stored first when they are not there.
    std::string fetch(const std::string& key, const std::function<std::string()>& make) const;

private:
    std::string pathOf(const std::string& key) const;

    std::string folder_;
};

} // namespace bake
