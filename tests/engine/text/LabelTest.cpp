/*
 * Draws bitmap, atlas and system labels into a scene and judges them by the pixels of a
 * screenshot. Labels with a hand-made font or strip are held to exact positions, while system
 * text, whose shapes come from real fonts, is mostly compared with another drawing or with its own
 * box. Boxes are measured with y pointing up.
 */
#include "engine/text/AtlasLabel.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/SystemLabel.h"
#include "engine/text/TextLayout.h"
#include "render/Fixtures.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// The head ends its lines with \r\n and the glyphs theirs with \n, so both kinds have to parse.
const std::string kFontHead = "info face=\"test\"\r\ncommon lineHeight=30 base=24\r\n"
                              "page id=0 file=\"quarters.png\"\r\n";
// A red "1" at the top of the line, and a yellow multiplication sign at its foot.
const std::string kGlyphs = "char id=49 x=0 y=0 width=20 height=20 xoffset=0 yoffset=0 xadvance=24\n"
                            "char id=215 x=20 y=20 width=20 height=20 xoffset=2 yoffset=10 xadvance=22\n"
                            "kerning first=49 second=215 amount=-6\n";

class LabelTest : public EngineTest {
protected:
    LabelTest() { writePicture("atlas/quarters.png", 40, 40, quarters); }

    SystemLabel* showAlone(std::string_view text, const TextStyle& style) {
        scene()->removeAllChildren();
        return show(SystemLabel::create(text, style), {200, 200});
    }
};

TEST_F(LabelTest, ABitmapLabelPlacesKernsAndShrinksItsGlyphs) {
    data.write("atlas/test.fnt", kFontHead + kGlyphs);
    // The question mark has no glyph and the byte ff is not valid UTF-8, so both are dropped and
    // the two real glyphs become neighbours and are kerned.
    BitmapLabel* label = show(BitmapLabel::create("atlas/test.fnt", "1?\xff×"));
    label->setAnchor({});

    // 1 advances 24, kerning takes 6 and × advances 22: 40 wide. The second glyph starts at 18
    // plus its offset 2, so at 20.
    EXPECT_EQ(label->size(), Size(40, 30));
    EXPECT_EQ(screenshot().share({0, 10, 20, 20}, kRed), 1);
    EXPECT_EQ(screenshot().share({20, 0, 20, 20}, kYellow), 1);
    EXPECT_EQ(missing(), (Texts{"atlas/test.fnt U+003F", "atlas/test.fnt U+FFFD"}));

    label->setSpacing(10);
    label->setMaxWidth(25);
    EXPECT_EQ(screenshot().inkBox(), Rect(0, 0, 25, 15));
    label->setText("1\n1");
    EXPECT_EQ(label->size(), Size(24, 60));
}

TEST_F(LabelTest, AMalformedFontIsLoggedAndGivesNoLabel) {
    // cut.fnt stops in the middle of the first glyph, at width=2. In outside.fnt x is the largest
    // int, so adding the width to it for a bounds check would overflow.
    const std::pair<std::string, std::string> files[] = {
        {"atlas/empty.fnt", ""},
        {"atlas/no-glyphs.fnt", kFontHead},
        {"atlas/no-page.fnt", "common lineHeight=30\n" + kGlyphs},
        {"atlas/lost-page.fnt", "common lineHeight=30\npage id=0 file=\"none.png\"\n" + kGlyphs},
        {"atlas/cut.fnt", kFontHead + kGlyphs.substr(0, 26)},
        {"atlas/outside.fnt", kFontHead + "char id=49 x=2147483647 y=0 width=9 height=9 xadvance=9"},
    };
    for (const auto& [name, content] : files) {
        data.write(name, content);
        EXPECT_EQ(BitmapLabel::create(name, "1"), nullptr) << name;
        EXPECT_TRUE(log.has(name)) << name;
    }
}

TEST_F(LabelTest, AnAtlasLabelLeavesCharactersBeyondItsStripBlank) {
    AtlasLabel* label = show(AtlasLabel::create("atlas/quarters.png", {20, 20}, '0', "12/0"));
    label->setAnchor({});

    const Screenshot frame = screenshot();
    EXPECT_EQ(label->size(), Size(80, 20));
    EXPECT_TRUE(frame.shows({10, 10}, kGreen));
    // / lies just before the first character 0, and 2 lies past the two cells of the top row; both
    // still take their 20 of width.
    EXPECT_EQ(frame.share({20, 0, 40, 20}, kBlack), 1);
    EXPECT_TRUE(frame.shows({70, 10}, kRed));
}

