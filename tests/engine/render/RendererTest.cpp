/*
 * Checks by screenshot how quads are gathered into draw calls, filtered, blended, ordered by layer
 * and drawn with other programs. Each test fills the scene and compares points or areas with
 * colours that can be worked out by hand. After a lost context the next draw must build programs
 * and textures again and give the same picture.
 */
#include "engine/render/FrameCache.h"
#include "engine/render/Program.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/Texture.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "render/Fixtures.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class RendererTest : public EngineTest {
protected:
    RendererTest() { writePicture("quarters.png", 40, 40, quarters); }
};

TEST_F(RendererTest, AHundredSpritesOfOneSheetAreOneDrawCall) {
    data.write("ui.plist",
               sheetFile("quarters.png", entry("red", "0 0 20 20") + entry("blue", "0 20 20 20")));
    engine::frames().addSheet("ui.plist");
    for (int i = 0; i < 100; ++i) {
        // The centres form a grid of 10 by 10, 40 points apart. Sprite 50 is the half opaque blue
        // one at (20, 220), and sprite 99 the red one at (380, 380).
        Sprite* sprite = show(Sprite::create(i % 2 ? "red" : "blue"), Vec2(i % 10, i / 10) * 40.0f + 20.0f);
        sprite->setRotation(static_cast<float>(i));
        sprite->setOpacity(i == 50 ? 128 : 255);
        // Naming the standard program must count as the same state as naming none, or these
        // sprites would split the call.
        if (i % 7 == 0)
            sprite->setProgram(programs().find(shaders::kStandard));
        // Neither of these leaves a trace, so neither may split the call.
        show(ColorLayer::create(kGreen.withAlpha(0)));
        show(ColorLayer::create(kGreen), {500, 0});
    }

    EXPECT_EQ(draw(), 1);
    const Screenshot frame = screenshot();
    EXPECT_TRUE(frame.shows({20, 20}, kBlue));
    EXPECT_TRUE(frame.shows({20, 220}, {0, 0, 128}));
    EXPECT_TRUE(frame.shows({380, 380}, kRed));
}

TEST_F(RendererTest, MoreQuadsThanOneCallHoldsAreAllDrawn) {
    // 50 columns and 50 rows of 8 points cover 400 by 400 exactly, so a single lost quad brings
    // the share below 1.
    for (int i = 0; i < 2500; ++i)
        show(ColorLayer::create(kRed, {8, 8}), Vec2(i % 50, i / 50) * 8.0f);

    EXPECT_EQ(screenshot().share({0, 0, 400, 400}, kRed), 1);
}

TEST_F(RendererTest, OnlyAPictureOnWholePixelsGoesUnfiltered) {
    writePicture("stripes.png", 40, 40, [](int x, int) { return x % 2 ? kBlack : kWhite; });
    show(Sprite::create("stripes.png"), {100, 100});
    EXPECT_EQ(screenshot().share({82, 82, 36, 36}, kWhite), 0.5f);

    // Moved by half a pixel, each screen pixel lies between a black and a white stripe, and
    // filtering gives 128. The first sprite shares the texture and must stay unfiltered all the
    // same.
    show(Sprite::create("stripes.png"), {200.5f, 100});
    const Screenshot frame = screenshot();
    EXPECT_EQ(frame.share({82, 82, 36, 36}, kWhite), 0.5f);
    EXPECT_EQ(frame.share({182, 82, 36, 36}, {128, 128, 128}), 1);
}

TEST_F(RendererTest, AVeilOfOneColourLooksTheSameLargeAndSmall) {
    writePicture("veil.png", 8, 8, Color{0, 0, 255, 128});
    show(ColorLayer::create(kRed, {400, 400}));
    // The two veils meet at y = 40 and must show no seam. Alpha 128 times opacity 128 covers about
    // a quarter, which gives 64 of blue over 191 of red.
    for (const auto& [y, height] : {std::pair{20.0f, 40.0f}, {220.0f, 360.0f}}) {
        Sprite* veil = show(Sprite::create("veil.png"), {200, y});
        veil->setScale(50, height / 8);
        veil->setOpacity(128);
    }

    EXPECT_EQ(screenshot().share({0, 0, 400, 400}, {191, 0, 64}), 1);
}

