/*
 * Plays the event map within the running game: the announcement, the road of levels with its
 * badges and boxes, the collection of badges, and packs that arrive broken or without usable
 * levels. A test writes easy or damaged level files, opens the map at a chosen level, lets the bot
 * win, and reads the nodes, stored coins and recorded events. Files and stored values have to be
 * in place before the map is opened, because it is built from them.
 */
#include "map/EventMapTest.h"

#include "activity/ActivityConfigMgr.h"
#include "bot/Bot.h"
#include "engine/render/FrameCache.h"
#include "engine/storage/Files.h"
#include "framework/helper/MultiLanguageManager.h"
#include "framework/ui/MyProgressTimer.h"
#include "pack/Packs.h"

#include <gmock/gmock.h>
#include <random>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Each is won by its first piece.
std::string easyLevels(int count) {
    std::string records;
    for (std::int16_t level = 1; level <= count; ++level) {
        // Placing a piece of one square already scores ten.
        const Bytes record = ActivityConfigInfo{.level = level, .scoreGoal = 10}.record();
        records.append(record.begin(), record.end());
    }
    return records;
}

// Each as long as a set of 80 levels, but the first.
std::vector<std::pair<const char*, std::string>> unplayableLevelFiles() {
    // The files of full length, 80 records of 316 bytes or 25280, cannot be told by their size;
    // their records have to be looked at. The fixed seed gives the same noise in every run.
    const std::size_t length = ActivityConfigInfo::kLastLevel * ActivityConfigInfo::kRecordSize;
    std::string noise(length, 0);
    std::ranges::generate(noise, std::mt19937(7));
    return {{"short", "short"},
            {"zeros", std::string(length, 0)},
            {"ones", std::string(length, '\xff')},
            {"noise", noise}};
}

class EventMap : public EventMapTest {
public:
    void winLevel() {
        tap("btn_play");
        waitForScreen(eSceneType::Game);
        wait(4);
        ASSERT_TRUE(bot::Bot(*this).playToEnd().won());
        // Ends on the result, before the map is seen: the prize of the level is not paid yet.
        waitFor("ActivityOverDialog");
    }

    void winFromTheMap() {
        winLevel();
        wait(2);
        tap("btn_play");
        waitForScreen(eSceneType::EventMap);
    }

    // From the top, each as its pictures.
    std::vector<Texts> shelves() const {
        std::vector<Node*> found = findAll("cell_bg");
        std::ranges::sort(found, std::greater(), [](const Node* shelf) { return shelf->worldPosition().y; });
        std::vector<Texts> rows;
        for (const Node* shelf : found) {
            // Parts that are hidden or have no name are left out, so a picture that is missing
            // shows as a shorter row.
            Texts& row = rows.emplace_back();
            for (const Node* part : shelf->children())
                if (part->isVisible() && !part->name().empty())
                    row.push_back(part->pictureName());
        }
        return rows;
    }

    // An event above 5 needs a pack, which is fetched when a game ends.
    void receivePack(const ZipEntries& entries, int event = 7) {
        // The server has to outlive the download, which runs on a thread of its own; the wait for
        // the button ends after the pack is unpacked.
        HttpsServer server;
        server.serve(format("/Plankor/%d-1.zip", event), {.body = zipOf(entries)});
        writeServerSettings(data, server.url(), server.certificate());
        announce(event);
        startAtHome();
        EXPECT_TRUE(isShown("btn_events_lock"));
        ActivityConfigMgr::getInstance()->download();
        waitForThread([this] { return isShown("btn_events"); });
        EXPECT_EQ(countEvents("e_event_unzip_success"), 1);
        // Home has to be opened anew to show the announcement, which was held back while the pack
        // was missing.
        openScreen(eSceneType::Home);
        waitFor("ActivityEnterDialog");
        wait(1);
    }

