// The options of a host program, as "--name", "--name value" or "--name=value". Whatever is wrong with them
// throws std::runtime_error, with one line for the user.
#pragma once

#include "engine/core/Geometry.h"

#include <map>
#include <optional>
#include <set>
#include <string>

class CommandLine {
public:
    using Names = std::set<std::string>;

    CommandLine(int argc, char** argv, const Names& switches, const Names& withValue);

    bool has(const std::string& name) const { return values_.contains(name); }
    std::optional<std::string> value(const std::string& name) const;

    // "--size WIDTHxHEIGHT", in pixels.
    std::optional<engine::Size> screenSize() const;
    // "--assets DIR", or else the assets that were built with the program.
    std::string assetsFolder() const;

private:
    std::map<std::string, std::string> values_;
};
