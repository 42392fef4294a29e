/*
 * Draws the kit's progress strips, clips, labels and shader effects on a 200 by 200 screen and
 * checks pixels of the result. Helpers write small one-coloured pictures, place them with their
 * corner at the origin, so that picture and screen coordinates agree, and compare chosen points
 * with white and black. Points mostly lie just either side of an expected edge, which pins the
 * edge without depending on how it is smoothed.
 */
#include "engine/render/Program.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/ProgressNode.h"
#include "engine/widgets/LoadingBar.h"
#include "framework/ui/BasicLayer.h"
#include "framework/ui/ClippingNodeEx.h"
#include "framework/ui/CustomShader.h"
#include "framework/ui/LabelAtlasEx.h"
#include "framework/ui/MyProgressTimer.h"
#include "framework/ui/MyProgressTimerFillet.h"
#include "framework/ui/NodeEffects.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

class KitDrawingTest : public EngineTest {
protected:
    KitDrawingTest() : EngineTest(200, 200) {}

    Sprite* plain(int width, int height, Color color = kWhite) {
        // A new number for each picture keeps one call from writing over the picture of another.
        const std::string name = format("plain%d.png", ++pictures_);
        writePicture(name, width, height, color);
        return Sprite::create(name);
    }
    // With its bottom left on the screen's.
    template <class T>
    T* showInCorner(T* node) {
        // Nodes are placed by their middle, so half the size as position puts the bottom left at
        // the origin.
        return show(node, node->size().middle());
    }
    void expectLit(const std::vector<Vec2>& lit, const std::vector<Vec2>& dark) {
        const Screenshot frame = screenshot();
        for (const Vec2& point : lit)
            EXPECT_TRUE(frame.shows(point, kWhite));
        for (const Vec2& point : dark)
            EXPECT_TRUE(frame.shows(point, kBlack));
    }

    struct Fill {
        float percent;
        std::vector<Vec2> lit;
        std::vector<Vec2> dark;
    };
    // Moves one and the same strip through the fills in order, so a fill must also leave nothing
    // behind from the one before.
    void expectFills(SpriteStrip* timer, const std::vector<Fill>& fills) {
        for (const Fill& fill : fills) {
            SCOPED_TRACE(fill.percent);
            timer->setPercentage(fill.percent);
            expectLit(fill.lit, fill.dark);
        }
    }

private:
    int pictures_ = 0;
};

TEST_F(KitDrawingTest, ARoadFillsUpTheRightEdgeThenLeft) {
    auto* road =
        showInCorner(MyProgressTimer::create(plain(100, 200), MyProgressTimer::ProgressType::TopLeft, 20, 0));
    // The points fit a path of about 291: 180 up, a quarter circle of radius 20 (31) and 80 to the
    // left. Half of it is 146, so y 144 is lit and 147 is not; 90 percent is 262, which ends near
    // x 29. Below 0 nothing is shown.
    expectFills(road, {{-5, {}, {{90, 2}}},
                       {50, {{90, 2}, {82, 144}}, {{90, 147}, {78, 50}}},
                       {65, {{98, 187}}, {{98, 193}, {84, 186}}},
                       {70, {{98, 198}, {92, 197}}, {{84, 197}}},
                       {90, {{32, 190}}, {{27, 190}}}});
    road->setCroppingH(10);
    // Values above 100 count as full, and the cropping hides the lowest 10 points, where this road
    // begins.
    expectFills(road, {{150, {{2, 198}, {90, 12}}, {{90, 8}}}});
}

TEST_F(KitDrawingTest, ARoadFillsLeftAlongTheBottomThenUp) {
    auto* road = showInCorner(
        MyProgressTimer::create(plain(100, 200), MyProgressTimer::ProgressType::LeftTop, 20, 10));
    // Here the cropping of 10 is taken off the top and shortens the path to about 281, so half of
    // it ends near y 49. At 100 the picture shows beyond the road: (98, 188) lies at the right
    // edge, far from the 20 wide strip.
    expectFills(road, {{10, {{74, 10}}, {{69, 10}, {90, 22}}},
                       {32, {{12, 2}}, {{6, 2}, {14, 15}}},
                       {37, {{2, 2}, {2, 9}}, {{2, 16}}},
                       {50, {{10, 47}}, {{10, 52}}},
                       {100, {{10, 188}, {98, 188}}, {{10, 192}}}});
}