    // The map offers the level, and the level opens with the board and the goals of the set played in its
    // place.
    void expectToPlay(int level, int set) {
        waitForScreen(eSceneType::EventMap);
        EXPECT_EQ(textOf("level"), std::to_string(level));
        tap("btn_play");
        waitForScreen(eSceneType::Game);
        // Read from the packaged root by its full path, so that a file of the same name in a pack
        // does not take its place. Level 3 is bytes 632 to 947.
        const Bytes packaged =
            files().readBytes(files().packagedRoot() + format("activity/event_%d.bin", set));
        const ActivityConfigInfo* played = ActivityConfigMgr::getInstance()->getActivityConfigInfo(level);
        ASSERT_TRUE(played);
        EXPECT_EQ(played->record(), Bytes(packaged.begin() + (level - 1) * ActivityConfigInfo::kRecordSize,
                                          packaged.begin() + level * ActivityConfigInfo::kRecordSize));
        wait(4);
        EXPECT_EQ(bot::Bot(*this).playToEnd(1).moves, 1);
    }
};

} // namespace

TEST_F(EventMap, TheAnnouncementLeadsToTheMapAndItsGuide) {
    startInEvent(3, 1);
    waitFor("activity/pop_img3.png");
    wait(1);
    tap("btn_play");
    waitForScreen(eSceneType::EventMap);
    EXPECT_TRUE(isShown("lan_event3_title_english.png") && isShown("map_3_1.png"));
    // The window ends as 1 April begins. From shortly after noon on 5 March that is 26 days and a
    // little under 12 hours, and beside days the hours are cut, not rounded.
    EXPECT_EQ(textOf("time"), "26d 11h");

    tap("btn_help");
    wait(1);
    std::set<std::string> pages;
    // On the first page the way back does nothing, and neither does the way on at the fourth, so
    // page numbers and taps stay in step.
    tap("btn_front");
    for (int page = 1; page <= 4; ++page) {
        EXPECT_EQ(find("select_spot")->x(), find(format("tutorial_%d", page))->x());
        EXPECT_EQ(find<Widget>("btn_front")->isEnabled(), page > 1);
        EXPECT_EQ(find<Widget>("btn_next")->isEnabled(), page < 4);
        EXPECT_EQ(find("AniNode")->childCount(), 1u);
        wait(6);
        EXPECT_TRUE(find("AniNode")->childAt(0)->hasActions());
        pages.insert(textOf("describe"));
        tap("btn_next");
    }
    EXPECT_EQ(pages.size(), 4u);
    EXPECT_EQ(find("select_spot")->x(), find("tutorial_4")->x());
    tap("btn_front");
    EXPECT_EQ(find("select_spot")->x(), find("tutorial_3")->x());
    EXPECT_EQ(countEvents("activity_level_guide_open"), 1);

    tap("btn_close");
    tap("btn_back");
    waitForScreen(eSceneType::Home);
    EXPECT_THAT(missing(), IsEmpty());
}

TEST_F(EventMap, EveryLevelShowsItsKindAndStateHoweverItsCellWasUsedBefore) {
    openMap(2, 26);
    EXPECT_NEAR(itemOf(26).point->worldPosition().y, find<ActivityHomeMap>()->height() / 2, 120);
    EXPECT_TRUE(itemOf(26).point->hasActions());

    // The levels are visited back and forth, so that cells are used again for another kind. Below
    // 26 a level is done and lit, above it new; 26 alone is the current one and moves.
    const std::pair<int, const char*> looks[] = {
        {26, "level_sz_now 26 lit"}, {25, "level_point_finish 25 lit"},
        {27, "level_point_new 27"},  {12, "badge_2002 lit"},
        {42, "level_sz_new 42"},     {18, "level_box_open lit"},
        {80, "level_box_close"},     {2, "badge_2001 lit"},
        {48, "level_box_close"}};
    for (const auto& [level, look] : looks) {
        find<ActivityHomeMap>()->centerOn(level);
        EXPECT_EQ(lookOf(level), look);
        EXPECT_EQ(itemOf(level).point->hasActions(), level == 26) << level;
        // A badge's picture has a ground behind it, which must not stay when the cell turns into a
        // number or a box.
        EXPECT_EQ(findAll("badgeNodeBg").size(), look[0] == 'b' ? 1u : 0u) << level;
    }
}

