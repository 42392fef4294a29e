#include "engine/storage/KeyValueStore.h"

#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/SaveFiles.h"

#include <charconv>
#include <tinyxml2.h>
#include <utility>

namespace engine {

namespace {

using Value = KeyValueStore::Value;

constexpr const char* kRoot = "preferences";

// Control characters are escaped too, since a parser would normalise line ends.
std::string escaped(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (c == '&' || c == '<' || c == '>' || c == '"' || static_cast<unsigned char>(c) < ' ')
            result += format("&#%d;", c);
        else
            result += c;
    }
    return result;
}

std::string entryLine(const std::string& key, const Value& value) {
    const auto line = [&](const char* type, const std::string& text) {
        return format("  <%s key=\"%s\" value=\"%s\"/>\n", type, escaped(key).c_str(), text.c_str());
    };
    if (const bool* flag = std::get_if<bool>(&value))
        return line("bool", *flag ? "true" : "false");
    if (const int* number = std::get_if<int>(&value))
        return line("int", std::to_string(*number));
    return line("string", escaped(std::get<std::string>(value)));
}

Bytes fileWith(const std::map<std::string, Value, std::less<>>& values) {
    std::string text = format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<%s>\n", kRoot);
    for (const auto& [key, value] : values)
        text += entryLine(key, value);
    text += format("</%s>\n", kRoot);
    return {text.begin(), text.end()};
}

std::optional<Value> parseValue(std::string_view type, std::string_view text) {
    if (type == "string")
        return std::string(text);
    if (type == "bool" && (text == "true" || text == "false"))
        return text == "true";
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (type == "int" && error == std::errc() && end == text.data() + text.size())
        return number;
    return std::nullopt;
}

} // namespace

KeyValueStore::KeyValueStore() : files_(files()), saves_(saves()) {
    if (!files_.writableFolder().empty() && files_.exists(filePath()))
        load();
}

template <class T>
T KeyValueStore::valueOr(std::string_view key, T fallback) const {
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

bool KeyValueStore::getBool(std::string_view key, bool fallback) const {
    return valueOr(key, fallback);
}

int KeyValueStore::getInt(std::string_view key, int fallback) const {
    return valueOr(key, fallback);
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const {
    return valueOr(key, std::string(fallback));
}

std::optional<Value> KeyValueStore::get(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

void KeyValueStore::set(std::string_view key, Value value) {
    if (get(key) == value)
        return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_ = true;
}

void KeyValueStore::remove(std::string_view key) {
    if (values_.erase(std::string(key)) > 0)
        changed_ = true;
}

void KeyValueStore::clear() {
    values_.clear();
    changed_ = false;
    saves_.remove(kFileName);
    saves_.commit();
}

std::string KeyValueStore::filePath() const {
    return files_.writableFolder() + kFileName;
}

void KeyValueStore::flush() {
    if (std::exchange(changed_, false))
        saves_.write(kFileName, fileWith(values_));
    saves_.commit();
}

void KeyValueStore::save() {
    flush();
    saves_.retry();
}

// A damaged entry loses only itself.
void KeyValueStore::load() {
    const std::string text = files_.readText(filePath());
    tinyxml2::XMLDocument document;
    document.Parse(text.data(), text.size());
    const tinyxml2::XMLElement* root = document.Error() ? nullptr : document.FirstChildElement(kRoot);
    bool intact = root != nullptr;
    for (auto* entry = root ? root->FirstChildElement() : nullptr; entry;
         entry = entry->NextSiblingElement()) {
        const char* key = entry->Attribute("key");
        const char* written = entry->Attribute("value");
        if (const auto value = key && written ? parseValue(entry->Name(), written) : std::nullopt)
            values_.insert_or_assign(key, *value);
        else
            intact = false;
    }
    if (!intact) {
        setFileAside();
        changed_ = !values_.empty();
    }
}

void KeyValueStore::setFileAside() {
    const std::string firstChoice = filePath() + kSetAsideEnding;
    std::string aside = firstChoice;
    for (int number = 2; files_.exists(aside); ++number)
        aside = firstChoice + std::to_string(number);
    if (files_.rename(kFileName, aside))
        logError("%s is unreadable; kept as %s", kFileName, aside.c_str());
}

KeyValueStore& store() {
    return *instance<KeyValueStore>();
}

} // namespace engine
