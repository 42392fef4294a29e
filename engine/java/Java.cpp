#include "engine/java/Java.h"

#include <atomic>

namespace engine {

namespace {

class AbsentJava : public Java {
public:
    std::optional<JavaValue> call(const JavaCall&) override { return std::nullopt; }
};

// On a phone it is installed by the thread that loads the library.
std::atomic<Java*> installed = nullptr;

} // namespace

JavaValue JavaCall::defaultResult() const {
    switch (signature.empty() ? 'V' : signature.back()) {
    case 'Z': return false;
    case 'I': return 0;
    case 'F': return 0.0f;
    case ';': return std::string();
    default: return std::monostate();
    }
}

Java& java() {
    static AbsentJava absent;
    Java* current = installed;
    return current ? *current : absent;
}

void installJava(Java* implementation) {
    installed = implementation;
}

} // namespace engine
