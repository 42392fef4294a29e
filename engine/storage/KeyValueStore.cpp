#include "engine/storage/KeyValueStore.h"

#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/SaveFiles.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <glib.h>
#include <tinyxml2.h>
#include <utility>

namespace engine {

namespace {

using Value = KeyValueStore::Value;
using Values = std::map<std::string, Value, std::less<>>;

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

Bytes fileWith(const Values& values) {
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

// The store writes nothing but UTF-8, so other bytes are damage.
bool isText(std::string_view text) {
    return g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr);
}

bool isReference(std::string_view name) {
    const auto allOf = [](std::string_view digits, int (*isDigit)(int)) {
        return !digits.empty() && std::ranges::all_of(digits, [&](char c) {
            return isDigit(static_cast<unsigned char>(c)) != 0;
        });
    };
    if (name.starts_with("#x"))
        return allOf(name.substr(2), isxdigit);
    if (name.starts_with('#'))
        return allOf(name.substr(1), isdigit);
    return name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos";
}

// Besides stray bytes, a reference that has lost its end: the parser makes what it can of one, and that
// would be a wrong value.
bool isUndamaged(std::string_view text) {
    if (!isText(text))
        return false;
    for (std::size_t at = text.find('&'); at != std::string_view::npos; at = text.find('&', at + 1)) {
        const std::size_t end = text.find(';', at);
        if (end == std::string_view::npos || !isReference(text.substr(at + 1, end - at - 1)))
            return false;
    }
    return true;
}

std::optional<std::pair<std::string, Value>> entryOf(const tinyxml2::XMLElement& element) {
    const char* key = element.Attribute("key");
    const char* written = element.Attribute("value");
    if (!key || !written || !isText(key) || !isText(written))
        return std::nullopt;
    const std::optional<Value> value = parseValue(element.Name(), written);
    return value ? std::optional(std::pair(std::string(key), *value)) : std::nullopt;
}

// Where the tag that opens at `start` ends, at its '>'; otherwise at the '<' or zero byte that comes first,
// or at the end of the text.
std::size_t tagEnd(std::string_view text, std::size_t start) {
    char quote = 0;
    std::size_t at = start + 1;
    for (; at < text.size() && text[at] != '<' && text[at] != '\0'; ++at) {
        if (quote != 0 && text[at] == quote)
            quote = 0;
        else if (quote == 0 && (text[at] == '"' || text[at] == '\''))
            quote = text[at];
        else if (quote == 0 && text[at] == '>')
            break;
    }
    return at;
}

std::optional<std::pair<std::string, Value>> entryIn(std::string_view tag) {
    if (!isUndamaged(tag))
        return std::nullopt;
    tinyxml2::XMLDocument document;
    document.Parse(tag.data(), tag.size());
    const tinyxml2::XMLElement* element = document.Error() ? nullptr : document.FirstChildElement();
    return element ? entryOf(*element) : std::nullopt;
}

// What a cut, a tail of zeros or stray bytes have left whole: every entry that is a tag of its own, before
// the damage and after it. What follows the end of the root is not the store's, whatever it looks like.
void salvage(std::string_view text, Values& values) {
    const std::string rootEnd = format("</%s>", kRoot);
    for (std::size_t start = text.find('<'); start != std::string_view::npos;) {
        const std::size_t end = tagEnd(text, start);
        if (end < text.size() && text[end] == '>') {
            const std::string_view tag = text.substr(start, end + 1 - start);
            if (tag == rootEnd)
                return;
            if (auto entry = entryIn(tag))
                values.insert_or_assign(std::move(entry->first), std::move(entry->second));
        }
        start = text.find('<', end);
    }
}

// Takes every entry that is whole, and answers whether the file is sound. Damage that the parser would take
// for part of a value goes to the salvage, which looks at each entry as it is written.
bool read(std::string_view text, Values& values) {
    tinyxml2::XMLDocument document;
    if (isUndamaged(text))
        document.Parse(text.data(), text.size());
    const tinyxml2::XMLElement* root = document.Error() ? nullptr : document.RootElement();
    if (!root || root->Name() != std::string_view(kRoot) || root->NextSiblingElement()) {
        salvage(text, values);
        return false;
    }
    bool intact = true;
    for (auto* element = root->FirstChildElement(); element; element = element->NextSiblingElement()) {
        if (auto entry = entryOf(*element))
            values.insert_or_assign(std::move(entry->first), std::move(entry->second));
        else
            intact = false;
    }
    return intact;
}

} // namespace

KeyValueStore::KeyValueStore() : files_(files()), saves_(saves()) {
    if (files_.writableFolder().empty())
        return;
    load();
    saves_.sweepOldTemporaryFiles([](std::string_view name) { return name == kFileName; });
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

// A damaged file loses only what the damage has reached, and is kept for whoever wants to look at it. One
// that is larger than any store is read no further than that. One that cannot be read at all may hold all
// that the player has, so nothing is saved over it, nor anything that must agree with it; a folder in its
// place holds nothing of the player's, and costs that file alone.
void KeyValueStore::load() {
    using Kind = Files::Contents::Kind;
    const Files::Contents file = saves_.load(kFileName);
    if (file.kind == Kind::Unreadable)
        saves_.stopSaving(format("cannot read %s: %s", filePath().c_str(), file.reason.c_str()));
    if (file.kind != Kind::Whole && file.kind != Kind::TooLarge)
        return;
    const std::string_view text(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
    if (!read(text, values_) || file.kind == Kind::TooLarge)
        setFileAside();
}

// By the commit that replaces it, which renames it: a run that dies before then finds the damaged file again,
// and a folder that takes no change now keeps it until it does.
void KeyValueStore::setFileAside() {
    // Whatever stands under a name, be it a link that leads nowhere, is not the player's file.
    const std::string aside = saves_.unusedName(std::string(kFileName) + kSetAsideEnding);
    logError("%s is damaged; kept as %s", filePath().c_str(), (files_.writableFolder() + aside).c_str());
    saves_.setAside(kFileName, aside);
    changed_ = true;
}

KeyValueStore& store() {
    return *instance<KeyValueStore>();
}

} // namespace engine
