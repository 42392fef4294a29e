/*
 * Builds each packaged `.csb` scene, runs its timeline on it and reads the log for nodes that the
 * timeline looks for in vain.
 */
#include "engine/scenefile/SceneFile.h"
#include "engine/scenefile/Timeline.h"
#include "engine/scenefile/TimelineCache.h"
#include "engine/storage/Files.h"
#include "support/GameTest.h"

#include <filesystem>

using namespace engine;

using PackagedScenesTest = GameTest;

TEST_F(PackagedScenesTest, EachBuildsAndItsTimelineFindsItsNodes) {
    startAtHome();
    int built = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(files().packagedRoot())) {
        if (entry.path().extension() != ".csb")
            continue;
        const std::string path = entry.path();
        SCOPED_TRACE(path);
        // Emptied for each scene, so that a complaint is charged to the right path.
        log.clear();
        Node* root = loadScene(path);
        Timeline* timeline = timelines().create(path, files().readBytes(path));
        ASSERT_TRUE(root && timeline);
        root->run(timeline);
        EXPECT_FALSE(log.has("finds no node"));
        ++built;
    }
    // A folder without scenes would otherwise pass.
    EXPECT_GT(built, 0);
}
