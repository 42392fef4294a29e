// A glance at the screen: only what takes touches, which makes it far cheaper than the driver's tree.
#pragma once

#include "engine/core/Geometry.h"

#include <algorithm>
#include <string>
#include <vector>

class JigsawCell;

namespace monkey {

inline bool isGame(const std::string& layer) {
    return layer == "GameLayer" || layer == "JigsawGameLayer";
}

struct Sight {
    struct Button {
        // The class of the layer that it is on.
        std::string layer;
        // Its name, or else its picture's or its class's.
        std::string name;
        engine::Rect box;
    };

    static Sight now();

    // The class of the layer that lies over all others; empty when none is shown.
    std::string front() const { return layers.empty() ? "" : layers.back(); }
    bool shows(std::string_view layer) const { return std::ranges::find(layers, layer) != layers.end(); }
    std::vector<Button> frontButtons() const;
    std::string describe() const;

    // Screens, dialogs and overlays, from the back to the front.
    std::vector<std::string> layers;
    // A layer that is in the scene twice, be it hidden; empty when there is none.
    std::string doubled;
    std::vector<Button> buttons;
    // Good until the next frame.
    std::vector<JigsawCell*> jigsawPieces;
};

} // namespace monkey
