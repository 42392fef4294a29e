// The desktop's stand-in for the Java part. It leaves no button dead and sends nothing anywhere: what the
// desktop cannot do, it says in a toast. There are no ads, so a rewarded video is a card that says so.
#pragma once

#include "desktop/Browser.h"
#include "engine/core/Object.h"
#include "engine/java/JavaTable.h"

namespace desktop {

class Toast;
class VideoCard;

class DesktopJava : public engine::JavaTable {
public:
    // Puts a text on the clipboard; false when it cannot.
    using Clipboard = std::function<bool(const std::string&)>;

    // The folders must be set.
    explicit DesktopJava(Clipboard clipboard);

    // Before each of the game's frames.
    void step() { browser_.collectFinished(); }
    // While the video card covers the game, the game gets no input, and the back key comes here.
    bool coversGame() const;
    void back();

private:
    void answerDevice();
    void answerRemoteValues();
    void answerAnalytics();
    void answerAds();
    void answerButtons();

    void showToast(const std::string& text);
    void showVideo();
    void share(const std::string& text);
    void openPage(const std::string& address);

    Clipboard clipboard_;
    Browser browser_;
    engine::Weak<Toast> toast_;
    engine::Weak<VideoCard> video_;
};

} // namespace desktop
