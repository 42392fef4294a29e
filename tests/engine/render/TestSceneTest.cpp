// One scene with a little of everything that the engine draws.
#include "engine/render/FrameCache.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ShapeNode.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/scenefile/Timeline.h"
#include "engine/scenefile/TimelineCache.h"
#include "engine/storage/Files.h"
#include "engine/text/SystemLabel.h"
#include "engine/widgets/TableView.h"
#include "render/Fixtures.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr Color kPaper{40, 30, 20};
constexpr Color kRowColors[] = {kRed, kGreen, kBlue, kYellow};

// Twenty rows of 40 points are 800 high, so a view of 120 shows only a few. The colours repeat
// every four rows and tell which row is seen.
class Rows : public TableSource {
public:
    int cellCount(TableView*) override { return 20; }
    Size cellSize(TableView*, int) override { return {80, 40}; }
    TableCell* cellAt(TableView* table, int index) override {
        auto* cell = create<TableCell>();
        cell->addChild(ColorLayer::create(kRowColors[index % 4], cellSize(table, index)));
        return cell;
    }
};

class TestSceneTest : public EngineTest {
protected:
    // The sprites come before the timeline because its scene uses their frame "red". The wait
    // fixes the moment for all that moves: the probes in the test hold only after half a second.
    TestSceneTest() {
        show(ColorLayer::create(kPaper));
        addSprites();
        addNestedClips();
        addParticles();
        addTimeline();
        addTable();
        latin = show(SystemLabel::create("Wood", {.color = kYellow}), {70, 50});
        arabic = show(SystemLabel::create("مرحبا", {.color = kGreen}), {200, 50});
        chinese = show(SystemLabel::create("一二三", {.fontSize = 36}), {330, 50});
        wait(0.5);
    }

    void addSprites() {
        writePicture("sheet.png", 40, 40, quarters);
        data.write("sheet.plist",
                   sheetFile("sheet.png", entry("all", "0 0 40 40") + entry("red", "0 0 20 20")));
        engine::frames().addSheet("sheet.plist");
        show(Sprite::create("all"), {40, 360});
        Sprite* turned = show(Sprite::create("all"), {120, 350});
        turned->setRotation(90);
        turned->setScale(2);
    }

    // The left half of a ring.
    void addNestedClips() {
        const auto clipToCircle = [](float radius) {
            ShapeNode* circle = ShapeNode::create();
            circle->fillCircle({}, radius, kBlack);
            return ClipNode::create(circle);
        };
        // The outer radius is 50 and the inverted inner one 20, so blue shows between them around
        // (70, 200). The blue layer ends at x = 70, which leaves the left half.
        ClipNode* disc = show(clipToCircle(50), {70, 200});
        ClipNode* hole = disc->add(clipToCircle(20), {});
        hole->setInverted(true);
        hole->add(ColorLayer::create(kBlue, {60, 120}), {-60, -60});
        // This belongs to the outer clip alone. It must show inside the inner circle, at (80,
        // 200), and still be cut at x = 120, though it reaches to 130.
        disc->add(ColorLayer::create(kYellow, {60, 10}), {0, -5});
    }

    void addParticles() {
        writePicture("dot.png", 4, 4, kGreen);
        // At 20 a second and a speed of 160, the particles are 8 points apart and 10 wide, so the
        // jet has no gaps. In half a second it rises by 80, from 150 to 230.
        data.write("jet.plist", particleFile(real("rate", 20) + real("angle", 90) + real("speed", 160)));
        show(ParticleSystem::create("jet.plist"), {200, 150});
    }

    void addTimeline() {
        // The box moves 160 points in 60 frames. Half a second is frame 30, so it then stands at
        // 200 + 80 = 280.
        data.write("slide.csb", R"({
            "children": [{"type": "sprite", "name": "box", "picture": "red"}],
            "timeline": {"frames": 60, "tracks": {"box": {"x": [[0, 0], [60, 160]]}}}})");
        Timeline* timeline = timelines().create("slide.csb", files().readBytes("slide.csb"));
        show(loadScene("slide.csb"), {200, 360})->run(timeline);
        timeline->play(false);
    }

    void addTable() {
        TableView* table = show(TableView::create({80, 120}, &rows), {290, 140});
        table->setAnchor({});
        // Row 0 is at the bottom and the rows run upwards. Moved down by 220, row 5 begins 20
        // below the view and shows from 140 to 160; row 8 is cut at 260.
        table->setOffset({0, -220});
    }

    // The number of strokes that a vertical line crosses.
    static int strokesAt(const Screenshot& frame, float x, const Rect& box) {
        int strokes = 0;
        // A stroke counts where blue rises past 128 on the way up, so a thick one still counts
        // once. The paper's own blue is 20.
        for (float y = box.y; y < box.top(); ++y)
            strokes += frame.at({x, y}).b < 128 && frame.at({x, y + 1}).b >= 128;
        return strokes;
    }

    Rows rows;
    SystemLabel* latin;
    SystemLabel* arabic;
    SystemLabel* chinese;
};

TEST_F(TestSceneTest, ShowsEveryPartAndAgainAfterALostContext) {
    const struct {
        const char* what;
        Vec2 point;
        Color color;
    } probes[] = {
        {"sprite", {30, 370}, kRed},
        {"turned sprite", {150, 380}, kRed},
        {"turned sprite", {90, 380}, kBlue},
        {"ring", {35, 200}, kBlue},
        {"ring's hole", {60, 200}, kPaper},
        {"outside the ring", {25, 245}, kPaper},
        {"after the inner clip", {80, 200}, kYellow},
        {"after the inner clip, outside the outer", {125, 200}, kPaper},
        {"particles", {200, 200}, kGreen},
        {"ahead of the particles", {200, 250}, kPaper},
        {"timeline", {280, 360}, kRed},
        {"timeline's start", {200, 360}, kPaper},
        {"below the table", {330, 135}, kPaper},
        {"row 5", {330, 150}, kGreen},
        {"row 6", {330, 180}, kBlue},
        {"row 8", {330, 250}, kRed},
        {"above the table", {330, 265}, kPaper},
    };
    const Screenshot frame = screenshot();
    for (const auto& [what, point, color] : probes)
        EXPECT_TRUE(frame.shows(point, color)) << what;

    // The shares may lie from 0.10 to 0.26 and from 0.06 to 0.18, which rules out an empty label
    // as well as a filled box.
    EXPECT_NEAR(frame.share(latin->worldBox(), kYellow, 100), 0.18, 0.08);
    EXPECT_NEAR(frame.share(arabic->worldBox(), kGreen, 100), 0.12, 0.06);
    // One, two and three strokes; the box that stands for a missing glyph would show none of that.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(strokesAt(frame, 294.0f + 36 * i, chinese->worldBox()), i + 1);

    loseContext();
    // No time passes between the two screenshots, so particles and timeline must be drawn just
    // where they were.
    EXPECT_EQ(screenshot().difference(frame), 0);
    EXPECT_EQ(log.errors(), Texts{});
}

} // namespace
