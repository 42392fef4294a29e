// The player's language: the stored choice, or else the device's. Texts follow it only when the support list
// names it, and are English otherwise; the names of lettered pictures follow it in any case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The numbers are stored, so they never change.
enum class Language {
    English,
    Chinese,
    ChineseTraditional,
    French,
    Italian,
    German,
    Spanish,
    Dutch,
    Russian,
    Korean,
    Japanese,
    Hungarian,
    Portuguese,
    Arabic,
    Norwegian,
    Polish,
    Turkish,
    Ukrainian,
    Romanian,
    Bulgarian,
    Belarusian,
    Vietnamese,
    Thai,
    Indonesian,
    Farsi,
    Finnish,
    Hindi,
    Malay,
};

class MultiLanguageManager {
public:
    struct Entry {
        Language language = Language::English;
        std::string displayName;
        bool supported = false;
    };
    static constexpr int kMaxEntries = 23;

    static MultiLanguageManager* getInstance();

    // The language's name in file names; "english" for one that has none.
    static const char* toString(Language language);
    // English for any name but those of the sixteen translated languages.
    static Language parse(std::string_view name);

    void init(const std::string& supportListPath);
    void loadLanguage(Language language, bool save);
    // Stores the choice and announces it.
    void changeLanguage(Language language);

    Language getCurLanguageType() const { return current_; }
    void setCurLanguageType(Language language) { current_ = language; }
    std::string getCurLanguageString() const { return toString(current_); }
    bool isRightToLeft() const { return current_ == Language::Arabic || current_ == Language::Farsi; }

    bool isLanguageSupport(Language language) const;
    const std::vector<Entry>& getDisplayNameList() const { return entries_; }
    int getSupportLanguageCount() const { return static_cast<int>(entries_.size()); }
    void setSupportLanguageCount(int count);

private:
    void readSupportList(const std::string& path);

    Language current_ = Language::English;
    std::vector<Entry> entries_;
};
