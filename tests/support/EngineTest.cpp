/*
 * Runs the engine with an application that shows only an empty scene, and makes pictures for it.
 * The constructor sets the screen size before it starts the run, because the launch takes the
 * design resolution from the frame size. Pictures are built in memory, encoded as PNG and written
 * to the folder that the launch adds to the search path.
 */
#include "support/EngineTest.h"

#include "engine/scene/Application.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"

using namespace engine;

namespace {

class EmptyApplication : public Application {
public:
    bool onLaunch() override {
        View& view = stage().view() ? *stage().view() : stage().createView();
        view.setDesignResolution(view.frameSize(), FitPolicy::FixedWidth);
        files().addSearchPath(files().writableFolder(), true);
        stage().runScene(create<Scene>());
        return true;
    }
    void onEnterBackground() override { stage().pause(); }
    void onEnterForeground() override { stage().resume(); }
};

} // namespace

EngineTest::EngineTest(int width, int height) : DriverTest({std::make_unique<EmptyApplication>}) {
    setScreenSize(width, height);
    start();
}

Scene* EngineTest::scene() const {
    return stage().scene();
}

void EngineTest::writePicture(std::string_view name, int width, int height, Color color) const {
    writePicture(name, width, height, [color](int, int) { return color; });
}

void EngineTest::writePicture(std::string_view name, int width, int height,
                              const std::function<Color(int, int)>& colorAt) const {
    // Four bytes are appended for each pixel, row by row, so the order of the loops is the layout:
    // in a picture 2 wide, the pixel (1, 0) fills bytes 4 to 7 and (0, 1) bytes 8 to 11.
    Bitmap picture{width, height};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color color = colorAt(x, y);
            picture.pixels.insert(picture.pixels.end(), {color.r, color.g, color.b, color.a});
        }
    }
    const Bytes png = picture.encodePng();
    data.write(name, std::string(png.begin(), png.end()));
}
