// The game screen, with ways to end a game and to answer what follows.
#pragma once

#include "BoardTest.h"
#include "app/Notifications.h"
#include "engine/core/NotificationCenter.h"
#include "game/board/QxInt.h"

class ScreenTest : public BoardTest {
public:
    static constexpr const char* kReviveButton = "img/gameOver/revive/btn_resurrection.png";
    static constexpr const char* kSkipButton = "img/gameOver/revive/btn_skip.png";
    static constexpr const char* kPlayButton = "img/common/btn_play.png";

    // On the chequered board, `lose` leaves this tray without a move.
    static Kinds lastMove() { return {kind::single, kind::square2, kind::square2}; }
    static bool isOver() { return GameData::getInstance()->getIsGameOver(); }
    static int stored(const char* key) { return engine::store().getInt(key); }

    static void addPoints(int points) {
        QxInt move(points);
        engine::notifications().post(notice::score, &move);
    }

    // It scores 10 points.
    void lose() { play(0, 0, 1); }
    void loseClassicGame(int scoreBefore) {
        startClassic(chequered(), lastMove(), scoreBefore);
        lose();
    }

    // A button calls back a moment after it is let go.
    void click(std::string_view button) {
        tap(button);
        wait(0.2);
    }

    void takeRevive() {
        answer("isRewardedAdLoaded", true);
        waitFor("ReviveDialog");
        wait(0.3);
        click(kReviveButton);
        report("onRewardedAdCompleteed");
        waitUntil([] { return !isOver(); });
    }

    Texts eventsLike(std::string_view start) const {
        Texts names = events();
        std::erase_if(names, [start](const std::string& name) { return !name.starts_with(start); });
        return names;
    }
};