TEST_F(EventMap, AWonBadgeLandsOnItsPointAndTheRoadRunsOn) {
    data.write("activity/event_4.bin", easyLevels(14));
    openMap(4, 12);
    winFromTheMap();
    // The badge is still in flight, so its point keeps the number and the road beyond is dark.
    EXPECT_EQ(lookOf(12), "level_sz_now 12 lit");
    EXPECT_EQ(lookOf(13), "level_point_new 13");

    // Weak, so that it can be asked at the end whether the flying picture is gone.
    const Weak<Node> flying = find("badge_large_4002.png");
    wait(2);
    const Vec2 offset = find<ActivityHomeMap>()->offset();
    // The map takes no drags until the badge has landed and the light has run.
    drag({360, 400}, {360, 1200}, 0.05);
    EXPECT_EQ(find<ActivityHomeMap>()->offset(), offset);
    waitFor("MyProgressTimer");
    EXPECT_EQ(flying->worldPosition(), itemOf(12).point->worldPosition());
    EXPECT_EQ(lookOf(12), "badge_4002 lit");

    wait(0.75);
    // The light takes a second and a half, so it is half way here.
    EXPECT_NEAR(find<MyProgressTimer>()->percent(), 50, 3);
    waitUntilGone("MyProgressTimer");
    EXPECT_EQ(lookOf(13), "level_point_now 13 lit");
    EXPECT_FALSE(flying);
    drag({360, 400}, {360, 600});
    EXPECT_NE(find<ActivityHomeMap>()->offset(), offset);
}

TEST_F(EventMap, ABoxPaysOnce) {
    data.write("activity/event_1.bin", easyLevels(20));
    openMap(1, 18);
    winFromTheMap();
    // The coins are stored as the map opens, before the box is seen to open, so leaving early
    // loses nothing.
    EXPECT_EQ(store().getInt("userCoin"), 150);
    EXPECT_EQ(lookOf(18), "level_box_close lit");

    forget();
    // The way back is not taken while the box opens; the checks below still find the map.
    tap("btn_back");
    wait(3);
    EXPECT_EQ(textOf("num"), "-150");
    EXPECT_EQ(find("num")->shownOpacity(), 255);
    EXPECT_THAT(sounds(), ElementsAre("audio/box_open.mp3"));
    wait(3);
    EXPECT_EQ(lookOf(18), "level_box_open lit");
    EXPECT_EQ(lookOf(19), "level_point_now 19 lit");

    openScreen(eSceneType::EventMap);
    EXPECT_FALSE(isShown("num"));
    EXPECT_EQ(store().getInt("userCoin"), 150);
    EXPECT_THAT(missing(), IsEmpty());
}

TEST_F(EventMap, ABoxThatWasWonPaysAfterAKillEvenInTheNextEvent) {
    data.write("activity/event_1.bin", easyLevels(20));
    openMap(1, 6);
    winLevel();
    restartAfterKill();
    openScreen(eSceneType::EventMap);
    EXPECT_TRUE(isShown("num")) << "the box opens";
    EXPECT_EQ(store().getInt("userCoin"), 100);

    put("activity_level_id", 18);
    restart();
    openScreen(eSceneType::EventMap);
    winLevel();
    announce(2);
    // Level 6 paid 100, and level 18 adds 150 on the map of event 2; the second run adds nothing.
    for (int run = 0; run < 2; ++run) {
        restartAfterKill();
        openScreen(eSceneType::EventMap);
        EXPECT_EQ(store().getInt("userCoin"), 250);
    }
}

