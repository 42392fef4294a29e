/*
 * Reads one text file per language, compares each with the English one and writes them all as XML.
 * Problems in lines and keys are collected rather than thrown, so one run can show many of them.
 * English is the measure for the others: it decides which keys exist and stands in where a
 * translation lacks one. Lookups and writing need the English table, so load has to come first.
 */
#include "data/StringTables.h"

#include "support/Files.h"
#include "support/Package.h"
#include "support/Problems.h"
#include "support/Text.h"

#include <glib.h>

#include <algorithm>

namespace bake {

namespace {

using Table = std::map<std::string, std::string>;

const std::string english = "english";

struct Translation {
    std::string language;
    std::string locale;
};

// English is first, since the others are compared with it.
const Translation translations[] = {{english, "en"},    {"chinese", "zh-cn"}, {"chinese_tradition", "zh-tw"},
                                    {"french", "fr"},   {"italian", "it"},    {"german", "de"},
                                    {"spanish", "es"},  {"russian", "ru"},    {"korean", "ko"},
                                    {"japanese", "ja"}, {"portuguese", "pt"}, {"arabic", "ar"},
                                    {"turkish", "tr"},  {"vietnamese", "vi"}, {"indonesian", "id"},
                                    {"farsi", "fa"}};
// These have no table of their own and are not loaded; localeOf gives them the English tag.
constexpr const char* untranslated = "dutch hungarian norwegian polish";

std::string sourceOf(const std::string& language) {
    return "strings/" + language + ".txt";
}

// Turns the two characters \n of the file into a real line break. The search can go on at the same
// place, as the new character is no backslash.
std::string withLineBreaks(std::string text) {
    for (size_t at = text.find("\\n"); at != text.npos; at = text.find("\\n", at))
        text.replace(at, 2, "\n");
    return text;
}

// A bad line is reported and the reading goes on, but a file that is not UTF-8 is given up as a
// whole. Only the first equals sign divides, so "sum = a = b" has the key "sum" and the text "a =
// b".
Table parse(const std::string& source, const std::string& place, Problems& problems) {
    if (!g_utf8_validate(source.data(), std::ssize(source), nullptr))
        throw Error("the file is not UTF-8");
    Table table;
    for (const std::string& line : split(source, "\n")) {
        if (line.starts_with('#'))
            continue;
        const size_t equals = line.find('=');
        const std::string key = trim(line.substr(0, equals));
        // Without an equals sign the whole line becomes the key, and the empty text gets it
        // reported below. The case has to be caught here because npos + 1 would wrap to 0. When a
        // key comes twice, the first text stays.
        const std::string text = equals == line.npos ? "" : trim(line.substr(equals + 1));
        if (key.empty() || text.empty())
            problems.add(place, "\"" + line + "\" is not \"key = text\"");
        else if (!table.emplace(key, withLineBreaks(text)).second)
            problems.add(place, "the key " + key + " is there twice");
    }
    return table;
}

// The conversions of a printf format in their order, such as "ds".
std::string placeholders(const std::string& text) {
    std::string found;
    for (size_t at = text.find('%'); at != text.npos; at = text.find('%', at + 1)) {
        // Skips width and precision, so "%d of %.1f" gives "df". In "%%" the second sign is taken
        // as the conversion and passed over, so "%%d" gives nothing.
        at = text.find_first_not_of("0123456789.", at + 1);
        if (at == text.npos)
            break;
        if (std::string_view("dsfu").find(text[at]) != text.npos)
            found += text[at];
    }
    return found;
}

// Compares both ways: a key missing here is reported for this language, an extra one for the
// English file. The order of placeholders counts, as printf takes its arguments by position: "ds"
// and "sd" differ.
void compare(const Table& base, const Table& table, const std::string& place, Problems& problems) {
    for (const auto& [key, text] : base) {
        if (!table.contains(key))
            problems.add(place, "lacks the key " + key);
        else if (placeholders(table.at(key)) != placeholders(text))
            problems.add(place, "the placeholders of " + key + " differ from the English ones");
    }
    for (const auto& [key, text] : table)
        if (!base.contains(key))
            problems.add(sourceOf(english), "lacks the key " + key);
}

std::string toXml(const Table& table) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<string>\n";
    for (const auto& [key, text] : table)
        xml += "  <item key=\"" + escapeXml(key) + "\" value=\"" + escapeXml(text) + "\"/>\n";
    return xml + "</string>\n";
}

} // namespace

std::vector<std::string> StringTables::pictureLanguages() {
    std::string languages;
    for (const Translation& translation : translations)
        languages += translation.language + " ";
    return words(languages + untranslated);
}

// A language without a translation, such as "dutch", gets the tag of the first entry, which is why
// English must stay in front.
const std::string& StringTables::localeOf(const std::string& language) {
    const auto found = std::ranges::find(translations, language, &Translation::language);
    return (found != std::end(translations) ? *found : translations[0]).locale;
}

void StringTables::load(const std::string& source, Problems& problems) {
    for (const auto& [language, locale] : translations) {
        // The entry is made before the file is read, so a language whose file fails keeps an empty
        // table and its texts come from English. If the English file itself fails, loading stops,
        // as there is nothing to compare with.
        Table& table = tables_[language];
        const std::string place = sourceOf(language);
        if (problems.attempt(place, [&] { table = parse(readFile(source + "/" + place), place, problems); }))
            compare(tables_[english], table, place, problems);
        else if (language == english)
            return;
    }
}

void StringTables::write(Package& package) const {
    for (const auto& [language, table] : tables_)
        package.add("db/language/" + language + ".xml", toXml(table));
    package.add("config/strMap.xml", toXml(tables_.at(english)));
}

bool StringTables::has(const std::string& key) const {
    return tables_.at(english).contains(key);
}

// The key must exist in English even if the language has it. An unknown language is no error and
// gets the English text.
const std::string& StringTables::text(const std::string& language, const std::string& key) const {
    if (!has(key))
        throw Error("no text key " + key);
    const auto table = tables_.find(language);
    const bool isTranslated = table != tables_.end() && table->second.contains(key);
    return (isTranslated ? table->second : tables_.at(english)).at(key);
}

} // namespace bake
