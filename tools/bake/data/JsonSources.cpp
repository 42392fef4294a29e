/*
 * Reads a folder of JSON files and works out their templates, variables, loops and conditions,
 * leaving plain data. Files under shared/ are read first and give only templates; each other file
 * is then expanded with a copy of these plus its own. TemplateExpander walks the values
 * recursively with a Scope for the variables in reach. runControl handles loops and conditions for
 * both arrays and objects, and merge joins what they yield in an object.
 */
#include "data/JsonSources.h"

#include "Bakery.h"
#include "support/Expression.h"
#include "support/Files.h"
#include "support/Scope.h"
#include "support/Text.h"

namespace bake {

namespace {

constexpr int deepestNesting = 32;

// The space belongs to the test, so that ordinary names such as "format" are not taken for a loop.
bool isControl(const std::string& key) {
    return key.starts_with("for ") || key.starts_with("if ");
}

// Runs the body as often as a key "for a b in rows" or "if test" asks.
void runControl(const std::string& key, const Scope& scope, const std::function<void(const Scope&)>& body) {
    if (key.starts_with("if ")) {
        if (isTrue(evaluate(key.substr(3), scope)))
            body(scope);
        return;
    }
    const size_t in = key.find(" in ");
    if (in == key.npos)
        throw Error("\"" + key + "\" should read \"for name in values\"");
    // For "for a b in rows", " in " is found at 7: the names are the three characters from 4, "a
    // b", and the values start at 11. The values are interpolated before repeat sees them, so they
    // can come from a variable.
    scope.repeat(split(key.substr(4, in - 4), " ,"), interpolate(key.substr(in + 4), scope), body);
}

// Later members replace earlier ones, but children and notes add up and objects are merged.
void merge(Json& object, const std::string& name, Json value) {
    Json* old = object.find(name);
    if (old && (name == "children" || name == "notes")) {
        // Both sides have to be arrays here, or items throws.
        old->items().insert(old->items().end(), value.items().begin(), value.items().end());
    } else if (old && old->is<Json::Object>() && value.is<Json::Object>()) {
        // Merging {"y": 3} into {"x": 1, "y": 2} gives {"x": 1, "y": 3}. The same rules hold at
        // each depth, so nested children add up too.
        for (auto& [key, inner] : value.members())
            merge(*old, key, std::move(inner));
    } else {
        object.member(name) = std::move(value);
    }
}

class TemplateExpander {
public:
    // A template learnt later replaces an earlier one of the same name, which lets a file override
    // a shared template.
    void learn(const Json& source) {
        const Json templates = source.get("templates", Json::Object());
        for (const auto& [name, body] : templates.members())
            templates_[name] = body;
    }

    Json expand(const Json& value, const Scope& scope) {
        if (value.is<std::string>())
            return expandText(value.text(), scope);
        if (value.is<Json::Object>())
            return expandObject(value, scope);
        if (!value.is<Json::Array>())
            return value;
        Json::Array items;
        for (const Json& item : value.items())
            append(item, scope, items);
        return items;
    }

private:
    static Json expandText(const std::string& text, const Scope& scope) {
        // Text that is one expression from end to end may turn into a number, flag or array. The
        // first closing brace has to be the last character, so "{n}" can become a number while
        // "{a}{b}" and "{n} px" stay strings.
        const bool isOneExpression = text.starts_with('{') && text.find('}') == text.size() - 1;
        const std::string result = interpolate(text, scope);
        return isOneExpression ? Json::fromText(result) : Json(result);
    }

    // An item that is only a loop or a condition stands for the items that it yields.
    void append(const Json& item, const Scope& scope, Json::Array& items) {
        if (!item.is<Json::Object>() || item.members().size() != 1 || !isControl(item.members()[0].first))
            return items.push_back(expand(item, scope));
        const Json& body = item.members()[0].second;
        runControl(item.members()[0].first, scope, [&](const Scope& inner) {
            // The items of an array body are added one by one, not as a nested array. Going
            // through append again lets loops and conditions nest.
            if (!body.is<Json::Array>())
                return append(body, inner, items);
            for (const Json& each : body.items())
                append(each, inner, items);
        });
    }

