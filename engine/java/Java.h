// The application's Java part, as native code sees it: static methods by class path, name and JNI
// signature. Each host installs its own; with none installed, every method is missing.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// Void, boolean, int, float or String, the last in UTF-8. A null String arrives as empty text.
using JavaValue = std::variant<std::monostate, bool, int, float, std::string>;

struct JavaCall {
    // Such as "org/orbix/cpp/FunctionLibrary", "alert" and "(Ljava/lang/String;)V".
    std::string classPath;
    std::string method;
    std::string signature;
    std::vector<JavaValue> arguments;

    // False, 0, 0.0, empty text or void, as the signature's result type has it.
    JavaValue defaultResult() const;

    bool operator==(const JavaCall&) const = default;
};

class Java {
public:
    virtual ~Java() = default;

    // The result, of the signature's type; nothing when the class or the method is missing.
    virtual std::optional<JavaValue> call(const JavaCall& call) = 0;

    // The result as a T, or T's default.
    template <class T>
    T ask(const JavaCall& question) {
        const std::optional<JavaValue> result = call(question);
        const T* value = result ? std::get_if<T>(&*result) : nullptr;
        return value ? *value : T{};
    }
};

Java& java();
// The host keeps the ownership, and installs null before it destroys its implementation.
void installJava(Java* implementation);

} // namespace engine
