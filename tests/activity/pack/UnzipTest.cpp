#include "activity/pack/Unzip.h"
#include "pack/Packs.h"
#include "support/StorageTest.h"

#include <filesystem>
#include <set>

namespace {

class UnzipTest : public StorageTest {
protected:
    using Names = std::set<std::string>;

    int unpack(const std::string& archive) {
        packaged.write("pack.zip", archive);
        return unzipToFolder(packaged.path("pack.zip").c_str(), data.path("out/").c_str());
    }

    Names filesWritten() const {
        Names names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data.path()))
            if (!entry.is_directory())
                names.insert(entry.path().string().substr(data.path().size()));
        return names;
    }
};

} // namespace

TEST_F(UnzipTest, WritesFilesAndFoldersButNothingOutside) {
    const std::string large(50'000, 'x');
    EXPECT_EQ(unpack(zipOf({{"empty/deep/", ""},
                            {"../escaped", "!"},
                            {"a/../../escaped", "!"},
                            {"../folder/", ""},
                            {data.path("absolute"), "!"},
                            {"a/b.bin", large},
                            {"v1..2.txt", ""}})),
              0);
    EXPECT_EQ(filesWritten(), (Names{"out/a/b.bin", "out/v1..2.txt"}));
    EXPECT_EQ(data.read("out/a/b.bin"), large);
    EXPECT_TRUE(data.has("out/empty/deep"));
    EXPECT_FALSE(data.has("folder"));
}

TEST_F(UnzipTest, ADamagedEntryFailsAndLeavesTheOldFile) {
    const std::string good = zipOf({{"first", "1"}, {"levels", "the new levels"}}, false);
    std::string wrongChecksum = good;
    wrongChecksum[good.find("new")] = 'N';
    // The unpacked size stands in the entry's header and again in the directory.
    std::string endsEarly = good;
    ++endsEarly[good.rfind("PK\3\4") + 22];
    ++endsEarly[good.rfind("PK\1\2") + 24];
    std::string noHeader = good;
    noHeader[good.rfind("PK\3\4")] = '?';
    std::string noDirectoryEntry = good;
    noDirectoryEntry[good.rfind("PK\1\2")] = '?';

    const std::pair<std::string, int> cases[] = {{wrongChecksum, 8105},
                                                 {endsEarly, 8103},
                                                 {noHeader, 6103},
                                                 {noDirectoryEntry, 9103},
                                                 {zipOf({{std::string(506, 'n') + "levels", "cut"}}), 4000},
                                                 {zipOf({{"levels/inside", "a file is in the way"}}), 5000},
                                                 {good.substr(0, good.size() / 2), 2000}};
    data.write("out/levels", "old");
    for (const auto& [archive, code] : cases) {
        EXPECT_EQ(unpack(archive), code);
        EXPECT_EQ(data.read("out/levels"), "old") << code;
        EXPECT_EQ(filesWritten(), (Names{"out/first", "out/levels"})) << code;
    }
    EXPECT_EQ(unzipToFolder(nullptr, ""), 1000);
}

TEST_F(UnzipTest, AFullDiskFailsWhetherItShowsInAWriteOrAtTheClose) {
    data.write("out/levels", "old");
    for (const std::size_t size : {100'000, 10}) {
        std::filesystem::create_symlink("/dev/full", data.path("out/levels.part"));
        EXPECT_EQ(unpack(zipOf({{"levels", std::string(size, 'x')}})), 7000) << size;
        EXPECT_EQ(filesWritten(), Names{"out/levels"});
        EXPECT_EQ(data.read("out/levels"), "old");
    }
}
