#include "framework/helper/Json.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <rapidjson/document.h>

#include <cmath>
#include <limits>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

const rapidjson::Value& typed(const std::shared_ptr<const void>& value) {
    static const rapidjson::Value null;
    return value ? *static_cast<const rapidjson::Value*>(value.get()) : null;
}

const rapidjson::Value* findMember(const rapidjson::Value& object, std::string_view name) {
    if (!object.IsObject())
        return nullptr;
    for (const auto& member : object.GetObject())
        if (name == std::string_view(member.name.GetString(), member.name.GetStringLength()))
            return &member.value;
    return nullptr;
}

} // namespace

Json Json::parse(std::string_view text) {
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    auto document = std::make_shared<rapidjson::Document>();
    // Iteratively, so that no depth of nesting can overflow the stack.
    if (text.empty() ||
        document->Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size()).HasParseError())
        return {};
    return Json(std::shared_ptr<const rapidjson::Value>(std::move(document)));
}

Json Json::load(const std::string& path) {
    Json json = parse(engine::files().readText(path));
    if (json.isNull())
        engine::logError("%s is missing or is not JSON", path.c_str());
    return json;
}

bool Json::isNull() const {
    return typed(value_).IsNull();
}

bool Json::isObject() const {
    return typed(value_).IsObject();
}

bool Json::isArray() const {
    return typed(value_).IsArray();
}

bool Json::isInt() const {
    return typed(value_).IsInt();
}

bool Json::isReal() const {
    return typed(value_).IsDouble();
}

bool Json::isString() const {
    return typed(value_).IsString();
}

bool Json::has(std::string_view member) const {
    return findMember(typed(value_), member) != nullptr;
}

Json Json::operator[](std::string_view member) const {
    return Json({value_, findMember(typed(value_), member)});
}

std::vector<Json> Json::elements() const {
    std::vector<Json> elements;
    if (isArray())
        for (const rapidjson::Value& element : typed(value_).GetArray())
            elements.push_back(Json({value_, &element}));
    return elements;
}

bool Json::asBool(bool fallback) const {
    return typed(value_).IsBool() ? typed(value_).GetBool() : fallback;
}

int Json::asInt(int fallback) const {
    return isInt() ? typed(value_).GetInt() : fallback;
}

float Json::asFloat(float fallback) const {
    const rapidjson::Value& value = typed(value_);
    const bool fits = value.IsNumber() && std::abs(value.GetDouble()) <= std::numeric_limits<float>::max();
    return fits ? static_cast<float>(value.GetDouble()) : fallback;
}

std::string Json::asString(std::string_view fallback) const {
    const rapidjson::Value& value = typed(value_);
    return value.IsString() ? std::string(value.GetString(), value.GetStringLength()) : std::string(fallback);
}

std::vector<int> Json::asInts() const {
    std::vector<int> numbers;
    for (const Json& element : elements())
        if (element.isInt())
            numbers.push_back(element.asInt());
    return numbers;
}
