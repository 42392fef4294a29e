// The fixture for the jigsaw map and the result screen: a player who comes from home, and small levels.
#pragma once

#include "LevelTable.h"
#include "jigsaw/Bot.h"
#include "support/GameTest.h"

class MapTest : public GameTest {
protected:
    static constexpr int kLevels = 40;

    MapTest() {
        std::vector<DrawnLevel> levels;
        for (int number = 1; number <= kLevels; ++number)
            levels.push_back({number, {"11", "22"}});
        data.write(kLevelFile, levelTable(levels));
        put("LuckySpin_last_day", 99991231);
        put("jigsaw_compensate", false);
        put("userCoin", 100);
    }

    void openMap(int record, int lock) {
        put("JigsawRecordLevel", record);
        put("jigsaw_lock_lv", lock);
        startAtHome();
        tap("btn_jigsaw");
        waitForScreen(eSceneType::JigsawMap);
        wait(0.5);
        forget();
    }

    // The level's counter on the map, by the number that it shows.
    engine::Node* level(int number) const {
        for (const char* shape : {"img/jigsaw_map/disc.png", "img/jigsaw_map/piece.png"})
            for (engine::Node* counter : findAll(shape))
                for (const engine::Node* part : counter->children())
                    if (part->isVisible() && part->shownText() == std::to_string(number))
                        return counter;
        throw drive::Refusal("level " + std::to_string(number) + " is not in sight");
    }

    // Waits for the level screen, and returns the level that it shows.
    int enteredLevel() {
        waitForScreen(eSceneType::JigsawGame);
        wait(1);
        return find("JigsawGameBoard")->tag();
    }

    // Until the result's buttons take touches.
    void solve() {
        player.solve();
        waitFor("JigsawGameOver");
        wait(2);
    }

    int stored(std::string_view key) const { return std::get<int>(get(key).value()); }

    jigsaw::Bot player{*this};
};
