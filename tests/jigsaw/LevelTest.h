// The fixture for a jigsaw level in the running game, with the bot as the player's hand.
#pragma once

#include "LevelTable.h"
#include "jigsaw/Bot.h"
#include "jigsaw/JigsawCell.h"
#include "support/GameTest.h"

class LevelTest : public GameTest {
protected:
    using Ids = std::vector<int>;

    // As level 5, which has no tutorial.
    void openDrawn(std::vector<std::string> lines, bool isPicture = false) {
        data.write(kLevelFile, levelTable({{5, std::move(lines), isPicture}}));
        player.open(5);
        forget();
    }

    Ids onBoard() const {
        Ids ids;
        for (const JigsawCell* cell : player.pieces())
            if (cell->getIsPlace())
                ids.push_back(cell->getCellId());
        return ids;
    }

    // Presses the hint button, and waits until the piece has landed and the tray has closed up.
    void hint() {
        tap("tips");
        wait(1.1);
    }

    // What the hint button shows: the count of free hints, or the price in coins.
    Texts hintButtonTexts() const {
        const engine::Node* button = find("tips");
        Texts shown;
        for (const drive::NodeInfo& info : tree())
            for (const engine::Node* node = info.node; node && !info.text.empty(); node = node->parent())
                if (node == button)
                    shown.push_back(info.text);
        return shown;
    }

    int stored(std::string_view key) const { return std::get<int>(get(key).value()); }

    jigsaw::Bot player{*this};
};