// A box won just before its event ends has no map left to open on: the next start pays it, after that event
// as after none, or in another, and the home screen shows the coins. It is paid once, and not by a later map.
TEST_F(EventMap, ABoxWonAsItsEventEndsPaysAtTheNextStart) {
    const struct {
        const char* next;
        const char* announcement;
        bool hasMap;
    } cases[] = {{"its own announcement, ended", "1-1-1-240301-240401", false},
                 {"no announcement", "", false},
                 {"a later built-in event", "2-1-1-240401-240501", true},
                 {"a later event that needs a pack", "7-1-1-240401-240501", false}};
    for (const auto& [next, announcement, hasMap] : cases) {
        SCOPED_TRACE(next);
        store().clear();
        put("userCoin", 0);
        put("LuckySpin_last_day", 99991231);
        data.write("activity/event_1.bin", easyLevels(20));
        setDate(2024, 3, 31, 23, 50);
        openMap(1, 6);
        winLevel();
        stop();
        // Winning alone pays nothing; the prize is held over until a map or a later start settles
        // it.
        ASSERT_EQ(store().getInt("userCoin"), 0);

        setDate(2024, 4, 1, 9);
        answer("getRemoteStringValue:event_online", announcement);
        // The first start pays the 100, and the second must find it settled.
        for (const char* start : {"the first start", "the second"}) {
            startAtHome();
            EXPECT_EQ(textOf("coin_num"), "100") << start;
            EXPECT_EQ(store().getInt("userCoin"), 100) << start;
            if (hasMap) {
                openScreen(eSceneType::EventMap);
                wait(1);
                EXPECT_FALSE(isShown("num")) << start;
                EXPECT_EQ(store().getInt("userCoin"), 100) << start;
            }
            stop();
        }
    }
}

TEST_F(EventMap, TheLastBoxEndsTheEvent) {
    openMapAfterWinning(5, 80);
    EXPECT_FALSE(isShown("btn_play"));
    waitUntilGone("num");
    EXPECT_FALSE(isShown("MyProgressTimer"));
    EXPECT_EQ(lookOf(80), "level_box_open lit");
    EXPECT_EQ(store().getInt("userCoin"), 500);
}

// The light is cut from the road's picture by rules of its own, so only pixels tell that the two agree.
TEST_F(EventMap, TheRunningLightEndsExactlyOnTheLitRoad) {
    for (const int level : {8, 9, 10, 11}) {
        openMapAfterWinning(1, level);
        auto* light = find<MyProgressTimer>();
        // Held at its full length, so that the picture stands still for comparing.
        light->stopAllActions();
        light->setPercentage(100);
        const Screenshot running = screenshot();
        light->setVisible(false);
        const Rect road = itemOf(level + 1).path->worldBox();
        // Without the light the road must look different, or the comparison after it would pass
        // with no light drawn at all.
        EXPECT_GT(screenshot().difference(running, road), 0.05) << level;
        itemOf(level + 1).path->setVisible(true);
        EXPECT_LT(screenshot().difference(running), 0.0002) << level;
        stop();
    }
}

TEST_F(EventMap, ALevelOnTheEdgeOfItsCellStaysUntilItIsOutOfSight) {
    openMap(1, 20);
    auto* map = find<ActivityHomeMap>();
    // Puts the point 30 units below the lower edge, while the top of its picture still shows. The
    // cell must not be taken back yet.
    map->setOffset(map->offset() - Vec2(0, itemOf(20).point->worldPosition().y + 30));
    EXPECT_GT(itemOf(20).point->worldBox().top(), 0);
}

TEST_F(EventMap, TheBorderIsTiledAlsoAfterALostContext) {
    openMap(1, 20);
    draw();
    loseContext();
    const Screenshot screen = screenshot();
    // The three points must not share one colour, or the border would pass as tiled although it is
    // plain.
    EXPECT_FALSE(screen.shows({13, 604}, screen.at({13, 600})) &&
                 screen.shows({13, 608}, screen.at({13, 600})));
    // The tile is 64 high, so five tiles down the same colours come back.
    for (const float y : {600, 604, 608})
        EXPECT_TRUE(screen.shows({13, y - 5 * 64}, screen.at({13, y})));
}

