// The fixture for the engine without the game: an empty scene that is already running, one pixel to the
// point. The writable folder is searched first, so a test supplies its files through `data`.
#pragma once

#include "engine/scene/Scene.h"
#include "support/DriverTest.h"

class EngineTest : public DriverTest {
public:
    // Small, because every pixel is drawn in software.
    explicit EngineTest(int width = 400, int height = 400);

    engine::Scene* scene() const;
    // Places a node in the scene and hands it back.
    template <class T>
    T* show(T* node, engine::Vec2 position = {}, int zOrder = 0) {
        return scene()->add(node, position, zOrder);
    }

    // Writes a PNG file of one colour, or of a colour for each pixel counted from the top left.
    void writePicture(std::string_view name, int width, int height, engine::Color color) const;
    void writePicture(std::string_view name, int width, int height,
                      const std::function<engine::Color(int x, int y)>& colorAt) const;
};
