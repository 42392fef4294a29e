#include "pack/OtherDisk.h"
#include "support/GameTest.h"

#include <filesystem>
#include <fstream>
#include <map>

namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::string>;

class LeftoversTest : public GameTest {
protected:
    bool hasEntry(const std::string& name) const {
        std::error_code ignored;
        return fs::exists(fs::symlink_status(data.path(name), ignored));
    }
    void link(const std::string& name, const std::string& target) const {
        fs::create_directories(fs::path(data.path(name)).parent_path());
        fs::create_symlink(target, data.path(name));
    }
    void write(const TempFolder& folder, const Files& files) const {
        for (const auto& [name, content] : files)
            folder.write(name, content);
    }
    void expectHolds(const TempFolder& folder, const Files& files) const {
        for (const auto& [name, content] : files)
            EXPECT_EQ(folder.read(name), content) << name;
    }
};

// As a run that was killed during a download, an unpack and the moving in of another leaves the folder,
// beside files that look alike but belong to others.
TEST_F(LeftoversTest, TheNextStartSweepsAwayWhatPacksLeftAndNothingElse) {
    const Files leftovers = {{"7-1.zip", "zip"},
                             {"12-3.zip.part", "part"},
                             {"12-3.zip.q0pw9oe8ir7u.part", "part"},
                             {"activity/.unpacking/event_9.bin", "half"},
                             {"activity.unpacking/event_9.bin", "half, as an older version left it"}};
    const Files others = {{"notes.zip", "a"},        {"7-1.zip.tmp", "b"},    {"7-1.zipped", "c"},
                          {"v7-1.zip", "d"},         {"backup/7-1.zip", "e"}, {"activity/event_1.bin", "f"},
                          {"activity/7-2.zip", "g"}, {"EventSave.data", "h"}, {"7-1.zip.mine.part", "i"}};
    for (const Files& files : {leftovers, others})
        write(data, files);
    data.write("activity/.unpacked/event_8.bin", "whole");
    data.write("activity/.unpacked/art/map_8_1.png", "picture");
    data.write("activity.unpacked/event_6.bin", "whole, as an older version left it");

    startAtHome();
    for (const auto& [name, content] : leftovers)
        EXPECT_FALSE(data.has(name)) << name;
    expectHolds(data, others);
    EXPECT_EQ(data.read("activity/event_8.bin"), "whole");
    EXPECT_EQ(data.read("activity/art/map_8_1.png"), "picture");
    EXPECT_EQ(data.read("activity/event_6.bin"), "whole, as an older version left it");
    for (const char* name :
         {"activity.unpacked", "activity.unpacking", "activity/.unpacked", "activity/.unpacking"})
        EXPECT_FALSE(data.has(name)) << name;
}

// Where an older version unpacked beside a folder that is a link to another disk, the files could never be
// moved in; they are not kept for ever.
TEST_F(LeftoversTest, AnUnpackThatCouldNeverBeMovedInGoesAndThePackInPlaceStays) {
    const OtherDisk card(data.path());
    if (card.path().empty())
        GTEST_SKIP() << "no file system other than that of " << data.path() << " to write to";
    fs::create_directories(card.path() + "events");
    std::ofstream(card.path() + "events/event_8.bin") << "old";
    link("activity", card.path() + "events");
    data.write("activity.unpacked/event_8.bin", "new");

    startAtHome();
    EXPECT_FALSE(hasEntry("activity.unpacked"));
    EXPECT_EQ(data.read("activity/event_8.bin"), "old");
    EXPECT_TRUE(fs::is_symlink(data.path("activity")));
}

// Whoever can write to the folder may leave links under the names of a pack's leftovers.
TEST_F(LeftoversTest, ALinkUnderALeftoverNameGoesAndWhatItPointsToStays) {
    const TempFolder elsewhere;
    const Files precious = {{"saves/profile", "p"}, {"saves/deep/photo.png", "q"}, {"moved/levels.bin", "r"}};
    write(elsewhere, precious);
    link("activity.unpacking", elsewhere.path("saves"));
    link("activity.unpacked", elsewhere.path("moved"));
    link("7-1.zip", elsewhere.path("saves/profile"));
    link("activity/.unpacking", elsewhere.path("saves"));
    link("activity/.unpacked", elsewhere.path("moved"));

    startAtHome();
    expectHolds(elsewhere, precious);
    for (const char* name : {"activity.unpacking", "activity.unpacked", "activity/.unpacking",
                             "activity/.unpacked", "7-1.zip", "activity/levels.bin"})
        EXPECT_FALSE(hasEntry(name)) << name;

    // Links inside a whole unpack were never unpacked, so they are not moved in.
    data.write("activity.unpacked/event_8.bin", "whole");
    link("activity.unpacked/art", elsewhere.path("saves"));
    link("activity.unpacked/event_9.bin", elsewhere.path("moved/levels.bin"));
    link("activity.unpacking/art", elsewhere.path("saves"));
    // The player's own link for the whole folder stays, and the pack goes through it.
    fs::create_directories(elsewhere.path("sdcard"));
    fs::remove(data.path("activity"));
    link("activity", elsewhere.path("sdcard"));

    restart();
    expectHolds(elsewhere, precious);
    EXPECT_EQ(elsewhere.read("sdcard/event_8.bin"), "whole");
    EXPECT_TRUE(fs::is_symlink(data.path("activity")));
    for (const char* name :
         {"activity.unpacking", "activity.unpacked", "activity/art", "activity/event_9.bin"})
        EXPECT_FALSE(hasEntry(name)) << name;
}

} // namespace
