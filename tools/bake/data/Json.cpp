/*
 * Parses text with RapidJSON, copies the result into the variant that Json holds, and writes it
 * back as compact text. The typed getters all go through as, which throws on a mismatch and quotes
 * the value by means of dump. Members are a plain list searched from the front, so their order
 * survives.
 */
#include "data/Json.h"

#include "support/Problems.h"
#include "support/Text.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/writer.h>

#include <algorithm>

namespace bake {

namespace {

// Copies a RapidJSON value recursively, so that nothing depends on the document afterwards. Whole
// numbers become doubles too, and null becomes the empty state.
Json convert(const rapidjson::Value& value) {
    if (value.IsBool())
        return value.GetBool();
    if (value.IsNumber())
        return value.GetDouble();
    if (value.IsString())
        return std::string(value.GetString());
    if (value.IsArray()) {
        Json::Array items;
        for (const auto& item : value.GetArray())
            items.push_back(convert(item));
        return items;
    }
    if (value.IsObject()) {
        Json::Object members;
        for (const auto& member : value.GetObject())
            members.emplace_back(member.name.GetString(), convert(member.value));
        return members;
    }
    return {};
}

std::string quoted(const std::string& text) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer>(buffer).String(text.c_str());
    return buffer.GetString();
}

} // namespace

Json Json::parse(const std::string& text) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag>(text.c_str());
    if (document.HasParseError()) {
        const auto line = 1 + std::count(text.data(), text.data() + document.GetErrorOffset(), '\n');
        throw Error("line " + std::to_string(line) + ": " +
                    rapidjson::GetParseError_En(document.GetParseError()));
    }
    return convert(document);
}

Json Json::fromText(const std::string& text) {
    rapidjson::Document document;
    document.Parse(text.c_str());
    // "12" becomes a number and "[1,2]" an array. Text that does not parse, such as a bare word,
    // stays text; so do "null" and a quoted string, which keeps its quotes.
    return document.HasParseError() || document.IsString() || document.IsNull() ? Json(text)
                                                                                : convert(document);
}

std::string Json::dump() const {
    if (is<bool>())
        return flag() ? "true" : "false";
    if (is<double>())
        return toText(number());
    if (is<std::string>())
        return quoted(text());
    std::string list;
    if (is<Array>()) {
        // A comma is due once the list has content, which works because no value dumps to an empty
        // string.
        for (const Json& item : items())
            list += (list.empty() ? "" : ",") + item.dump();
        return "[" + list + "]";
    }
    if (is<Object>()) {
        for (const auto& [name, value] : members())
            list += (list.empty() ? "" : ",") + quoted(name) + ":" + value.dump();
        return "{" + list + "}";
    }
    return "null";
}

// Quotes at most 60 characters of the offending value. dump calls a getter only after testing the
// type, so the two cannot call each other without end.
template <class T>
const T& Json::as(const char* kind) const {
    if (!is<T>())
        throw Error(dump().substr(0, 60) + " should be " + kind);
    return std::get<T>(value_);
}

bool Json::flag() const {
    return as<bool>("true or false");
}

double Json::number() const {
    return as<double>("a number");
}

const std::string& Json::text() const {
    return as<std::string>("a string");
}

const Json::Array& Json::items() const {
    return as<Array>("an array");
}

const Json::Object& Json::members() const {
    return as<Object>("an object");
}

// Throws when the value is not an object. If a name occurs twice, the first one counts. The
// pointer goes into the member list, so adding or removing members can invalidate it.
const Json* Json::find(const std::string& name) const {
    for (const auto& [key, value] : members())
        if (key == name)
            return &value;
    return nullptr;
}

// Answers a copy, so changing it leaves this object as it was.
Json Json::get(const std::string& name, Json fallback) const {
    const Json* found = find(name);
    return found ? *found : fallback;
}

Json& Json::member(const std::string& name, Json initial) {
    // The reference answered here lasts only until the member list changes again.
    Json* found = find(name);
    return found ? *found : members().emplace_back(name, std::move(initial)).second;
}

void Json::remove(const std::string& name) {
    // Removes each member of that name, including duplicates; an absent name changes nothing.
    std::erase_if(members(), [&](const auto& member) { return member.first == name; });
}

} // namespace bake
