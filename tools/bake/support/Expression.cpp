/*
 * Evaluates the expressions between braces and fills their values into texts. Every value is a
 * text, which counts as a number only where an operator or function needs one. The Evaluator is a
 * recursive descent parser: choice calls either, which calls both, and so on down to operand, and
 * each level binds tighter than the one before. They all consume the same remaining text and share
 * one flag that tells whether the current part counts. interpolate finds the braces and passes
 * what is between them to evaluate.
 */
#include "support/Expression.h"

#include "support/Functions.h"
#include "support/Problems.h"
#include "support/Scope.h"
#include "support/Text.h"

#include <cmath>

namespace bake {

namespace {

using Value = std::string;

Value fromBool(bool flag) {
    return flag ? "true" : "false";
}

// The cast matters: isalnum is undefined for negative characters.
bool isWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Compares as numbers when both sides are numbers, so 1.0 equals 1, and otherwise as exact text.
bool equal(const Value& a, const Value& b) {
    const auto x = parseNumber(a), y = parseNumber(b);
    return x && y ? *x == *y : a == b;
}

Value apply(std::string_view sign, const Value& a, const Value& b) {
    if (sign == "==" || sign == "!=")
        return fromBool(equal(a, b) == (sign == "=="));
    // Joins texts as soon as one side is not a number: 1 + 2 is 3, but 'a' + 1 is a1.
    if (sign == "+" && !(parseNumber(a) && parseNumber(b)))
        return a + b;
    const double x = toNumber(a), y = toNumber(b);
    switch (sign[0]) {
    case '<': return fromBool(sign == "<" ? x < y : x <= y);
    case '>': return fromBool(sign == ">" ? x > y : x >= y);
    case '+': return toText(x + y);
    case '-': return toText(x - y);
    case '*': return toText(x * y);
    case '/': return toText(x / y);
    // The remainder takes the sign of the divisor, so -1 % 5 is 4 and an index wraps around
    // downwards too.
    default: return toText(x - y * std::floor(x / y));
    }
}

// Evaluates while it parses. A branch that is not taken is parsed but not evaluated.
class Evaluator {
public:
    Evaluator(std::string_view text, const Scope& scope) : rest_(text), scope_(scope) {}

    // Text left over after a full expression is an error: "1 2" fails at the 2.
    Value whole() {
        Value value = choice();
        skipSpace();
        if (!rest_.empty())
            throw Error("unexpected \"" + std::string(rest_) + "\"");
        return value;
    }

private:
    using Rule = Value (Evaluator::*)();

    // Both branches must be parsed to find where the expression ends. Each may be a choice itself,
    // so a ? 1 : b ? 2 : 3 needs no brackets.
    Value choice() {
        Value condition = either();
        if (!accept("?"))
            return condition;
        const bool first = isTrue(condition);
        Value a = branch(first, &Evaluator::choice);
        expect(":");
        Value b = branch(!first, &Evaluator::choice);
        return first ? a : b;
    }

    // Yields the deciding operand rather than true or false: 0 or 5 is 5. Once a value is true,
    // the later operands are only parsed.
    Value either() {
        Value value = both();
        while (accept("or"))
            if (Value other = branch(!isTrue(value), &Evaluator::both); !isTrue(value))
                value = other;
        return value;
    }

    // The first false operand stays the result, and otherwise the last one is: 3 and 4 is 4.
    Value both() {
        Value value = negation();
        while (accept("and"))
            if (Value other = branch(isTrue(value), &Evaluator::negation); isTrue(value))
                value = other;
        return value;
    }

    // Binds more loosely than a comparison, so not a == b negates the whole comparison.
    Value negation() { return accept("not") ? fromBool(!isTrue(negation())) : comparison(); }
    // The two-character signs must come first; otherwise < would match the start of <= and leave
    // the = behind.
    Value comparison() { return chain({"==", "!=", "<=", ">=", "<", ">"}, &Evaluator::sum); }
    Value sum() { return chain({"+", "-"}, &Evaluator::product); }
    Value product() { return chain({"*", "/", "%"}, &Evaluator::operand); }