    Json expandObject(const Json& source, const Scope& outer) {
        // An inner scope keeps the variables of "let" from reaching the siblings of this object.
        Scope scope = outer.inner();
        // Set in the order written and expanded in the same scope, so a variable can use those
        // before it.
        if (const Json* variables = source.find("let"))
            for (const auto& [name, value] : variables->members())
                scope.set(name, expand(value, scope).asText());
        // The template's result is the base onto which the members beside "use" are merged. They
        // therefore override its values, while their children and notes follow the template's own.
        Json result = source.find("use") ? instantiate(source, scope) : Json::Object();
        for (const auto& member : source.members()) {
            const std::string& key = member.first;
            if (isControl(key)) {
                runControl(key, scope, [&](const Scope& inner) {
                    // The body is expanded as an object of its own, in the scope of this round,
                    // and its members land in the surrounding object. When rounds yield the same
                    // name, merge decides what remains.
                    Json yielded = expandObject(member.second, inner);
                    for (auto& [name, value] : yielded.members())
                        merge(result, name, std::move(value));
                });
            } else if (key != "let" && key != "use" && key != "with" && key != "params" &&
                       key != "templates") {
                merge(result, interpolate(key, scope), expand(member.second, scope));
            }
        }
        return result;
    }

    Json instantiate(const Json& use, const Scope& outer) {
        // Called only when "use" is present. The name may hold expressions, so a variable can
        // choose the template.
        const std::string name = interpolate(use.find("use")->text(), outer);
        const auto found = templates_.find(name);
        if (found == templates_.end())
            throw Error("no template " + name);
        if (++depth_ > deepestNesting)
            throw Error("the template " + name + " uses itself without end");
        const Json given = use.get("with", Json::Object());
        const Json parameters = found->second.get("params", Json::Object());
        // An argument that the template does not declare is an error, so a misspelt one does not
        // go unnoticed.
        for (const auto& [parameter, value] : given.members())
            if (!parameters.find(parameter))
                throw Error("the template " + name + " has no parameter " + parameter);
        Scope scope = outer.inner();
        for (const auto& [parameter, fallback] : parameters.members()) {
            const Json* value = given.find(parameter);
            // Arguments are expanded in the scope of the use, but fallbacks in the template's new
            // scope, where they can refer to parameters listed earlier.
            scope.set(parameter, (value ? expand(*value, outer) : expand(fallback, scope)).asText());
        }
        // The template expands like any other object, so it can have variables, loops and a "use"
        // of its own.
        Json result = expandObject(found->second, scope);
        --depth_;
        return result;
    }

    std::map<std::string, Json> templates_;
    // Counts the instantiate calls in progress. The thirty-third nested one throws, before endless
    // recursion can exhaust the stack.
    int depth_ = 0;
};

} // namespace

std::vector<JsonSource> readJsonSources(Bakery& bakery, const std::string& folder,
                                        const std::string& extension) {
    // Goes through either the shared files or the others. Each file is parsed and used within its
    // own attempt, under its own place.
    const auto forEachFile = [&](bool shared, const auto& use) {
        for (const std::string& name : listFiles(bakery.source + "/" + folder, ".json")) {
            const std::string place = folder + "/" + name;
            if (name.starts_with("shared/") == shared)
                bakery.problems.attempt(
                    place, [&] { use(name, Json::parse(readFile(bakery.source + "/" + place))); });
        }
    };
    TemplateExpander shared;
    // This has to finish before the second pass, which copies the templates learnt here.
    forEachFile(true, [&](const std::string&, const Json& source) { shared.learn(source); });

    std::vector<JsonSource> sources;
    forEachFile(false, [&](const std::string& name, const Json& source) {
        // A copy for each file keeps its templates out of the others.
        TemplateExpander expander = shared;
        expander.learn(source);
        // Expanding before looking for "files" lets loops and templates produce its entries.
        const Json content = expander.expand(source, Scope());
        const std::string place = folder + "/" + name;
        const Json* files = content.find("files");
        if (!files)
            return sources.push_back({withExtension(name, extension), place, content});
        // Each member becomes a source of its own, with its key as the path as it stands; the
        // given extension is not applied.
        for (const auto& [path, each] : files->members())
            sources.push_back({path, place + ": " + path, each});
    });
    return sources;
}

} // namespace bake
