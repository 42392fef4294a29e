/*
 * Checks how picture files and sheets become textures and frames, from the index and the caches to
 * the pixels on the screen. The constructor writes one picture and one sheet, and the tests then
 * load, damage or remove files like these. A file that cannot be used must give a null or false
 * result and leave its name in the log or the list of missing files. Background loads answer
 * through callbacks, which do not outlive the run.
 */
#include "engine/render/FrameCache.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "render/Fixtures.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class PictureLoadingTest : public EngineTest {
protected:
    PictureLoadingTest() {
        writePicture("textures/ui.png", 40, 40, quarters);
        // The frame is the upper right quarter of the picture, the green one. The sheet names its
        // texture relative to its own folder.
        data.write("textures/ui.plist", sheetFile("ui.png", entry("img/green.png", "20 0 20 20")));
    }
};

TEST_F(PictureLoadingTest, TheIndexLeadsToASheetThatWasNotLoaded) {
    // Each line holds a picture, a tab and its sheet. The first sheet does not exist, but as
    // nobody asks for its picture, nothing is reported missing.
    data.write("textures/index.txt",
               "img/other.png\ttextures/none.plist\nimg/green.png\ttextures/ui.plist\n");

    show(Sprite::create("img/green.png"), {100, 100});

    EXPECT_TRUE(screenshot().shows({100, 100}, kGreen));
    EXPECT_EQ(screenshot().inkBox(), Rect(90, 90, 20, 20));
    EXPECT_EQ(engine::frames().find("img/unknown.png"), nullptr);
    EXPECT_EQ(missing(), Texts{});
}

TEST_F(PictureLoadingTest, ATextureIsFreeOnceItsSheetAndSpritesAreGone) {
    const std::size_t bytesBefore = Texture::totalBytes();
    ASSERT_TRUE(engine::frames().addSheet("textures/ui.plist"));
    show(Sprite::create("img/green.png"), {100, 100});
    show(Sprite::create("textures/ui.png"), {200, 200});

    engine::frames().removeSheet("textures/ui.plist");
    EXPECT_EQ(engine::frames().find("img/green.png"), nullptr);
    EXPECT_TRUE(screenshot().shows({100, 100}, kGreen));

    scene()->removeAllChildren();
    frames();
    // With the sheet and the sprites gone, the one reference left is the cache's own; remove()
    // gives that up too.
    EXPECT_EQ(textures().find("textures/ui.png")->referenceCount(), 1);
    textures().remove("textures/ui.png");
    EXPECT_EQ(Texture::totalBytes(), bytesBefore);
}

TEST_F(PictureLoadingTest, AMalformedPictureIsLoggedAndGivesNoTexture) {
    const std::string good = data.read("textures/ui.png");
    std::string damaged = good;
    damaged[good.size() - 24] ^= 1;
    // A sound header, for 65,536 pixels each way.
    const std::string absurd("\0\0\0\x0dIHDR\0\x01\0\0\0\x01\0\0\x08\x06\0\0\0\x6c\x84\x30\xe3", 25);

    // 65,536 times 65,536 is 2 to the power of 32, which wraps to 0 in 32-bit arithmetic, so a
    // size worked out that way would look harmless.
    const std::pair<std::string, std::string> files[] = {
        {"empty.png", ""},
        {"text.png", "not a picture at all"},
        {"cut.png", good.substr(0, good.size() / 2)},
        {"damaged.png", damaged},
        {"absurd.png", std::string(good).replace(8, absurd.size(), absurd)},
        {"cut.jpg", "\xff\xd8\xff\xe0"},
    };
    for (const auto& [name, content] : files) {
        data.write(name, content);
        EXPECT_EQ(textures().load(name), nullptr) << name;
        EXPECT_TRUE(log.has(name)) << name;
    }
}

TEST_F(PictureLoadingTest, AJpegWithMoreCodesThanTheDecoderHasRoomForIsRefused) {
    const auto onePixelWith = [](std::uint8_t codesBeyond255) {
        // The segment's length is 256 + 18 + n, for n codes beyond 255: 2 bytes for itself, 1 for
        // the table's number, 16 counts and 255 + n symbols. With n = 1 there are 256 codes, which
        // is accepted; 257 are refused.
        Bytes file{0xff, 0xd8, 0xff, 0xc4, 1, static_cast<std::uint8_t>(18 + codesBeyond255)};
        file.resize(file.size() + 15);
        file.insert(file.end(), {255, codesBeyond255});
        file.resize(file.size() + 255 + codesBeyond255);
        file.insert(file.end(), {0xff, 0xc0, 0, 11, 8, 0, 1, 0, 1, 1, 1, 0x11, 0, 0xff, 0xd9});
        return Bitmap::decode(file);
    };
    EXPECT_TRUE(onePixelWith(1));
    EXPECT_FALSE(onePixelWith(2));
}

TEST_F(PictureLoadingTest, AMalformedSheetIsLoggedAndAddsNoFrame) {
    const std::string sound = entry("a", "0 0 4 4");
    const std::pair<std::string, std::string> files[] = {
        {"cut", sheetFile("ui.png", sound).substr(0, 60)},
        {"no-frames", plist(entry("texture", "ui.png"))},
        {"no-texture", sheetFile("none.png", sound)},
        {"short-rect", sheetFile("ui.png", sound + entry("b", "0 0 4"))},
        {"outside", sheetFile("ui.png", sound + entry("b", "30 0 11 4"))},
        {"backward", sheetFile("ui.png", sound + entry("b", "8 8 -4 4"))},
    };
    for (const auto& [name, content] : files) {
        const std::string path = "textures/" + name + ".plist";
        data.write(path, content);
        EXPECT_FALSE(engine::frames().addSheet(path)) << name;
        EXPECT_TRUE(log.has(path)) << name;
        // In the last three files the sound frame stands before the bad one, so a sheet is taken
        // as a whole or not at all.
        EXPECT_EQ(engine::frames().find("a"), nullptr) << name;
    }
}

TEST_F(PictureLoadingTest, AFileThatVanishesBeforeItIsDrawnShowsNothing) {
    show(Sprite::create("textures/ui.png"), {100, 100});
    // The sprite was made while the file existed, but its pixels are read only for the first draw,
    // which comes after this.
    data.remove("textures/ui.png");

    EXPECT_TRUE(screenshot().shows({100, 100}, kBlack));
    EXPECT_EQ(missing(), Texts{"textures/ui.png"});
}

TEST_F(PictureLoadingTest, BackgroundLoadsAnswerInOrder) {
    std::vector<Texture*> results;
    for (const char* path : {"textures/ui.png", "none.png", "textures/ui.png"})
        textures().loadAsync(path, [&](Texture* texture) { results.push_back(texture); });

    waitForThread([&] { return results.size() == 3; });

    Texture* cached = textures().find("textures/ui.png");
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(results, (std::vector<Texture*>{cached, nullptr, cached}));
    EXPECT_EQ(missing(), Texts{"none.png"});
}

TEST_F(PictureLoadingTest, BackgroundLoadsEndWithTheRun) {
    const auto answers = std::make_shared<int>();
    for (int i = 0; i < 50; ++i)
        textures().loadAsync("textures/ui.png", [answers](Texture*) { ++*answers; });

    // A load that was handed over in time is answered while the run ends; none reaches the next run.
    stop();
    // Each callback holds a copy of the shared pointer, so a count of 1 shows that all 50 are
    // destroyed, answered or not.
    EXPECT_EQ(answers.use_count(), 1);
    const int answeredByTheEnd = *answers;
    start();
    frames(2);
    EXPECT_EQ(*answers, answeredByTheEnd);
}

} // namespace
