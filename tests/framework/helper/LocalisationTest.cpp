/*
 * Checks which language the game picks for its texts and for its pictures, and what it shows when
 * language files are damaged. The fixture packages a language list, a base map and one small file
 * per language in which "hello" is the language's own name, so a looked-up text reveals the file
 * it came from. startIn plays a device with a given language, and files written to data take the
 * place of the packaged ones.
 */
#include "engine/java/JavaTable.h"
#include "framework/helper/LocalString.h"
#include "framework/helper/MultiLanguageManager.h"
#include "support/StorageTest.h"

namespace {

class LocalisationTest : public StorageTest {
protected:
    LocalisationTest() {
        engine::installJava(&device_);
        // The entries differ on purpose: German has support set to true, French has the number 1,
        // Italian has no name, and the last element is no object at all.
        packaged.write("list.json", R"([{"type": "english", "name": "English"},
            {"type": "german", "name": "Deutsch", "support": true}, {"type": "chinese", "name": "简"},
            {"type": "chinese_tradition", "name": "繁"}, {"type": "dutch", "name": "Nederlands"},
            {"type": "french", "name": "Français", "support": 1}, {"type": "italian"}, 7])");
        packaged.write("config/strMap.xml",
                       R"(<string><item key="base" value="base"/><item key="hello" value="base"/></string>)");
        for (const std::string name :
             {"english", "german", "chinese", "chinese_tradition", "dutch", "french", "italian"})
            packaged.write("db/language/" + name + ".xml",
                           R"(<string><item key="hello" value=")" + name + R"("/></string>)");
    }
    // The table is a member and dies with the fixture, so the engine has to let go of it first.
    ~LocalisationTest() override { engine::installJava(nullptr); }

    // The answers must be set before init, which picks the language from them. Restarting first
    // drops the state of the previous run but keeps what was stored.
    MultiLanguageManager* startIn(const std::string& language, const std::string& country = "") {
        restart();
        device_.answer("getCurrentLanguage", language);
        device_.answer("getCurrentCountry", country);
        MultiLanguageManager::getInstance()->init("list.json");
        return MultiLanguageManager::getInstance();
    }

private:
    engine::JavaTable device_;
};

TEST_F(LocalisationTest, TextsFollowTheDeviceWhereTheListAllowsAndPicturesAlways) {
    // Texts need the list's permission, pictures do not: French and Italian show English texts
    // with their own pictures. The country matters for Chinese, where "tw" selects the traditional
    // script, but not for German. The numbers pin the values of the language enum.
    const struct {
        const char *language, *country;
        int number;
        const char *texts, *pictures;
    } cases[] = {
        {"de", "tw", 5, "german", "german"},
        {"zh", "cn", 1, "chinese", "chinese"},
        {"zh", "tw", 2, "chinese_tradition", "chinese_tradition"},
        {"fr", "", 3, "english", "french"},
        {"it", "", 4, "english", "italian"},
        {"nl", "", 7, "english", "dutch"},
        {"uk", "", 17, "english", "english"},
        {"in", "", 23, "english", "indonesian"},
        {"ms", "", 27, "english", "english"},
        {"", "", 0, "english", "english"},
    };
    for (const auto& device : cases) {
        SCOPED_TRACE(device.language);
        const MultiLanguageManager* languages = startIn(device.language, device.country);
        EXPECT_EQ(static_cast<int>(languages->getCurLanguageType()), device.number);
        EXPECT_STREQ(getLocalString("hello"), device.texts);
        EXPECT_EQ(languages->getCurLanguageString(), device.pictures);
    }
}

TEST_F(LocalisationTest, OnlyAChoiceOverridesTheDevice) {
    // Starting in Chinese leaves no trace for the next start, whereas the German chosen below
    // outlasts a restart on a Chinese device.
    startIn("zh");
    startIn("en");
    EXPECT_STREQ(getLocalString("hello"), "english");

    MultiLanguageManager::getInstance()->changeLanguage(Language::German);
    EXPECT_STREQ(getLocalString("hello"), "german");
    startIn("zh");
    EXPECT_STREQ(getLocalString("hello"), "german");
}

TEST_F(LocalisationTest, ADamagedFileLosesOnlyWhatCannotBeRead) {
    // Reading begins at the first item, so "early" is unknown and comes back as its own key, while
    // a later element with another name still counts. The item without a value leaves "hello" to
    // the base map.
    data.write("db/language/german.xml", R"(<string><note key="early" value="x"/><item key="hello"/>
        <item value="orphan"/><other key="and" value="A &amp; B"/></string>)");
    startIn("de");
    EXPECT_STREQ(getLocalString("and"), "A & B");
    EXPECT_STREQ(getLocalString("hello"), "base");
    EXPECT_STREQ(getLocalString("early"), "early");

    for (const char* damaged : {"", "<string><item key=\"hello\" value=\"Hal", "<other/>"}) {
        data.write("db/language/german.xml", damaged);
        startIn("de");
        EXPECT_STREQ(getLocalString("hello"), "base");
    }

    // An object where the list should be an array permits no German, so the English file is used.
    // The last damaged German file is still in place and would have given "base".
    data.write("list.json", R"({"type": "german", "name": "Deutsch"})");
    startIn("de");
    EXPECT_STREQ(getLocalString("hello"), "english");
}

} // namespace