TEST_F(EventMap, TheCollectionHasAShelfForEachEventAndLeavesTheMapAsItWas) {
    // Event 8 was played with the pack of event 5, and event 4 left before its first badge.
    put("activity_history_data", "1170-4402-8513");
    openMap(2, 3);
    drag({360, 900}, {360, 500});
    const Vec2 offset = find<ActivityHomeMap>()->offset();

    tap("btn_badge");
    EXPECT_FALSE(isShown("ActivityHomeLayer"));
    // 8513 is event 8 with pack 5 at level 13, hence badges 5001 and 5002; 1170 is past the five
    // badges of event 1; 4402 waits at level 2, whose badge is not yet won, and gets no shelf.
    EXPECT_THAT(
        shelves(),
        ElementsAre(ElementsAre("lan_event2_badge_english.png", "badge_time_2.png", "badge_2001.png"),
                    ElementsAre("lan_event5_badge_english.png", "badge_5001.png", "badge_5002.png"),
                    ElementsAre("lan_event1_badge_english.png", "badge_time_1.png", "badge_1001.png",
                                "badge_1002.png", "badge_1003.png", "badge_1004.png", "badge_1005.png")));
    EXPECT_EQ(countEvents("activity_level_collection_open"), 1);

    tap("btn_close");
    EXPECT_EQ(find<ActivityHomeMap>()->offset(), offset);
    // The pictures of the past events go with the collection, and the map keeps its own.
    EXPECT_TRUE(engine::frames().hasSheet("activity/badge_2.plist"));
    EXPECT_FALSE(engine::frames().hasSheet("activity/badge_1.plist") ||
                 engine::frames().hasSheet("activity/lang_badge_5.plist"));
    EXPECT_THAT(missing(), IsEmpty());
}

TEST_F(EventMap, InArabicTheValuesStandLeftOfTheirCaptions) {
    answer("getCurrentLanguage", "ar");
    openMap(1, 64);
    EXPECT_TRUE(isShown("lan_event1_title_arabic.png"));
    for (const char* name : {"level", "time"}) {
        const Node* value = find(name);
        EXPECT_LT(value->box().right(), value->parent()->find("lang")->box().x) << name;
    }
}

TEST_F(EventMap, EveryBuiltInEventHasAllItsPictures) {
    start();
    for (int event = 1; event <= 5; ++event) {
        Texts pictures{format("activity/home_img_%d.png", event), format("activity/pop_img%d.png", event),
                       format("badge_time_%d.png", event)};
        // The sheets come first, as the frames looked up below are found in them.
        for (const char* sheet : {"badge", "picture", "lang_title", "lang_badge"})
            engine::frames().addSheet(format("activity/%s_%d.plist", sheet, event));
        for (int n = 1; n <= 5; ++n)
            pictures.push_back(format("badge_%d00%d.png", event, n));
        for (int n = 1; n <= 3; ++n)
            pictures.push_back(format("map_%d_%d.png", event, n));
        for (int language = 0; language <= static_cast<int>(Language::Malay); ++language)
            for (const char* kind : {"title", "badge"})
                pictures.push_back(format("lan_event%d_%s_%s.png", event, kind,
                                          MultiLanguageManager::toString(Language{language})));
        for (const std::string& picture : pictures)
            engine::frames().picture(picture);
    }
    // A picture that is not found is noted in missing, so the lookups need no checks of their own.
    EXPECT_THAT(missing(), IsEmpty());
}

TEST_F(EventMap, ADownloadedPackIsPlayedWithItsOwnPictures) {
    const std::string picture = files().readText("activity/home_img_1.png");
    // The sheets borrow pop_img7.png as their texture, so the pack needs no sheet picture.
    const auto sheet = [](const std::string& frame) {
        return "<plist><dict><key>texture</key><string>pop_img7.png</string><key>frames</key><dict><key>" +
               frame + "</key><string>0 0 136 136</string></dict></dict></plist>";
    };
    receivePack({{"event_7.bin", easyLevels(3)},
                 {"home_img_7.png", picture},
                 {"pop_img7.png", picture},
                 {"badge_7.plist", sheet("badge_7001.png")},
                 {"picture_7.plist", sheet("map_7_1.png")},
                 {"lang_title_7.plist", sheet("lan_event7_title_english.png")}});
    EXPECT_TRUE(isShown("activity/pop_img7.png"));
    put("activity_level_id", 2);
    restart();
    openScreen(eSceneType::EventMap);
    EXPECT_TRUE(isShown("lan_event7_title_english.png") && isShown("map_7_1.png"));

    winFromTheMap();
    wait(4);
    EXPECT_EQ(lookOf(2), "badge_7001 lit");
    EXPECT_EQ(lookOf(3), "level_point_now 3 lit");
    EXPECT_EQ(lookOf(4), "hidden");
    EXPECT_THAT(missing(), IsEmpty());
}

