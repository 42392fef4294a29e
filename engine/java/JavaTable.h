// A Java part made of a table, for hosts that have no JVM. Methods are known by name alone. One that the
// table does not list exists all the same, and answers its type's default.
#pragma once

#include "engine/java/Java.h"

#include <functional>
#include <map>
#include <set>

namespace engine {

class JavaTable : public Java {
public:
    using Method = std::function<JavaValue(const JavaCall&)>;

    // `name` is "method", or "method:argument" for the calls with that first argument, which goes first.
    // A result is converted to the signature's type where both are numbers or booleans.
    void define(std::string name, Method method);
    void answer(std::string name, JavaValue result);
    // For a void method.
    void on(std::string name, std::function<void(const JavaCall&)> action);

    // Takes a method name or a whole class path out of the Java part.
    void makeMissing(std::string name) { missing_.insert(std::move(name)); }
    // Hears of every call to a method that is not missing, before it is answered.
    void setObserver(std::function<void(const JavaCall&)> observer) { observer_ = std::move(observer); }

    std::optional<JavaValue> call(const JavaCall& call) override;

private:
    Method methodFor(const JavaCall& call) const;

    std::map<std::string, Method> methods_;
    std::set<std::string> missing_;
    std::function<void(const JavaCall&)> observer_;
};

// A value as Java would print it; empty for void.
std::string toText(const JavaValue& value);

} // namespace engine