TEST_F(KitDrawingTest, ARingHidesItsBorderClockwise) {
    auto* ring = showInCorner(MyProgressTimerFillet::create(plain(200, 100)));
    // At 0 the whole picture shows, its middle included. From 1 on, only a border 10 wide remains,
    // and it vanishes clockwise from the top middle: at 25 the cut stands halfway down the right
    // side, at 50 at the bottom middle.
    expectFills(ring,
                {{0, {{100, 50}}, {}},
                 {1, {{98, 95}, {108, 95}, {9, 50}, {191, 50}, {100, 9}}, {{103, 95}, {11, 50}, {189, 50}}},
                 {25, {{195, 47}}, {{195, 53}, {198, 98}}},
                 {50, {{97, 5}}, {{103, 5}, {198, 2}}},
                 {75, {{5, 53}}, {{5, 47}, {2, 2}}},
                 {95, {{74, 95}, {98, 95}}, {{68, 95}, {2, 98}}}});

    // No corner may flicker or open a gap as the cut goes round it.
    float before = 1;
    for (float percent = 1; percent <= 100; ++percent) {
        ring->setPercentage(percent);
        const float shown = screenshot().share({0, 0, 200, 100}, kWhite);
        ASSERT_LT(shown, before) << percent;
        // The full border covers 200 x 100 less 180 x 80, which is 5600 of 20000 points or 0.28,
        // and each percent takes an equal share of it.
        ASSERT_NEAR(shown, 0.28f * (100 - percent) / 100, 0.004f) << percent;
        before = shown;
    }
}

TEST_F(KitDrawingTest, HolesAreCutByShapesAndByTheOpaquePixelsOfNodes) {
    auto* clip = show(create<ClippingNodeEx>());
    clip->addChild(ColorLayer::create(kWhite));
    clip->addHoldSize({10, 10}, {40, 40});
    clip->addHoldRadius({100, 100}, 30);
    // The two halves lie either side of the opacity at which a pixel begins to cut: 100 does not,
    // 160 does.
    writePicture("half.png", 40, 40, [](int x, int) { return kRed.withAlpha(x < 20 ? 100 : 160); });
    Sprite* half = Sprite::create("half.png");
    half->setPosition(170, 170);
    clip->addHoldNode(half);

    const std::vector<Vec2> inside{{30, 30}, {100, 127}, {180, 170}};
    // (125, 125) lies in the square around the circle but 35 from its centre, so it shows that the
    // hole is round.
    const std::vector<Vec2> outside{{55, 30}, {125, 125}, {160, 170}};
    expectLit(inside, outside);
    clip->setInverted(true);
    expectLit(outside, inside);
    // This replaces the drawn shapes by one circle at the origin, while the hole of the node
    // stays. The clip is still inverted, so the points inside holes are the dark ones.
    clip->setHoldRadius(20);
    expectLit({{30, 30}, {100, 100}}, {{5, 5}, {180, 170}});
}

TEST_F(KitDrawingTest, AnAtlasLabelStampsItsCellsInOneDrawCall) {
    writePicture("digits.png", 30, 10, [](int x, int) { return std::array{kRed, kGreen, kBlue}[x / 10]; });
    auto* label = show(LabelAtlasEx::create("0", "digits.png", 10, 10, '0'), {100, 100});
    EXPECT_EQ(screenshot().inkBox(), Rect(95, 95, 10, 10));

    label->setSpace(4);
    label->setString(201);
    // An empty text is ignored, so the label goes on showing 201.
    label->setString("");
    // Each cell takes its 10 and the space of 4, the last one too: 3 x 14 = 42. Centred on 100 the
    // label begins at 79, which puts the middles of 2, 0 and 1 at 84, 98 and 112 and a gap at 91.
    EXPECT_EQ(label->size(), Size(42, 10));
    EXPECT_EQ(draw(), 1);
    const Screenshot frame = screenshot();
    for (const auto& [x, color] : {std::pair{84, kBlue}, {91, kBlack}, {98, kRed}, {112, kGreen}})
        EXPECT_TRUE(frame.shows({x, 100}, color));

    label->setOpacity(128);
    EXPECT_TRUE(screenshot().shows({98, 100}, {128, 0, 0}));
}

TEST_F(KitDrawingTest, ABatchKeepsWhatItStampedAndItsSizeOutlivesThePicture) {
    auto* batch = show(BatchNodeEx::createWithName(plain(4, 4)->pictureName()));
    batch->setSize({200, 200});
    batch->setSpriteSize({20, 20});
    batch->insertQuad({9.2f, 10});
    // The new picture and the colour apply to later quads only, and the sprite size of 20 is kept
    // although the picture is 8 wide.
    batch->initWithSpriteFrame(plain(8, 8)->frame());
    batch->setColor(kRed);
    batch->insertQuad({50, 10});
    const Screenshot frame = screenshot();
    // The first quad lands on the whole point 10, not 9.2, and the second ends at 50 + 20 = 70, so
    // the box is 60 wide.
    EXPECT_EQ(frame.inkBox(), Rect(10, 10, 60, 20));
    EXPECT_TRUE(frame.shows({20, 20}, kWhite));
    EXPECT_TRUE(frame.shows({60, 20}, kRed));
}