    Value operand() {
        if (accept("-")) {
            // Takes a single operand, so -2 + 3 is 1. In a branch not taken the value may be an
            // empty text, so no arithmetic is done on it.
            const Value value = operand();
            return live_ ? apply("-", "0", value) : value;
        }
        if (accept("(")) {
            Value value = choice();
            expect(")");
            return value;
        }
        if (accept("'")) {
            // Spaces after the opening quote are kept, because take skips none. There is no escape
            // for a quote inside.
            Value text = take([](char c) { return c != '\''; });
            expect("'");
            return text;
        }
        // The failed accepts above have already skipped the spaces. The dot and # let 0.5 and
        // #ff0000 pass as one word.
        const Value word = take([](char c) { return isWordCharacter(c) || c == '.' || c == '#'; });
        if (word.empty())
            throw Error("a value is missing");
        // What does not begin with a letter stands for itself, such as a number or a colour.
        if (!std::isalpha(static_cast<unsigned char>(word[0])) || word == "true" || word == "false")
            return word;
        return accept("(") ? call(word) : variable(word);
    }

    // Needs at least one argument, since choice fails on an empty pair of brackets.
    Value call(const std::string& name) {
        std::vector<Value> arguments;
        do
            arguments.push_back(choice());
        while (accept(","));
        expect(")");
        return live_ ? callFunction(name, arguments, scope_) : Value();
    }

    Value variable(const std::string& name) const {
        const std::string* value = scope_.find(name);
        // An unknown name is an error only where its value counts, so a condition can guard its
        // use.
        if (!value && live_)
            throw Error("no variable " + name);
        return value ? *value : Value();
    }

    // Groups from the left: 7 - 2 - 1 is 4. After each match the search restarts at the first
    // sign, and it ends when none fits.
    Value chain(std::initializer_list<std::string_view> signs, Rule next) {
        Value value = (this->*next)();
        for (auto sign = signs.begin(); sign != signs.end();) {
            if (!accept(*sign)) {
                ++sign;
                continue;
            }
            const Value right = (this->*next)();
            if (live_)
                value = apply(*sign, value, right);
            sign = signs.begin();
        }
        return value;
    }

    Value branch(bool taken, Rule rule) {
        const bool wasLive = live_;
        // Inside a branch not taken, nested branches stay dead whatever their own condition says.
        live_ = live_ && taken;
        Value value = (this->*rule)();
        live_ = wasLive;
        return value;
    }

    Value take(bool (*belongs)(char)) {
        size_t length = 0;
        while (length < rest_.size() && belongs(rest_[length]))
            ++length;
        Value taken(rest_.substr(0, length));
        rest_.remove_prefix(length);
        return taken;
    }

    void skipSpace() {
        take([](char c) { return c == ' ' || c == '\n' || c == '\t'; });
    }

    // Skips spaces even when it refuses the token. A word must end where the token ends, so "or"
    // does not match the start of "order".
    bool accept(std::string_view token) {
        skipSpace();
        if (!rest_.starts_with(token))
            return false;
        if (isWordCharacter(token[0]) && rest_.size() > token.size() && isWordCharacter(rest_[token.size()]))
            return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    void expect(std::string_view token) {
        if (!accept(token))
            throw Error("\"" + std::string(token) + "\" is missing");
    }

    // Views the caller's text, which must outlive the evaluator.
    std::string_view rest_;
    const Scope& scope_;
    bool live_ = true;
};

} // namespace

std::string evaluate(std::string_view expression, const Scope& scope) {
    try {
        return Evaluator(expression, scope).whole();
    } catch (const Error& error) {
        throw Error(error.what() + (" in {" + std::string(expression) + "}"));
    }
}

// "a{{b{1+2}" becomes "a{b3". Values are not searched for braces again, and a closing brace
// outside an expression stays as it is.
std::string interpolate(std::string_view text, const Scope& scope) {
    std::string result;
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
        result += text.substr(0, open);
        text.remove_prefix(open + 1);
        if (text.starts_with('{')) {
            result += '{';
            text.remove_prefix(1);
            continue;
        }
        // The first closing brace ends the expression, even inside quotes.
        const size_t close = text.find('}');
        if (close == text.npos)
            throw Error("the brace before \"" + std::string(text) + "\" is not closed");
        result += evaluate(text.substr(0, close), scope);
        text.remove_prefix(close + 1);
    }
    return result += text;
}

// Looks at the text, not the number, so "0.0" is true.
bool isTrue(std::string_view value) {
    return !value.empty() && value != "0" && value != "false";
}

} // namespace bake
