// Keeps a screen from waiting for ever on an ad whose end the Java part never reports. An ad covers the game,
// so a touch that reaches the game shows that it has gone, or never came. When no report follows that touch,
// a video counts as cancelled and a full-screen ad as closed. Time alone ends nothing: an ad may be long.
#pragma once

class SilentAdWatch {
public:
    static SilentAdWatch* getInstance();
    SilentAdWatch();
    ~SilentAdWatch();

    // An ad has been asked for. Earlier touches say nothing about this one.
    void start();

private:
    void onTouchEnded();
    void giveUp();

    bool awaitsTouch_ = false;
};
