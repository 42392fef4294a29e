#include "desktop/DesktopJava.h"
#include "desktop/Locale.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "framework/helper/LocalString.h"
#include "framework/platform/PlatformHelper.h"
#include "myad/Ads.h"
#include "myad/GameCenterPlatform.h"
#include "myad/PlatformDelegate.h"
#include "support/GameTest.h"

#include <filesystem>
#include <gmock/gmock.h>

using namespace engine;

namespace {

class DesktopJavaTest : public GameTest {
public:
    // The destructor body runs before the members are destroyed, so the usual installation is back
    // before the desktop instance goes away.
    ~DesktopJavaTest() override {
        installJava(&javaPart());
        setenv("PATH", path_.c_str(), 1);
    }

    void standIn() {
        auto next = std::make_unique<desktop::DesktopJava>([this](const std::string& text) {
            clipboard = text;
            return true;
        });
        // The new instance is installed before the assignment destroys the old one, so a repeated
        // standIn() never leaves a destroyed instance installed.
        installJava(next.get());
        desktop = std::move(next);
    }

    void startOnDesktop() {
        standIn();
        startAtHome();
    }

    std::unique_ptr<desktop::DesktopJava> desktop;
    std::string clipboard;

private:
    // Taken when the fixture is built, before a test can replace PATH.
    std::string path_ = std::getenv("PATH");
};

TEST_F(DesktopJavaTest, AVideoIsATwoSecondCardThatEscapeCancels) {
    startOnDesktop();
    std::string answers;
    const auto watch = [&] {
        ASSERT_TRUE(ads::offerVideo());
        ads::showVideoDirectly(
            stage().scene(), [&] { answers += "rewarded "; }, [&] { answers += "cancelled "; });
    };

    watch();
    // The two waits bracket the two seconds: at 1.9 the card still covers the game, at 2.1 it is
    // gone.
    wait(1.9);
    EXPECT_TRUE(desktop->coversGame());
    EXPECT_TRUE(showsText(getLocalString("host_no_ads")));
    EXPECT_EQ(answers, "");
    wait(0.2);
    EXPECT_FALSE(desktop->coversGame());
    // With no card left, going back must not add a cancellation to the reward.
    desktop->back();

    watch();
    wait(1);
    desktop->back();
    // Waits well past the end of the cancelled card, so a reward that still came would show in the
    // answers.
    wait(3);
    EXPECT_EQ(answers, "rewarded cancelled ");
    EXPECT_FALSE(isShown("VideoCard"));
    EXPECT_THAT(missing(), testing::Not(testing::Contains(testing::HasSubstr("host"))));
}

TEST_F(DesktopJavaTest, EveryButtonAnswersInAToastThatOutlastsTheScreen) {
    startOnDesktop();
    CPlatformDelegate* platform = CPlatformDelegate::getInstance();
    GameCenterPlatform* services = GameCenterPlatform::getInstance();
    platform->doRate(true);
    EXPECT_FALSE(isShown("Toast"));

    const std::pair<const char*, std::function<void()>> buttons[] = {
        {"host_no_rating", [&] { platform->doRate(false); }},
        {"host_no_leaderboard", [&] { services->whenConnected([] { FAIL(); }); }},
        {"host_no_achievements", [&] { services->showAchievements(); }},
        {"host_no_page", [&] { platform->openWebUrl(""); }},
        {"host_copied", [&] { platform->doShareText("Play Plankor"); }},
    };
    for (const auto& [textKey, press] : buttons) {
        press();
        wait(0.3);
        EXPECT_TRUE(showsText(getLocalString(textKey))) << textKey;
        // Each message has to replace the one before it, although the earlier toast may not have
        // run out after 0.3 s.
        EXPECT_EQ(findAll("Toast").size(), 1u);
    }
    EXPECT_EQ(clipboard, "Play Plankor");

    // Emptying the scene shows that the toast does not hang from it and so can outlive a change of
    // screen.
    stage().scene()->removeAllChildren();
    EXPECT_TRUE(isShown("Toast"));
    waitUntilGone("Toast", 5);
}

TEST_F(DesktopJavaTest, OnlyAWebAddressReachesTheBrowserAndNoShellReadsIt) {
    // This script takes the browser opener's place and writes each argument followed by a bar, so
    // a split address would show as extra bars.
    data.write("bin/xdg-open", "#!/bin/sh\nprintf '%s|' \"$@\" >> " + data.path("opened") + "\n");
    std::filesystem::permissions(data.path("bin/xdg-open"), std::filesystem::perms::owner_all);
    startOnDesktop();
    // PATH holds nothing but the script's folder, so no real browser can be started. The script
    // itself still runs, since it names its shell by full path.
    setenv("PATH", data.path("bin").c_str(), 1);

    // A shell would run the $(echo b), strip the quotes and stop at the & or the semicolon. The
    // exact text must arrive, and the option and the file address before it must leave no trace.
    const std::string address = "https://example.org/?a=$(echo b)&c='d e';f";
    for (const std::string& page : {std::string("--help"), std::string("file:///etc/passwd"), address})
        CPlatformDelegate::getInstance()->openWebUrl(page);
    waitForThread([&] { return !data.read("opened").empty(); });
    EXPECT_EQ(data.read("opened"), address + '|');
}

TEST_F(DesktopJavaTest, AnEventIsOfferedWithNoSetUp) {
    // A last spin dated 31 December 9999 keeps the wheel from opening by itself in front of the
    // event's dialog.
    put("LuckySpin_last_day", 99991231);
    startOnDesktop();
    waitFor("ActivityEnterDialog");
    wait(1);
    tap("btn_play");
    waitForScreen(eSceneType::EventMap);
    tap("btn_play");
    waitFor("ActivityGameTopNode");
    EXPECT_THAT(missing(), testing::IsEmpty());
}

TEST_F(DesktopJavaTest, TheBuiltInEventsTakeAMonthEachUnlessTheFileNamesOne) {
    const auto eventOn = [this](int year, int month, int day) {
        setDate(year, month, day);
        return PlatformHelper::getInstance()->getRemoteString("event_online");
    };
    standIn();
    // The period runs from the first of the month to the first of the next, across the year's end
    // too, and the leading number goes 4, 5 and back to 1.
    EXPECT_EQ(eventOn(2024, 11, 30), "4-1-1-241101-241201");
    EXPECT_EQ(eventOn(2024, 12, 31), "5-1-1-241201-250101");
    EXPECT_EQ(eventOn(2025, 1, 1), "1-1-1-250101-250201");

    data.write("config/host.json", R"({"event_online": "9-2-1-250101-250115", "showCMP": 1, "share": 0.25})");
    // The file was written after the last instance was made, so a new one is needed to read it.
    standIn();
    EXPECT_EQ(eventOn(2025, 1, 1), "9-2-1-250101-250115");
    EXPECT_EQ(PlatformHelper::getInstance()->getRemoteInt("showCMP"), 1);
    EXPECT_EQ(PlatformHelper::getInstance()->getRemoteFloat("share"), 0.25f);
    EXPECT_EQ(PlatformHelper::getInstance()->getRemoteString("absent"), "");

    // The JSON breaks off in the middle of a key. The built-in events must then return, as if
    // there were no file.
    data.write("config/host.json", R"({"event_onl)");
    standIn();
    EXPECT_EQ(eventOn(2025, 2, 1), "2-1-1-250201-250301");
}

TEST(Locale, GivesTheCodesOfAPhone) {
    // Encoding and modifier are dropped, and of a list only the first name counts, so "fr:en_GB"
    // gives "fr" without a country. Indonesian turns into the older code "in" and "nn" into "nb".
    // Names without a two-letter language fall back to "en" with an empty country, hence the
    // trailing space.
    const std::pair<const char*, const char*> names[] = {
        {"de_DE.UTF-8", "de de"}, {"zh_TW", "zh tw"}, {"id_ID@x", "in id"}, {"nn_NO", "nb no"},
        {"fr:en_GB", "fr "},      {"C.UTF-8", "en "}, {"kok_IN", "en "},    {"", "en "},
    };
    for (const auto& [name, codes] : names) {
        const desktop::Locale locale = desktop::Locale::parse(name);
        EXPECT_EQ(locale.language + ' ' + locale.country, codes) << name;
    }
}

} // namespace
