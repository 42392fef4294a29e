#include "jigsaw/Generator.h"

#include "framework/helper/ByteWriter.h"
#include "jigsaw/Cutter.h"
#include "jigsaw/JigsawBlockManger.h"
#include "jigsaw/JigsawGameData.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace jigsaw {

namespace {

constexpr std::string_view kSignature = "PLKJIG01";
constexpr int kMostGrounds = 100;
// The figures come in turn. One that does not suit its level's size gives way to one from far down the list.
constexpr int kTriesOfAFigure = 4;
constexpr int kFigureLeap = 12;

struct Level {
    int side = 0;
    bool isPicture = false;
    std::vector<std::int8_t> cells;
};

// Their pieces fit the tray without scrolling. The first leaves its top right corner to the skip button.
constexpr int kLessonSide = 5;
constexpr std::string_view kLessons[][kLessonSide] = {
    {"..3..", ".333.", "11322", ".112.", ".122."},
    {".1.2.", "11222", "11332", ".133.", "..3.."},
    {".222.", "11233", "11#33", "14443", ".444."},
};

Level drawnLevel(int number) {
    Level level{kLessonSide};
    for (const std::string_view line : kLessons[number - 1])
        for (const char cell : line)
            level.cells.push_back(cell == '.'   ? JigsawInfo::kNoCell
                                  : cell == '#' ? JigsawInfo::kFixedCell
                                                : cell - '0');
    return level;
}

// A value on its way from the first generated level to the last; it grows fastest early on.
double grown(int number, double first, double last) {
    constexpr int kFirst = std::size(kLessons) + 1;
    return std::lerp(first, last,
                     std::pow(static_cast<double>(number - kFirst) / (kLevelCount - kFirst), 0.7));
}

int rounded(double value) {
    return static_cast<int>(std::lround(value));
}

// The levels of a chapter grow towards its picture, and the next chapter begins a little easier.
Level blockLevel(int number, Dice& dice) {
    const int step = number % JigsawGameData::kLevelsPerChapter - 2;
    const int side = std::clamp(rounded(grown(number, 6, 15)) + step, 6, JigsawInfo::kMaxExtent);
    const int fixedCells = dice.oneIn(2) ? dice.between(1, side - 4) : 0;
    for (int attempt = 0; attempt < kMostGrounds; ++attempt) {
        const int figure = number + attempt / kTriesOfAFigure * kFigureLeap;
        const Ground ground = Ground::ofBlocks(figure, side, fixedCells, dice);
        const double squares = std::accumulate(ground.weights.begin(), ground.weights.end(), 0.0);
        const int count = rounded(squares / grown(number, 5.2, 9));
        // A thin figure on a small grid would be solved at a glance.
        if (count < side - 1)
            continue;
        if (auto cells = cutIntoPieces(ground, count, dice))
            return {side, false, *cells};
    }
    throw std::runtime_error("no figure can be cut");
}

// These divide the width of the pictures.
int pictureSide(int number) {
    return number <= 12 ? 6 : number <= 60 ? 10 : number <= 100 ? 11 : number <= 140 ? 12 : 15;
}

Level pictureLevel(int number, const std::string& assetsFolder, Dice& dice) {
    const auto mask = engine::Bitmap::load(assetsFolder + "/" + JigsawBlockManger::maskPath(number));
    if (!mask)
        throw std::runtime_error("its mask cannot be read");
    const Ground ground = Ground::ofMask(*mask, pictureSide(number));
    if (auto cells = cutIntoPieces(ground, rounded(grown(number, 5, 22)), dice))
        return {ground.side, true, *cells};
    throw std::runtime_error("its mask cannot be cut");
}

Level makeLevel(int number, const std::string& assetsFolder, std::uint32_t seed) try {
    if (number <= std::ssize(kLessons))
        return drawnLevel(number);
    // Chance of its own for each level, so that changing one mask changes one level.
    Dice dice(seed * kLevelCount + number);
    const bool isPicture = number % JigsawGameData::kLevelsPerChapter == 0;
    return isPicture ? pictureLevel(number, assetsFolder, dice) : blockLevel(number, dice);
} catch (const std::runtime_error& error) {
    throw std::runtime_error("level " + std::to_string(number) + ": " + error.what());
}

} // namespace

engine::Bytes generateLevels(const std::string& assetsFolder, std::uint32_t seed) {
    ByteWriter file;
    for (const char letter : kSignature)
        file.int8(letter);
    file.int32(kLevelCount);
    for (int number = 1; number <= kLevelCount; ++number) {
        const Level level = makeLevel(number, assetsFolder, seed);
        const int ordinaryType = 0;
        for (const int field : {number, ordinaryType, level.side, level.side})
            file.int16(field);
        file.int8(level.isPicture);
        file.int8s(level.cells);
    }
    return file.bytes();
}

} // namespace jigsaw
