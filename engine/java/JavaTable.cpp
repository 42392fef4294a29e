/*
 * Answers Java calls from a map of functions. A call is checked against the missing names, shown
 * to the observer, looked up, and its answer fitted to the result type that ends the signature. An
 * unlisted method counts as one that answers void, which the last step turns into the type's
 * default.
 */
#include "engine/java/JavaTable.h"

#include "engine/core/Log.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

// A boolean counts as a number here, true being 1; void and text give nothing.
std::optional<double> numberOf(const JavaValue& value) {
    return std::visit(
        []<class T>(const T& held) -> std::optional<double> {
            if constexpr (std::is_arithmetic_v<T>)
                return held;
            else
                return std::nullopt;
        },
        value);
}

// The fallback supplies both the wanted type and the value for what cannot be converted. For an
// int result, 2.9f becomes 2, while text or 3e9f becomes 0.
JavaValue convertedLike(const JavaValue& value, const JavaValue& fallback) {
    if (value.index() == fallback.index())
        return value;
    const std::optional<double> number = numberOf(value);
    if (number && std::holds_alternative<bool>(fallback))
        return *number != 0;
    if (number && std::holds_alternative<float>(fallback))
        return static_cast<float>(*number);
    // The range is tested first because casting a number that an int cannot hold is undefined. NaN
    // fails the comparison as well and ends at the fallback.
    if (number && std::holds_alternative<int>(fallback) &&
        std::abs(*number) <= std::numeric_limits<int>::max())
        return static_cast<int>(*number);
    return fallback;
}

} // namespace

void JavaTable::define(std::string name, Method method) {
    methods_.insert_or_assign(std::move(name), std::move(method));
}

void JavaTable::answer(std::string name, JavaValue result) {
    define(std::move(name), [result = std::move(result)](const JavaCall&) { return result; });
}

void JavaTable::on(std::string name, std::function<void(const JavaCall&)> action) {
    define(std::move(name), [action = std::move(action)](const JavaCall& call) {
        action(call);
        return JavaValue();
    });
}

std::optional<JavaValue> JavaTable::call(const JavaCall& call) {
    if (missing_.contains(call.classPath) || missing_.contains(call.method))
        return std::nullopt;
    if (observer_)
        observer_(call);
    const Method method = methodFor(call);
    return convertedLike(method ? method(call) : JavaValue(), call.defaultResult());
}

// A copy, since a method may redefine itself.
JavaTable::Method JavaTable::methodFor(const JavaCall& call) const {
    auto found = methods_.end();
    // A call of "play" with first argument 3 looks for "play:3" and then for "play"; without
    // arguments just the plain name is tried.
    if (!call.arguments.empty())
        found = methods_.find(call.method + ':' + toText(call.arguments.front()));
    if (found == methods_.end())
        found = methods_.find(call.method);
    return found == methods_.end() ? Method() : found->second;
}

std::string toText(const JavaValue& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag ? "true" : "false";
    if (const int* number = std::get_if<int>(&value))
        return std::to_string(*number);
    // Whole floats lose their fraction: 2.0f gives "2", so its entry is named "method:2".
    if (const float* number = std::get_if<float>(&value))
        return format("%g", *number);
    return {};
}

} // namespace engine
