#include "bot/Bot.h"
#include "bot/Games.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SaveFiles.h"
#include "support/GameTest.h"
#include "support/Intruder.h"
#include "support/Planted.h"

#include <filesystem>
#include <functional>
#include <thread>

using namespace engine;

namespace {

namespace fs = std::filesystem;

// A folder that someone else can write to, and the game played in it.
class SharedFolderTest : public GameTest {
protected:
    SharedFolderTest() {
        put("userCoin", 4321);
        startAtHome();
        bot::openClassic(*this, 1);
        player.playToEnd(2);
        stop();
    }

    // A few moves of the classic game, and then the game is killed in the background: the next run must
    // resume it as it was, with the coins.
    void expectTheGameSaved(const std::function<void()>& beforeTheKill = [] {}) {
        startAtHome();
        openSavedClassic();
        const int played = player.playToEnd(3).score;
        const int coins = store().getInt("userCoin");
        background();
        beforeTheKill();
        restartAfterKill();
        EXPECT_EQ(openSavedClassic(), played);
        EXPECT_EQ(store().getInt("userCoin"), coins);
        EXPECT_EQ(coins, 4321);
        stop();
    }

    bot::Bot player{*this};
};

TEST_F(SharedFolderTest, WhatIsNotAFileUnderTheClassicSaveOrTheJournalCostsNoGame) {
    for (const char* name : {"SaveGame.data", SaveFiles::kJournalName})
        for (const auto& [what, plant] : planted::kNotFiles) {
            SCOPED_TRACE(std::string(what) + " at " + name);
            fs::remove(data.path(name));
            ASSERT_TRUE(plant(data.path(name)));
            expectTheGameSaved();
            EXPECT_FALSE(log.has("kept as it is"));
            EXPECT_FALSE(log.has("Nothing is saved"));
        }
}

TEST_F(SharedFolderTest, AFolderUnderTheJournalsNameIsSetAsideAndCostsNoGame) {
    data.write(SaveFiles::kJournalName + std::string("/notes"), "someone's");
    expectTheGameSaved();
    EXPECT_EQ(data.read(SaveFiles::kJournalName + std::string(SaveFiles::kSetAsideEnding) + "/notes"),
              "someone's");
}

// Someone else's folders under every name that a save once took for its own files.
TEST_F(SharedFolderTest, FoldersUnderTheNamesThatSavesOnceTookCostNoGame) {
    std::vector<std::string> names = {"commit.journal.tmp"};
    for (const char* save : {KeyValueStore::kFileName, "SaveGame.data"})
        for (const char* ending : {".tmp", ".new", ".new.tmp"})
            names.push_back(save + std::string(ending));
    for (const std::string& name : names)
        data.write(name + "/kept", name);
    expectTheGameSaved();
    EXPECT_FALSE(log.has("cannot"));
    for (const std::string& name : names)
        EXPECT_EQ(data.read(name + "/kept"), name);
}

// As saves that were killed in the middle leave them, by this version and by earlier ones, beside what
// looks alike but is no save's.
TEST_F(SharedFolderTest, TheNextStartRemovesWhatKilledSavesLeft) {
    const char* leftovers[] = {"preferences.xml.tmp",
                               "SaveGame.data.tmp",
                               "EventSave.data.tmp",
                               "challenge20240305.tmp",
                               "commit.journal.tmp",
                               "SaveGame.data.new",
                               "SaveGame.data.new.tmp",
                               "SaveGame.data.Xq7Rk2bZp9Aw.tmp",
                               "preferences.xml.0aB1cD2eF3gH.new",
                               "commit.journal.zzzzzzzzzzzz.tmp"};
    const char* others[] = {"notes.tmp",
                            "7-1.zip.tmp",
                            "challenge2024.tmp",
                            "SaveGame.data.old.tmp",
                            "SaveGame.data.Xq7Rk2bZp9A.tmp",
                            "photos.tmp/kept"};
    for (const char* name : leftovers)
        data.write(name, "half a save");
    for (const char* name : others)
        data.write(name, "someone's");
    fs::create_symlink(data.path("notes.tmp"), data.path("EventSave.data.tmp.link"));
    fs::rename(data.path("EventSave.data.tmp.link"), data.path("EventSave.data.tmp"));
    expectTheGameSaved();
    for (const char* name : leftovers)
        EXPECT_FALSE(fs::exists(fs::symlink_status(data.path(name)))) << name;
    for (const char* name : others)
        EXPECT_EQ(data.read(name), "someone's") << name;
}

// Whoever else can write to the folder puts a link back under every fixed name that a save could take, as
// fast as it can, while the game is played and goes to the background.
TEST_F(SharedFolderTest, ALinkPlantedAgainAndAgainUnderAnyFixedNameCostsNoGame) {
    const TempFolder elsewhere;
    std::vector<std::string> names = {data.path("commit.journal.tmp")};
    elsewhere.write("commit.journal.tmp", "kept");
    for (const char* save :
         {KeyValueStore::kFileName, "SaveGame.data", "challenge20240305", "EventSave.data"})
        for (const char* ending : {".tmp", ".new", ".new.tmp"}) {
            names.push_back(data.path(save + std::string(ending)));
            elsewhere.write(save + std::string(ending), "kept");
        }
    const auto before = contentsOf(elsewhere.path());
    Intruder intruder = Intruder::replanting(
        names, [&](const std::string& name) { return elsewhere.path(fs::path(name).filename().string()); });
    while (intruder.planted() < 2 * static_cast<int>(names.size()))
        std::this_thread::yield();
    // The host copies the folder as the kill leaves it, which a planter at work would disturb.
    expectTheGameSaved([&] { intruder.stop(); });
    EXPECT_FALSE(log.has("cannot write"));
    EXPECT_EQ(contentsOf(elsewhere.path()), before);
}

} // namespace