TEST_F(EventMap, APackWithBrokenOrMissingPicturesIsStillPlayed) {
    const std::string picture = files().readText("activity/picture_1.png");
    std::string cutSheet = files().readText("activity/picture_1.plist");
    // Both names are replaced at equal length: the sheet now points to the pack's cut picture and
    // offers map_7_1.
    cutSheet.replace(cutSheet.find("picture_1"), 9, "picture_7");
    cutSheet.replace(cutSheet.find("map_1_1"), 7, "map_7_1");
    receivePack(
        {{"event_7.bin", easyLevels(3)},
         {"home_img_7.png", "no picture"},
         {"pop_img7.png", ""},
         {"picture_7.plist", cutSheet},
         {"picture_7.png", picture.substr(0, 2000)},
         {"badge_7.plist",
          "<plist><dict><key>texture</key><string>gone.png</string><key>frames</key><dict/></dict></plist>"},
         {"lang_title_7.plist", "<plist><dict><key>fra"}});
    draw();
    put("activity_level_id", 2);
    restart();
    openScreen(eSceneType::EventMap);

    winFromTheMap();
    draw();
    wait(4);
    // A plain badge stands in where the pack's own cannot be had.
    EXPECT_EQ(lookOf(2), "badge_plain lit");
    EXPECT_EQ(lookOf(3), "level_point_now 3 lit");
    tap("btn_badge");
    EXPECT_THAT(shelves(), ElementsAre(IsEmpty()));
    draw();
}

TEST_F(EventMap, AStoredLevelFarBeyondTheLastShowsTheEndOfTheRoad) {
    // The level after this one does not fit an int, so the stored one has to be brought into range
    // before it is counted on.
    openMap(1, INT_MAX);
    EXPECT_EQ(lookOf(80), "level_box_open lit");
}

TEST_F(EventMap, APackWhoseLevelsCannotBePlayedIsReplacedByTheNextBuiltInSet) {
    int event = 7;
    for (const auto& [kind, file] : unplayableLevelFiles()) {
        SCOPED_TRACE(kind);
        // The announcement shows once a day.
        setDate(2024, 3, event);
        forget();
        receivePack({{format("event_%d.bin", event), file}, {format("home_img_%d.png", event), file}}, event);
        EXPECT_EQ(countEvents("e_event_levels_fail"), 1);
        // Each case is a new event, 7 to 10, as an event already begun would keep its set. The
        // counter of built-in sets moves on with them: event 7 takes 1, event 10 takes 4.
        const int set = event - 6;
        EXPECT_EQ(store().getString("activity_curr_info"), format("%d-%d-%d-1", event, set, set));
        EXPECT_TRUE(isShown(format("activity/home_img_%d.png", set)));

        tap("btn_play");
        expectToPlay(1, set);
        // The choice is stored, so a restart finds the same set without moving on.
        restart();
        openScreen(eSceneType::EventMap);
        expectToPlay(1, set);
        stop();
        ++event;
    }
}

TEST_F(EventMap, ALevelFileThatWasDamagedLaterGivesWayToAPackagedOne) {
    std::vector<std::tuple<const char*, std::string, int, int>> cases;
    for (const auto& [kind, file] : unplayableLevelFiles())
        cases.emplace_back(kind, file, 7, 1);
    // A pack may bring the file of a built-in set.
    cases.emplace_back("short", "short", 4, 4);
    // Event 7 has no packaged levels of its own and falls back on set 1; event 4 has, and gets
    // those back.
    for (const auto& [kind, file, event, set] : cases) {
        SCOPED_TRACE(format("%s for event %d", kind, event));
        data.write(format("activity/event_%d.bin", event), file);
        openMap(event, 3);
        // The level reached is kept; its board comes from the replacing set.
        expectToPlay(3, set);
        stop();
    }
}
