// The bubble over the star box that tells what is inside. It starts hidden.
#pragma once

#include "engine/scene/Node.h"

class LabelAtlasEx;

namespace engine {
class Sprite;
}

class BoxCollectProgressTip : public engine::Node {
public:
    bool init() override;

    void show(std::string_view iconPicture, int count);
    void hide();
    // Until it has shrunk away.
    bool isOpen() const;

private:
    void placeContent();

    engine::Sprite* bubble_ = nullptr;
    engine::Sprite* icon_ = nullptr;
    LabelAtlasEx* countLabel_ = nullptr;
};
