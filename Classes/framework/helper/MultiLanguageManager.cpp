#include "framework/helper/MultiLanguageManager.h"

#include "app/Notifications.h"
#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/java/Device.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/TextLayout.h"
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
    // What its texts are typeset as. Without one it has no texts, and no support list can name it.
    const char* locale = nullptr;
};

constexpr KnownLanguage kLanguages[] = {
    {Language::English, "en", "english", "en"},
    {Language::Chinese, "zh", "chinese", "zh-cn"},
    {Language::ChineseTraditional, "zh", "chinese_tradition", "zh-tw"},
    {Language::French, "fr", "french", "fr"},
    {Language::Italian, "it", "italian", "it"},
    {Language::German, "de", "german", "de"},
    {Language::Spanish, "es", "spanish", "es"},
    {Language::Dutch, "nl", "dutch"},
    {Language::Russian, "ru", "russian", "ru"},
    {Language::Korean, "ko", "korean", "ko"},
    {Language::Japanese, "ja", "japanese", "ja"},
    {Language::Hungarian, "hu", "hungarian"},
    {Language::Portuguese, "pt", "portuguese", "pt"},
    {Language::Arabic, "ar", "arabic", "ar"},
    {Language::Norwegian, "nb", "norwegian"},
    {Language::Polish, "pl", "polish"},
    {Language::Turkish, "tr", "turkish", "tr"},
    {Language::Ukrainian, "uk"},
    {Language::Romanian, "ro"},
    {Language::Bulgarian, "bg"},
    {Language::Belarusian, "be"},
    {Language::Vietnamese, "vi", "vietnamese", "vi"},
    {Language::Thai, "th"},
    {Language::Indonesian, "in", "indonesian", "id"},
    {Language::Farsi, "fa", "farsi", "fa"},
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
    return findLanguage([&](const auto& known) { return known.locale && known.name == name; }).language;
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

    const KnownLanguage& written = findLanguage([&](const auto& known) {
        return known.language == language && known.locale && isLanguageSupport(language);
    });
    setTextLocale(written.locale);
    CStrinCfg* table = CStrinCfg::getInstance();
    table->setStringFile(format("db/language/%s.xml", written.name));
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
