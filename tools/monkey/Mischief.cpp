/*
 * Chooses one misdeed by dice and plays it into the running game, as a gesture through player_ or
 * as an event of phone_. Gestures can aim at temptingPoint(), which looks at the screen anew each
 * time it is asked. All chance comes from dice_, so the order of the draws is part of what a seed
 * repeats.
 */
#include "drive/Driver.h"
#include "engine/scene/Stage.h"
#include "game/GameLayerData.h"
#include "game/pieces/Cell.h"
#include "game/tray/TouchBoard.h"
#include "jigsaw/Bot.h"
#include "monkey/Monkey.h"

using namespace engine;

namespace monkey {

void Monkey::misbehave(int finger) {
    // The interlude of a drag calls this in a loop, and an earlier round may have made the game
    // quit.
    if (driver_.hasQuit())
        return;
    dice_.oneIn(6) ? abusePhone() : abuseFingers(finger);
    phone_.frames(dice_.pick({0, 0, 1, 3, 12}));
}

void Monkey::abuseFingers(int finger) {
    switch (dice_.between(0, 9)) {
    case 0: diary_.note("fingers: stray tap"); return player_.tap(player_.anywhere(), finger);
    case 1: diary_.note("fingers: same place again"); return player_.tap(lastTap_, finger);
    case 2: diary_.note("fingers: tap"); return player_.tap(temptingPoint(), finger);
    case 3: return tapTwo(finger);
    case 4: return hammer(finger);
    case 5:
    case 6: return swipe(finger);
    case 7:
        // Finger 2 or 3 stays in the player's fingers_ until another gesture ends it or act()
        // lifts all fingers, one time in four.
        diary_.note("fingers: one stays down");
        return player_.touch(TouchPhase::Began, temptingPoint(), dice_.between(2, 3));
    case 8: return pressAndBack(finger);
    default: return player_.back();
    }
}

// A drawn frame and a restart cost as much as a thousand plain frames.
void Monkey::abusePhone() {
    // Of 200 rolls, 64 blurt, 50 visit the background, 32 move the clock, 22 change the weather,
    // 28 cancel touches, 2 draw and 2 restart.
    const int roll = dice_.between(1, 200);
    if (roll <= 64) {
        phone_.blurt();
    } else if (roll <= 114) {
        phone_.visitBackground();
    } else if (roll <= 146) {
        phone_.jumpClock();
    } else if (roll <= 168) {
        phone_.changeWeather();
    } else if (roll <= 196) {
        diary_.note("phone: touches cancelled");
        // The player is not told, so a finger it still holds down gets an Ended later as well.
        stage().cancelTouches();
    } else if (roll <= 198) {
        diary_.note("phone: frame drawn");
        driver_.draw();
    } else {
        phone_.restart();
    }
}

// A button, also one beneath a dialog, or a piece.
Vec2 Monkey::temptingPoint() {
    const Sight sight = Sight::now();
    if (const TouchBoard* tray = GameLayerData::getIntance()->getTouchBoard(); tray && dice_.oneIn(3))
        return tray->getNextCellsVec()[dice_.between(0, 2)]->worldPosition();
    if (!sight.jigsawPieces.empty() && dice_.oneIn(2))
        return jigsaw::gripOf(dice_.pick(sight.jigsawPieces));
    const std::vector<Sight::Button> buttons = dice_.oneIn(4) ? sight.buttons : sight.frontButtons();
    return buttons.empty() ? player_.anywhere() : dice_.pick(buttons).box.middle();
}

void Monkey::tapTwo(int finger) {
    diary_.note("fingers: two at once");
    const Vec2 first = temptingPoint(), second = temptingPoint();
    // Both presses come before either release. During a drag finger is 1 and the second one 2,
    // because finger 0 holds the piece.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        player_.touch(phase, first, finger);
        phone_.frames(dice_.pick({0, 0, 1, 8}));
        player_.touch(phase, second, finger + 1);
        phone_.frames(dice_.between(0, 2));
    }
}

void Monkey::pressAndBack(int finger) {
    diary_.note("fingers: back key under a press");
    const Vec2 point = temptingPoint();
    player_.touch(TouchPhase::Began, point, finger);
    player_.back();
    phone_.frames(dice_.pick({0, 1, 20}));
    player_.touch(TouchPhase::Ended, point, finger);
}

void Monkey::hammer(int finger) {
    diary_.note("fingers: rapid taps");
    // Aimed once, so the later taps hit whatever the first has opened in that place.
    const Vec2 point = temptingPoint();
    for (int taps = dice_.between(2, 4); taps > 0; --taps) {
        player_.tap(point, finger);
        phone_.frames(dice_.between(0, 7));
    }
}

// It may leave the screen.
void Monkey::swipe(int finger) {
    diary_.note("fingers: swipe");
    const Vec2 from = dice_.oneIn(3) ? player_.anywhere() : temptingPoint();
    // The end may lie past either edge: on a screen 720 wide, x runs from -36 to 756.
    const Vec2 to = player_.anywhere() * 1.1f - Vec2{36, 72};
    player_.touch(TouchPhase::Began, from, finger);
    const int steps = dice_.between(1, 10);
    for (int step = 1; step <= steps; ++step) {
        phone_.frames(1);
        player_.touch(TouchPhase::Moved, from + (to - from) * (static_cast<float>(step) / steps), finger);
    }
    player_.touch(dice_.oneIn(4) ? TouchPhase::Cancelled : TouchPhase::Ended, to, finger);
}

} // namespace monkey
