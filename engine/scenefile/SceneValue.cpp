/*
 * Gives checked access to the JSON of a scene file. `SceneDocument` parses the bytes and owns the
 * values; a `SceneValue` is only a pointer among them with a name for error messages, so it must
 * not outlive the document. Absence passes through `[]` and `at` as a null pointer and becomes a
 * MalformedScene only when a typed reader needs the value.
 */
#include "engine/scenefile/SceneValue.h"

#include "engine/core/Log.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

namespace engine {

bool SceneValue::isNumber() const {
    return value_ && value_->IsNumber();
}

SceneValue SceneValue::operator[](std::string_view member) const {
    if (!value_)
        return {nullptr, member};
    if (!value_->IsObject())
        refuse("must be an object");
    // The key borrows the characters for the search. The result keeps the same view as its name,
    // so the caller's text must live as long as the result.
    const rapidjson::Value key(rapidjson::StringRef(member.data(), member.size()));
    const auto found = value_->FindMember(key);
    return {found != value_->MemberEnd() ? &found->value : nullptr, member};
}

SceneValue SceneValue::at(std::size_t index) const {
    if (value_ && !value_->IsArray())
        refuse("must be a list");
    // An index past the end is absent, not an error. This ends the loop in `elements`, and makes
    // `point` refuse a list of one number, since the second is missing.
    return {value_ && index < value_->Size() ? value_->Begin() + index : nullptr, name_};
}

std::vector<SceneValue> SceneValue::members() const {
    std::vector<SceneValue> all;
    if (!value_)
        return all;
    if (!value_->IsObject())
        refuse("must be an object");
    for (const auto& member : value_->GetObject())
        all.emplace_back(&member.value, SceneValue(&member.name, name_).text());
    return all;
}

std::vector<SceneValue> SceneValue::elements() const {
    std::vector<SceneValue> all;
    // A JSON null is a value that is present, so it does not end the list early.
    while (const SceneValue element = at(all.size()))
        all.push_back(element);
    return all;
}

float SceneValue::number(float lowest, float highest) const {
    // The range is tested on the double, before anything is lost by narrowing.
    if (!isNumber() || !(value_->GetDouble() >= lowest && value_->GetDouble() <= highest))
        refuse(format("must be a number from %g to %g", lowest, highest));
    return static_cast<float>(value_->GetDouble());
}

int SceneValue::integer(int lowest, int highest) const {
    if (!isNumber() || !(value_->GetDouble() >= lowest && value_->GetDouble() <= highest))
        refuse(format("must be a number from %d to %d", lowest, highest));
    // The fraction is cut off after the test: 2.9 gives 2, while 255.5 is refused where 255 is the
    // highest.
    return static_cast<int>(value_->GetDouble());
}

std::string_view SceneValue::text() const {
    if (!value_ || !value_->IsString())
        refuse("must be a text");
    return {value_->GetString(), value_->GetStringLength()};
}

bool SceneValue::flag() const {
    if (!value_ || !value_->IsBool())
        refuse("must be true or false");
    return value_->GetBool();
}

Color SceneValue::color() const {
    const std::optional<Color> parsed = Color::parse(text());
    if (!parsed)
        refuse("must be a colour");
    return *parsed;
}

Vec2 SceneValue::point() const {
    return {at(0).number(), at(1).number()};
}

Vec2 SceneValue::factors() const {
    return isNumber() ? Vec2(number()) : point();
}

Size SceneValue::size() const {
    return {at(0).number(0), at(1).number(0)};
}

Insets SceneValue::insetsOrNone() const {
    return value_ ? Insets{at(0).number(0), at(1).number(0), at(2).number(0), at(3).number(0)} : Insets{};
}

void SceneValue::refuse(std::string_view reason) const {
    throw MalformedScene('"' + std::string(name_) + "\" " + std::string(reason));
}

SceneDocument::SceneDocument(ByteView file) : json_(std::make_unique<rapidjson::Document>()) {
    if (file.empty())
        throw MalformedScene("it is empty");
    const std::string_view text(reinterpret_cast<const char*>(file.data()), file.size());
    // Taken from the raw bytes, so even a changed space makes another fingerprint, and a timeline
    // no longer knows the root of a tree built from the earlier bytes.
    fingerprint_ = std::hash<std::string_view>()(text);
    // Iterative, so that no depth of brackets can exhaust the stack.
    json_->Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(text.data(),
                                                                                         text.size());
    if (json_->HasParseError())
        throw MalformedScene(format("at byte %zu: %s", json_->GetErrorOffset(),
                                    rapidjson::GetParseError_En(json_->GetParseError())));
}

// Defined here because the header only declares rapidjson's document, and the `unique_ptr` needs
// the full type to delete it.
SceneDocument::~SceneDocument() = default;

SceneValue SceneDocument::root() const {
    return {json_.get(), "the root"};
}

} // namespace engine
