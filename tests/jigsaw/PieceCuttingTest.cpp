/*
 * Checks the steps that turn a mask and a picture into a jigsaw piece: cells merged into
 * rectangles, the stroke and inner shadow drawn from the mask, colours mixed into pixels, and the
 * final cut. JigsawCutting writes small generated pictures into the packaged files and hands out
 * cutters that have loaded a mask. The pictures hold each pixel's own position in its colour, so a
 * shifted or wrongly strided copy shows up in the numbers.
 */
#include "jigsaw/BlockData.h"
#include "jigsaw/JigsawTexture.h"
#include "support/Printers.h"
#include "support/StorageTest.h"

using namespace engine;

namespace {

TEST(JigsawShape, StretchesWithTheSameColumnsMergeIntoOneRectangle) {
    // Cells of a row join into stretches, and a stretch grows downwards while the next row has one
    // with the same columns. The L shape stays two rectangles because its rows differ in width,
    // and the gap in the third case keeps its upper cells apart.
    const struct {
        std::vector<GridPos> cells;
        Rect bounds;
        std::vector<Rect> rects;
    } cases[] = {
        {{{3, 1}, {4, 1}, {3, 2}, {4, 2}}, {3, 1, 2, 2}, {{3, 1, 2, 2}}},
        {{{0, 0}, {1, 0}, {0, 1}}, {0, 0, 2, 2}, {{0, 0, 2, 1}, {0, 1, 1, 1}}},
        {{{0, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}, {0, 0, 3, 2}, {{0, 0, 1, 1}, {2, 0, 1, 1}, {0, 1, 3, 1}}},
        {{{1, 0}, {2, 1}}, {1, 0, 2, 2}, {{1, 0, 1, 1}, {2, 1, 1, 1}}},
    };
    for (const auto& [cells, bounds, rects] : cases) {
        BlockData block;
        for (const GridPos cell : cells)
            block.addGridPos(cell);
        // The expected bounds and rectangles stay in cells, whatever size is passed here.
        block.initBlock(10);
        EXPECT_EQ(block.bounds, bounds);
        EXPECT_EQ(block.rects, rects);
    }
}

class JigsawCutting : public StorageTest {
protected:
    static constexpr int kSide = 100;

    JigsawCutting() {
        // Front and back are fully opaque 100 by 100 pictures, so whatever is missing from a cut
        // piece was removed by the mask.
        writePicture("img/jigsaw_front.png", kSide, kSide, {0, 0, kSide, kSide});
        writePicture("img/jigsaw_back.png", kSide, kSide, {0, 0, kSide, kSide});
    }

    // Opaque inside `shape`, its edges included. Red and green tell a pixel's column and row.
    static Bitmap picture(int width, int height, const Rect& shape) {
        // The loop counters are 8 bits wide: a side may not exceed 255, or its loop would never
        // end.
        Bitmap bitmap{width, height};
        for (std::uint8_t y = 0; y < height; ++y)
            for (std::uint8_t x = 0; x < width; ++x)
                bitmap.pixels.insert(bitmap.pixels.end(),
                                     {x, y, 200, std::uint8_t(shape.contains({x, y}) * 255)});
        return bitmap;
    }
    void writePicture(const char* name, int width, int height, const Rect& shape) {
        const Bytes png = picture(width, height, shape).encodePng();
        packaged.write(name, std::string(png.begin(), png.end()));
    }
    JigsawTexture cutterFor(int width, int height, const Rect& shape) {
        // Every call overwrites mask.png, so the file holds the mask of the latest cutter.
        writePicture("mask.png", width, height, shape);
        JigsawTexture cutter;
        cutter.initImageMask("mask.png");
        return cutter;
    }
};

TEST_F(JigsawCutting, TheStrokeLiesOutsideTheShapeAndTheShadowInside) {
    const JigsawTexture cutter = cutterFor(kSide, kSide, {20, 20, 60, 60});
    const auto at = [](const Bytes& channel, int x, int y) { return int{channel[x + y * kSide]}; };

    const Bytes outline = cutter.getStrokeData();
    // The shape starts at column 20, so the stroke is two pixels wide, columns 18 and 19, and
    // leaves the shape's own edge clear.
    EXPECT_EQ(at(outline, 17, 50), 0);
    EXPECT_EQ(at(outline, 18, 50), 255);
    EXPECT_EQ(at(outline, 19, 50), 255);
    EXPECT_EQ(at(outline, 20, 50), 0);
    EXPECT_EQ(at(outline, 18, 18), 43) << "the corner is round and smooth";

    Bytes source(kSide * kSide);
    // A single lit pixel on the shape's left edge makes the falloff readable: 8 at column 20, then
    // 7, 5, 4 and 2, and 0 at column 25. Column 19 lies outside the shape and stays 0. Four rows
    // up or down gives 2, the same as four columns across.
    source[20 + 50 * kSide] = 1;
    Bytes shade;
    cutter.innerShadow(shade, source, 5);
    EXPECT_EQ(Bytes(&shade[19 + 50 * kSide], &shade[26 + 50 * kSide]), (Bytes{0, 8, 7, 5, 4, 2, 0}));
    EXPECT_EQ(at(shade, 20, 54), 2);
    EXPECT_EQ(at(shade, 20, 46), 2);
}

TEST_F(JigsawCutting, ColoursAreLaidOverPixelsByTheirAmount) {
    Bytes pixels{100, 100, 100, 255, 100, 100, 100, 0, 100, 100, 100, 200, 100, 100, 100, 255};
    JigsawTexture::overlayColor(pixels, {0, 128, 128, 255}, {200, 0, 50});
    // Amount 0 changes nothing and 255 replaces the colour. At 128 a clear pixel takes the whole
    // colour with alpha 128, while one of alpha 200 goes about halfway, 100 to 149, and its alpha
    // stops at 255.
    EXPECT_EQ(pixels, (Bytes{100, 100, 100, 255, 200, 0, 50, 128, 149, 49, 74, 255, 200, 0, 50, 255}));
    JigsawTexture::blendColor(pixels, {128, 128, 0, 255});
    // Blending darkens towards black: 128 takes 100 down to 49, and 255 leaves black. The
    // half-clear pixel gains alpha, 128 to 191, and the third, with amount 0, is untouched.
    EXPECT_EQ(pixels, (Bytes{49, 49, 49, 255, 66, 0, 16, 191, 149, 49, 74, 255, 0, 0, 0, 255}));
}

TEST_F(JigsawCutting, ASmallMaskThatTouchesItsEdgesCutsTheTopLeftOfThePicture) {
    JigsawTexture cutter = cutterFor(41, 30, {0, 0, 41, 20});
    EXPECT_EQ(cutter.getFrontTexture()->size(), Size(41, 30));
    EXPECT_EQ(cutter.getBackTexture()->size(), Size(41, 30));

    Bitmap cut = picture(kSide, kSide, {0, 0, kSide, kSide});
    // The picture is replaced by one of the mask's size, so rows are 41 pixels long from here on.
    cutter.initImageData(cut);
    const auto pixel = [&](int x, int y) {
        return Bytes(&cut.pixels[4 * (x + y * 41)], &cut.pixels[4 * (x + y * 41) + 4]);
    };
    // Row 20 is the last opaque row of the mask and keeps its picture; in row 21 the colour is
    // cleared along with the alpha.
    EXPECT_EQ(pixel(40, 20), (Bytes{40, 20, 200, 255}));
    EXPECT_EQ(pixel(40, 21), (Bytes{0, 0, 0, 0}));
}

TEST_F(JigsawCutting, AMaskThatIsMissingOrTooLargeLeavesThePicturesWhole) {
    JigsawTexture missing;
    missing.initImageMask("none.png");
    // One side a single pixel over 100 is enough for a mask to be turned down, and the cutter then
    // behaves as if it had none.
    for (JigsawTexture cutter :
         {missing, cutterFor(kSide + 1, 50, {0, 0, 200, 40}), cutterFor(50, kSide + 1, {0, 0, 40, 200})}) {
        EXPECT_EQ(cutter.getFrontTexture()->size(), Size(kSide, kSide));
        EXPECT_EQ(cutter.getBackTexture()->size(), Size(kSide, kSide));
        EXPECT_TRUE(cutter.getAlphaData().empty());
        EXPECT_TRUE(cutter.getStrokeData().empty());
    }
}

} // namespace
