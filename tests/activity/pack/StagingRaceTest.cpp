#include "activity/pack/Staging.h"
#include "engine/core/Log.h"
#include "pack/Packs.h"
#include "support/Intruder.h"
#include "support/StorageTest.h"

#include <filesystem>

namespace fs = std::filesystem;
using engine::format;

namespace {

using Files = std::map<std::string, std::string>;

// Each of them was lost to the intruder before the unpack worked through open folders.
constexpr int kRounds = 10;

// A pack of a few hundred files, and a folder outside the game's whose files have the same names.
class StagingRaceTest : public StorageTest {
protected:
    StagingRaceTest() {
        ZipEntries entries;
        for (int each = 0; each < 150; ++each)
            for (const std::string& name : {format("event_%d.bin", each), format("art/map_%d.png", each)}) {
                pack[name] = "the pack's " + name;
                entries.emplace_back(name, pack[name]);
                outside.write(name, "outside");
                outside.write("precious_" + name, "outside");
            }
        packaged.write("pack.zip", zipOf(entries));
        outsideBefore = contentsOf(outside.path());
    }

    int install() const {
        return staging::install(packaged.path("pack.zip"), data.path("activity/"), {}, {});
    }
    void sweep() const { staging::sweep(data.path("activity/")); }
    Intruder swapping(const std::string& name) const {
        return Intruder::swapping(data.path("activity/" + name), data.path("aside"), outside.path());
    }

    // Empty when all is well: nothing outside has changed, and the folder holds nothing but the pack's
    // files, and all of them when it must.
    std::string faultAfter(bool isWhole) const {
        if (contentsOf(outside.path()) != outsideBefore)
            return "a file outside changed";
        const Files arrived = contentsOf(data.path("activity/"));
        for (const auto& [name, content] : arrived)
            if (!pack.contains(name) || pack.at(name) != content)
                return name + " arrived, " + content;
        if (isWhole && arrived != pack)
            return format("%zu of %zu files arrived", arrived.size(), pack.size());
        return {};
    }

    TempFolder outside;
    Files outsideBefore;
    Files pack;
};

} // namespace

// An intruder who can write only in the folder swaps its staging folders; one who can write anywhere swaps
// folders inside them too, and can take the files that the game put there.
TEST_F(StagingRaceTest, AFolderSwappedForALinkDuringTheUnpackIsNeverFollowed) {
    const std::pair<std::string, bool> cases[] = {{".unpacking", true},
                                                  {".unpacked", true},
                                                  {"art", false},
                                                  {".unpacking/art", false},
                                                  {".unpacked/art", false}};
    for (const auto& [target, successIsWhole] : cases) {
        int faults = 0;
        std::string fault;
        for (int round = 0; round < kRounds; ++round) {
            int result = -1;
            {
                const Intruder intruder = swapping(target);
                result = install();
            }
            sweep();
            if (std::string found = faultAfter(successIsWhole && result == 0); !found.empty()) {
                ++faults;
                fault = found;
            }
            fs::remove_all(data.path("activity"));
        }
        EXPECT_EQ(faults, 0) << target << ", as " << fault;
    }
}

// As a run that was killed while it moved a whole unpack in leaves it for the next start.
TEST_F(StagingRaceTest, AFolderSwappedForALinkDuringTheSweepIsNeverFollowed) {
    for (const std::string target : {".unpacked", ".unpacked/art"}) {
        int faults = 0;
        std::string fault;
        for (int round = 0; round < kRounds; ++round) {
            for (const auto& [name, content] : pack)
                data.write("activity/.unpacked/" + name, content);
            {
                const Intruder intruder = swapping(target);
                sweep();
            }
            sweep();
            if (std::string found = faultAfter(target == ".unpacked"); !found.empty()) {
                ++faults;
                fault = found;
            }
            fs::remove_all(data.path("activity"));
        }
        EXPECT_EQ(faults, 0) << target << ", as " << fault;
    }
}

// Only the folder itself may be the player's link; one for a folder inside it is replaced by the pack's.
TEST_F(StagingRaceTest, ALinkForAFolderInTheFolderIsReplaced) {
    fs::create_directories(data.path("activity"));
    fs::create_symlink(outside.path("art"), data.path("activity/art"));
    EXPECT_EQ(install(), 0);
    EXPECT_EQ(faultAfter(true), "");
    EXPECT_FALSE(fs::is_symlink(data.path("activity/art")));
}
