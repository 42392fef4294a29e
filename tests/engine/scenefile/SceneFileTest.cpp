/*
 * Builds node trees from JSON text and checks their structure, look, layout and input, and that
 * bad input yields no tree. Most tests pass the text straight to buildScene through bytesOf;
 * scenes that refer to other scenes need those written to the data folder first. The handler given
 * to buildScene is called with the built nodes, which shows both the order of building and that a
 * refused file announces none.
 */
#include "engine/scenefile/SceneFile.h"

#include "SceneText.h"
#include "engine/scene/Component.h"
#include "engine/text/SystemLabel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PageView.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using SceneFileTest = EngineTest;

std::string repeated(std::string_view text, int count) {
    // A count of zero or less gives an empty string.
    std::string all;
    for (int i = 0; i < count; ++i)
        all += text;
    return all;
}

} // namespace

TEST_F(SceneFileTest, BuildsATreeThatCanBeFoundSeenAndPressed) {
    writePicture("red.png", 40, 20, {255, 0, 0});
    Texts seen;
    Node* root = show(buildScene(bytesOf(R"({"name": "root", "opacity": 128, "children": [
        {"type": "pages", "name": "book", "size": [200, 100], "children": [
            {"type": "panel", "name": "one", "children": [
                {"type": "button", "name": "ok", "tag": 7, "picture": "red.png", "layout": {"x": 0.5, "y": 0.5}}]},
            {"type": "panel", "name": "two"}]},
        {"type": "text", "name": "title", "key": "paused", "fontSize": 20, "z": -1}]})"),
                                 [&](Node* node) { seen.push_back(node->name()); }));
    // Children are announced before their parent and siblings in file order; the z of -1 does not
    // bring the title forward.
    EXPECT_EQ(seen, (Texts{"ok", "one", "two", "book", "title", "root"}));
    EXPECT_EQ(root->find<PageView>("book")->pageCount(), 2);
    EXPECT_EQ(root->find<SystemLabel>("title")->component<CustomProperty>()->text, "paused");
    // The button sits at half of the 200 by 100 book, and half opacity over black turns red 255
    // into 128.
    EXPECT_TRUE(screenshot().shows({100, 50}, {128, 0, 0}));

    int clickedTag = 0;
    root->find<Button>("book/one/ok")->setClickHandler([&](Widget* widget) { clickedTag = widget->tag(); });
    tap(Vec2(100, 50));
    EXPECT_EQ(clickedTag, 7);
}

TEST_F(SceneFileTest, LayoutFollowsTheParentsSize) {
    Node* root = buildScene(bytesOf(R"({"size": [100, 100], "children": [
        {"name": "corner", "size": [20, 10], "anchor": [0.5, 0.5], "scale": 2, "layout": {"right": 5, "top": 5}},
        {"name": "middle", "pos": [0, 33], "layout": {"x": 0.5, "dx": -10}},
        {"name": "bar", "layout": {"left": 10, "right": 30, "bottom": 4, "height": 0.1}, "children": [
            {"name": "end", "size": [8, 8], "layout": {"right": 0, "y": 1}}]}]})"));
    // Scale counts towards the margins: the node covers 40 by 20, so its left edge is 100 - 5 - 40
    // = 55 and its bottom edge 100 - 5 - 20 = 75.
    EXPECT_EQ(root->find("corner")->box(), Rect(55, 75, 40, 20));

    root->setSize({300, 400});
    // buildScene has laid the tree out once for the old size; after the resize it has to be asked
    // for again.
    applyLayout(root);
    EXPECT_EQ(root->find("corner")->box(), Rect(255, 375, 40, 20));
    EXPECT_EQ(root->find("middle")->position(), Vec2(140, 33));
    // Left and right together set the width, 300 - 10 - 30 = 260, and the height is 0.1 * 400 =
    // 40. The bar must have its new size before its child is placed, since "end" stands at 260 - 8
    // = 252 and 1 * 40 = 40.
    EXPECT_EQ(root->find("bar")->box(), Rect(10, 4, 260, 40));
    EXPECT_EQ(root->find("bar/end")->position(), Vec2(252, 40));
}

TEST_F(SceneFileTest, ANestedFilePlaysAndAMissingOneLeavesTheRest) {
    data.write("spin.csb", R"({"children": [{"name": "ray"}], "timeline": {"frames": 60,
                               "tracks": {"ray": {"rotation": [[0, 0], [60, 60]]}}}})");
    data.write("outer.csb", R"({"children": [
        {"type": "scene", "name": "light", "file": "spin.csb", "play": "", "pos": [5, 6]},
        {"type": "scene", "name": "gone", "file": "gone.csb"},
        {"type": "bitmapText", "name": "count", "font": "gone.fnt"}]})");
    Node* root = show(loadScene("outer.csb"));
    frames(90);
    // The track turns one degree a frame and starts over after 60, so frame 90 shows 30 degrees.
    // The tolerance allows for one frame more or less.
    EXPECT_NEAR(root->find("light/ray")->rotation(), 30, 1.1);
    EXPECT_EQ(root->find("light")->position(), Vec2(5, 6));
    EXPECT_TRUE(root->find("gone") && root->find("count"));
    // One report for the scene file and one for the font; both nodes stand in the tree all the
    // same.
    EXPECT_EQ(missing().size(), 2u);
}

TEST_F(SceneFileTest, AMalformedFileGivesALogLineAndNothingElse) {
    data.write("self.csb", R"({"type": "scene", "file": "self.csb"})");
    // This file has 201 children and is acceptable in size by itself; a case below includes it 60
    // times, which makes over 12,000 nodes.
    data.write("many.csb", R"({"children": [)" + repeated("{},", 200) + "{}]}");
    // The case with \xff is no raw string, because a raw one would hold the backslash and letters
    // instead of the single byte.
    const std::string files[] = {
        "",
        "[]",
        R"({"children": [{"name": "a"})",
        R"({"children": [{}, 3]})",
        R"({"children": {}})",
        R"({"type": "spaceship"})",
        R"({"name": 5})",
        "{\"name\": \"\xff\"}",
        R"({"pos": [1]})",
        R"({"pos": [NaN, 0]})",
        R"({"pos": [1e30, 0]})",
        R"({"size": [-1, 5]})",
        R"({"tag": 1e12})",
        R"({"color": "red"})",
        R"({"layout": {"width": 1e4}})",
        R"({"type": "text", "fontSize": 90000})",
        R"({"type": "atlasText", "cell": [0, 0]})",
        R"({"type": "scene", "file": "self.csb"})",
        R"({"children": [)" + repeated(R"({"type": "scene", "file": "many.csb"},)", 60) + "{}]}",
        repeated(R"({"children": [)", 20'000) + repeated("]}", 20'000),
    };
    // A frame runs before each of the two counts, so that they compare like with like and a
    // difference means objects left over from a refused file.
    frames();
    const int objects = Object::liveCount();
    for (const std::string& file : files) {
        SCOPED_TRACE(file.substr(0, 60));
        log.clear();
        EXPECT_FALSE(buildScene(bytesOf(file), [](Node*) { ADD_FAILURE(); }));
        EXPECT_EQ(log.errors().size(), 1u);
    }
    frames();
    EXPECT_EQ(Object::liveCount(), objects);
}
