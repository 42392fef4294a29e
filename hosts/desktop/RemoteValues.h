// The remote configuration of a desktop: the members of config/host.json. Where those name no event, one of
// the built-in level sets runs for the whole of each month, in rotation, so that events need no server.
#pragma once

#include "engine/java/Java.h"
#include "framework/helper/Json.h"

namespace desktop {

class RemoteValues {
public:
    static RemoteValues load();

    // Void for a key without a value.
    engine::JavaValue operator[](const std::string& key) const;

private:
    Json values_;
};

} // namespace desktop