TEST_F(LabelTest, ArabicIsJoinedAndRunsFromRightToLeft) {
    const TextStyle style{.font = "Noto Sans Arabic", .fontSize = 60};
    const float letter = SystemLabel::create("ب", style)->width();
    EXPECT_LT(SystemLabel::create("بببب", style)->width(), 3 * letter);

    // Only the first letter is tall.
    const Rect box = showAlone("ا سسس", style)->worldBox();
    const Screenshot frame = screenshot();
    const float top = frame.inkBox().top();
    // In the top 8 pixels there is ink only within 20 of the right edge, so the tall first letter
    // stands at the right.
    EXPECT_EQ(frame.share({box.x, top - 8, box.width - 20, 8}, kBlack), 1);
    EXPECT_LT(frame.share({box.right() - 20, top - 8, 20, 8}, kBlack), 1);
}

TEST_F(LabelTest, TextOfEveryScriptStaysInsideItsBox) {
    for (const char* text :
         {"Donaudampfschifffahrtsgesellschaft", "a few short words that need several lines",
          "ضع القطع على اللوح لإكمال الصفوف", "把方块放到棋盘上填满整行或整列即可消除"}) {
        for (const bool singleLine : {false, true}) {
            showAlone(text, {.fontSize = 40, .box = {200, 80}, .singleLine = singleLine});
            const Rect ink = screenshot().inkBox();
            EXPECT_GT(ink.width, 120) << text;
            EXPECT_TRUE(ink.x >= 99 && ink.right() <= 301 && ink.y >= 159 && ink.top() <= 241) << text;
        }
    }
}

TEST_F(LabelTest, ChineseAndJapaneseDrawACharacterEachInItsOwnWay) {
    const auto drawnIn = [this](const char* locale) {
        setTextLocale(locale);
        showAlone("直骨", {.font = "Noto Sans CJK JP", .fontSize = 160});
        return screenshot();
    };
    const Screenshot japanese = drawnIn("ja"), simplified = drawnIn("zh-cn"), traditional = drawnIn("zh-tw");

    EXPECT_GT(japanese.difference(simplified), 0.01f);
    EXPECT_GT(japanese.difference(traditional), 0.01f);
    EXPECT_GT(simplified.difference(traditional), 0.01f);
}

TEST_F(LabelTest, KoreanWrapsBetweenItsWords) {
    const TextStyle style{.font = "Noto Sans CJK JP", .fontSize = 40, .box = {260, 0}};
    showAlone("코인을 받으세요 여러분", style);
    const Screenshot wrapped = screenshot();
    showAlone("코인을\n받으세요\n여러분", style);
    // Equal widths mean the same longest line as with breaks put between the words by hand.
    EXPECT_NEAR(wrapped.inkBox().width, screenshot().inkBox().width, 1);
}

TEST_F(LabelTest, NoWordIsLeftAloneOnTheLastCentredLine) {
    const float threeWords = SystemLabel::create("word word word", {.fontSize = 24})->width();
    // The box holds about five of the six words, so filling lines greedily would leave one alone;
    // the expected width is that of two lines of three.
    showAlone("word word word word word word", {.fontSize = 24, .box = {threeWords * 1.8f, 100}});
    EXPECT_NEAR(screenshot().inkBox().width, threeWords, 4);
}

TEST_F(LabelTest, AWidthWrapsAndAligns) {
    SystemLabel* label = showAlone("word", {.fontSize = 20, .align = TextAlign::Right, .box = {100, 0}});
    const float lineHeight = label->height();
    EXPECT_NEAR(screenshot().inkBox().right(), 250, 3);

    label->setText("word word word");
    EXPECT_EQ(label->width(), 100);
    EXPECT_GE(label->height(), 2 * lineHeight - 1);
}

TEST_F(LabelTest, OutlineAndShadowSurroundTheLetters) {
    SystemLabel* label = showAlone("l", {.font = "Noto Sans Bold", .fontSize = 100, .color = kRed});
    const Rect stem = screenshot().inkBox();

    TextStyle style = label->style();
    style.outlineWidth = 6;
    style.outlineColor = kBlue;
    style.shadowColor = kGreen.withAlpha(128);
    style.shadowOffset = {0, -10};
    label->setStyle(style);

    const Screenshot frame = screenshot();
    EXPECT_TRUE(frame.shows(stem.middle(), kRed));
    // Two above the bare stem lies within the outline of 6, and ten below it lies past the
    // outline, where half-transparent green over black gives 128.
    EXPECT_TRUE(frame.shows({200, stem.top() + 2}, kBlue));
    EXPECT_TRUE(frame.shows({200, stem.y - 10}, {0, 128, 0}));
}

TEST_F(LabelTest, OddTextsAreDrawnWithoutComplaint) {
    // The length 3 keeps the zero byte inside the string, which would otherwise end after the a.
    for (const std::string& text :
         {std::string("a\xff\xc3"), std::string("a\0b", 3), std::string(600, 'W')}) {
        showAlone(text, {});
        EXPECT_GT(screenshot().inkBox().width, 0);
    }
    find<SystemLabel>()->setText(" \n");
    EXPECT_EQ(screenshot().inkBox().width, 0);
    EXPECT_EQ(log.errors(), Texts{});
}

} // namespace