TEST_F(RendererTest, BlendsWorkOnPremultipliedColourAndKeepTheSurfaceOpaque) {
    writePicture("half.png", 40, 40, Color{200, 200, 200, 128});
    show(ColorLayer::create({100, 0, 40}));
    // The premultiplied colour is 100 and the alpha about a half, so the normal blend gives 100 +
    // 100 / 2 = 150 for red. With the destination's colour as the factor it is 100 * 100 / 255 +
    // 100 = 139.
    const std::pair<Blend, Color> cases[] = {
        {kBlendNormal, {150, 100, 120}},
        {kBlendAdditive, {200, 100, 140}},
        {{BlendFactor::SourceAlpha, BlendFactor::DestinationAlpha}, {150, 50, 90}},
        {{BlendFactor::DestinationColor, BlendFactor::DestinationAlpha}, {139, 0, 56}},
        {{BlendFactor::One, BlendFactor::Zero}, {100, 100, 100}},
    };
    Sprite* sprite = show(Sprite::create("half.png"), {100, 100});
    // Adds nothing, and leaves the colour as it is only if the surface is opaque.
    Sprite* probe = show(Sprite::create("half.png"), {100, 100});
    probe->setColor(kBlack);
    // Had the blend before it left an alpha of 128, this would halve the colour, say from 100 to
    // 50.
    probe->setBlend({BlendFactor::One, BlendFactor::DestinationAlpha});

    for (const auto& [blend, expected] : cases) {
        sprite->setBlend(blend);
        EXPECT_TRUE(screenshot().shows({100, 100}, expected, 2));
    }
}

TEST_F(RendererTest, DrawLayersComeLastLowestFirst) {
    show(ColorLayer::create(kRed, {10, 10}))->setDrawLayer(2);
    show(ColorLayer::create(kGreen, {20, 20}))->setDrawLayer(1);
    // Added last, this would cover the other two if only the order in the scene counted.
    show(ColorLayer::create(kBlue, {30, 30}));

    const Screenshot frame = screenshot();
    EXPECT_TRUE(frame.shows({5, 5}, kRed));
    EXPECT_TRUE(frame.shows({15, 15}, kGreen));
    EXPECT_TRUE(frame.shows({25, 25}, kBlue));
}

TEST_F(RendererTest, ProgramsAndTexturesFromMemoryOutliveALostContext) {
    auto* flood = create<Program>();
    ASSERT_TRUE(flood->build(shaders::kStandardVertexSource,
                             "uniform vec3 flood; void main() { gl_FragColor = vec4(flood, 1.0); }"));
    show(Sprite::create("quarters.png"), {50, 50})->setProgram(flood, {{"flood", {0, 1, 0}}});
    show(Sprite::create("quarters.png"), {100, 50})->setProgram(flood, {{"flood", {0, 0, 1}}});
    show(Sprite::create("quarters.png"), {150, 50})->setProgram(programs().find(shaders::kGray));
    // Rows of 3 bytes do not match OpenGL's default alignment of 4, which the upload has to allow
    // for. There is no file to read again, so the texture must keep its pixels for a new context.
    auto* coverage = create<Texture>(Bitmap{3, 3, PixelFormat::Alpha, false, Bytes(9, 128)});
    show(Sprite::create(coverage), {200, 50})->setColor(kRed);

    const Screenshot before = screenshot();
    EXPECT_TRUE(before.shows({50, 50}, kGreen));
    EXPECT_TRUE(before.shows({100, 50}, kBlue));
    EXPECT_TRUE(before.shows({140, 60}, {76, 76, 76}));
    EXPECT_TRUE(before.shows({200, 50}, {128, 0, 0}));

    loseContext();
    EXPECT_FALSE(flood->isBuilt());
    EXPECT_EQ(screenshot().difference(before), 0);
}

TEST_F(RendererTest, AProgramThatDoesNotCompileDrawsLikeTheStandardOne) {
    auto* broken = create<Program>();
    EXPECT_FALSE(broken->build(shaders::kStandardVertexSource, "void main() { nonsense }"));
    show(Sprite::create("quarters.png"), {50, 50})->setProgram(broken);

    EXPECT_TRUE(screenshot().shows({40, 60}, kRed));
    EXPECT_EQ(log.errors().size(), 1u);
}

} // namespace
