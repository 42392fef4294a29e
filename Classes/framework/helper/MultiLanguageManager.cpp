#include "framework/helper/MultiLanguageManager.h"

#include "app/Notifications.h"
#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/java/Device.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/helper/CStrinCfg.h"
#include "framework/helper/Json.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr char kLanguageKey[] = "game_lang";
constexpr char kFallbackName[] = "english";

struct KnownLanguage {
    Language language;
    // The device's code for it.
    std::string_view code;
    const char* name = kFallbackName;
    // Whether a support list can name it.
    bool translated = false;
};

constexpr KnownLanguage kLanguages[] = {
    {Language::English, "en", "english", true},
    {Language::Chinese, "zh", "chinese", true},
    {Language::ChineseTraditional, "zh", "chinese_tradition", true},
    {Language::French, "fr", "french", true},
    {Language::Italian, "it", "italian", true},
    {Language::German, "de", "german", true},
    {Language::Spanish, "es", "spanish", true},
    {Language::Dutch, "nl", "dutch"},
    {Language::Russian, "ru", "russian", true},
    {Language::Korean, "ko", "korean", true},
    {Language::Japanese, "ja", "japanese", true},
    {Language::Hungarian, "hu", "hungarian"},
    {Language::Portuguese, "pt", "portuguese", true},
    {Language::Arabic, "ar", "arabic", true},
    {Language::Norwegian, "nb", "norwegian"},
    {Language::Polish, "pl", "polish"},
    {Language::Turkish, "tr", "turkish", true},
    {Language::Ukrainian, "uk"},
    {Language::Romanian, "ro"},
    {Language::Bulgarian, "bg"},
    {Language::Belarusian, "be"},
    {Language::Vietnamese, "vi", "vietnamese", true},
    {Language::Thai, "th"},
    {Language::Indonesian, "in", "indonesian", true},
    {Language::Farsi, "fa", "farsi", true},
    {Language::Finnish, "fi"},
    {Language::Hindi, "hi"},
    {Language::Malay, "ms"},
};

// The first that matches, or else English.
const KnownLanguage& findLanguage(auto matches) {
    const auto found = std::ranges::find_if(kLanguages, matches);
    return found != std::end(kLanguages) ? *found : kLanguages[0];
}

bool writesTraditionalChinese(const std::string& country) {
    return country == "hk" || country == "mo" || country == "sg" || country == "tw";
}

Language systemLanguage() {
    const std::string code = Device::language();
    logDebug("getLanguageTypeByISO2:[%s]", code.c_str());
    const Language language = findLanguage([&](const auto& known) { return known.code == code; }).language;
    if (language == Language::Chinese && writesTraditionalChinese(Device::country()))
        return Language::ChineseTraditional;
    return language;
}

} // namespace

MultiLanguageManager* MultiLanguageManager::getInstance() {
    return instance<MultiLanguageManager>();
}

const char* MultiLanguageManager::toString(Language language) {
    return findLanguage([&](const auto& known) { return known.language == language; }).name;
}

Language MultiLanguageManager::parse(std::string_view name) {
    return findLanguage([&](const auto& known) { return known.translated && known.name == name; }).language;
}

void MultiLanguageManager::init(const std::string& supportListPath) {
    readSupportList(supportListPath);
    loadLanguage(Language{store().getInt(kLanguageKey, static_cast<int>(systemLanguage()))}, false);
}

void MultiLanguageManager::readSupportList(const std::string& path) {
    for (const Json& element : Json::load(path).elements()) {
        const bool complete = element["type"].isString() && element["name"].isString();
        const bool supported = !element.has("support") || element["support"].asBool();
        if (complete && supported && getSupportLanguageCount() < kMaxEntries)
            entries_.push_back({parse(element["type"].asString()), element["name"].asString(), true});
    }
}

void MultiLanguageManager::loadLanguage(Language language, bool save) {
    current_ = language;
    if (save)
        store().setInt(kLanguageKey, static_cast<int>(language));

    CStrinCfg* table = CStrinCfg::getInstance();
    table->setStringFile(
        format("db/language/%s.xml", isLanguageSupport(language) ? toString(language) : kFallbackName));
    table->loadString();
}

void MultiLanguageManager::changeLanguage(Language language) {
    loadLanguage(language, true);
    notifications().post(notice::notifyLanguage);
}

bool MultiLanguageManager::isLanguageSupport(Language language) const {
    return std::ranges::any_of(
        entries_, [&](const Entry& entry) { return entry.supported && entry.language == language; });
}

void MultiLanguageManager::setSupportLanguageCount(int count) {
    entries_.resize(std::clamp(count, 0, kMaxEntries));
}
