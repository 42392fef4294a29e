// What the desktop shows in place of a rewarded video: two seconds of a card which says that there are no
// ads.
#pragma once

#include "engine/scene/Node.h"

namespace desktop {

class VideoCard : public engine::Node {
public:
    // Runs once, when the time is over or the card is cancelled.
    using Ending = std::function<void(bool watched)>;

    explicit VideoCard(Ending ending);

    bool isPlaying() const { return ending_ != nullptr; }
    void cancel() { end(false); }

private:
    Node* createCard();
    void end(bool watched);

    Ending ending_;
};

} // namespace desktop
