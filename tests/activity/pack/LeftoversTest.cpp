#include "support/GameTest.h"

#include <map>

namespace {

using Files = std::map<std::string, std::string>;

class LeftoversTest : public GameTest {};

// As a run that was killed during a download, an unpack and the moving in of another leaves the folder,
// beside files that look alike but belong to others.
TEST_F(LeftoversTest, TheNextStartSweepsAwayWhatPacksLeftAndNothingElse) {
    const Files leftovers = {
        {"7-1.zip", "zip"}, {"12-3.zip.part", "part"}, {"activity.unpacking/event_9.bin", "half"}};
    const Files others = {{"notes.zip", "a"},        {"7-1.zip.tmp", "b"},    {"7-1.zipped", "c"},
                          {"v7-1.zip", "d"},         {"backup/7-1.zip", "e"}, {"activity/event_1.bin", "f"},
                          {"activity/7-2.zip", "g"}, {"EventSave.data", "h"}};
    for (const Files& files : {leftovers, others})
        for (const auto& [name, content] : files)
            data.write(name, content);
    data.write("activity.unpacked/event_8.bin", "whole");
    data.write("activity.unpacked/art/map_8_1.png", "picture");

    startAtHome();
    for (const auto& [name, content] : leftovers)
        EXPECT_FALSE(data.has(name)) << name;
    for (const auto& [name, content] : others)
        EXPECT_EQ(data.read(name), content) << name;
    EXPECT_EQ(data.read("activity/event_8.bin"), "whole");
    EXPECT_EQ(data.read("activity/art/map_8_1.png"), "picture");
    EXPECT_FALSE(data.has("activity.unpacked") || data.has("activity.unpacking"));
}

} // namespace