TEST_F(KitDrawingTest, ASpriteTurnsGrayAndBack) {
    Sprite* sprite = showInCorner(plain(20, 20, kRed));
    kelbu::setSpriteGray(sprite, true);
    // Red weighs 0.299 in the gray value, and 0.299 x 255 is 76.
    EXPECT_TRUE(screenshot().shows({10, 10}, {76, 76, 76}));
    kelbu::setSpriteGray(sprite, false);
    EXPECT_TRUE(screenshot().shows({10, 10}, kRed));
}

TEST_F(KitDrawingTest, AVerticalBarTakesTheLoadingBarsPlace) {
    LoadingBar* bar = show(LoadingBar::create(plain(20, 100)->pictureName(), 40), {100, 100});
    kelbu::replaceBarToVertical(bar);
    // The 20 by 100 picture stands centred on (100, 100), from y 50 to 150, and the bar's 40
    // percent fill it from the bottom up to 90.
    EXPECT_EQ(screenshot().inkBox(), Rect(90, 50, 20, 40));
}

TEST_F(KitDrawingTest, AShineStaysInsideTheOutlineAndReplacesTheOneBefore) {
    // Picture rows count from the top, so the clear half is the upper one on screen.
    writePicture("lower.png", 100, 40, [](int, int y) { return y < 20 ? kClear : kRed; });
    Sprite* button = showInCorner(Sprite::create("lower.png"));
    const std::string beam = plain(10, 20)->pictureName();
    kelbu::createSlashOnNode(button, "lower.png", beam, 1, 0.01f, true, 2, 0);
    Sprite* light = kelbu::createSlashOnNode(button, "lower.png", beam, 1, 0.01f, true, 2, 0);
    // A beam that cannot be loaded gives null and leaves the shine before it in place, so light
    // may still be used below.
    EXPECT_EQ(kelbu::createSlashOnNode(button, "lower.png", "absent.png", 1, 0.01f, true, 2, 0), nullptr);
    EXPECT_EQ(button->childCount(), 1u);
    wait(3.8);
    expectLit({{light->x(), 10}}, {{light->x(), 30}});
}

TEST_F(KitDrawingTest, AShadowOnlyDarkensAndHasASoftEdgeAlsoInANewContext) {
    show(ColorLayer::create(kWhite));
    writePicture("disc.png", 100, 100, [](int x, int) { return x < 50 ? kRed : kClear; });
    BasicLayer::setSpriteShadowEffect(showInCorner(Sprite::create("disc.png")));
    const Screenshot frame = screenshot();
    // The red is gone and the white behind is darkened by 65. At the edge of the shape it is 33,
    // about half, which is the blur.
    EXPECT_TRUE(frame.shows({25, 50}, {190, 190, 190}));
    EXPECT_TRUE(frame.shows({50, 50}, {222, 222, 222}));
    EXPECT_TRUE(frame.shows({75, 50}, kWhite));

    Program* blur = CustomShader::getBlur();
    loseContext();
    // The program must stay the same object when the context is lost, since sprites keep pointing
    // to it.
    EXPECT_EQ(CustomShader::getBlur(), blur);
    EXPECT_EQ(screenshot().difference(frame), 0);
}

TEST_F(KitDrawingTest, EveryProgramBuildsAndAMissingOneDrawsPlainly) {
    const Color wood{120, 60, 20};
    Sprite* sprite = showInCorner(plain(20, 20, wood));
    const auto drawnWith = [&](Program* program) {
        sprite->setProgram(program);
        return screenshot().at({10, 10});
    };
    EXPECT_GT(drawnWith(CustomShader::getHighLight()).r, wood.r + 30);
    EXPECT_GT(drawnWith(CustomShader::getSnowBar()).b, 200);
    EXPECT_EQ(drawnWith(CustomShader::getA8Color_noMVP()), kWhite);
    // A shader file that cannot be found leaves the sprite with its own colour, and its path is
    // recorded.
    EXPECT_EQ(drawnWith(GetCustomShader("lost", "shader/absent.fsh")), wood);
    EXPECT_EQ(missing(), Texts{"shader/absent.fsh"});
}

} // namespace
