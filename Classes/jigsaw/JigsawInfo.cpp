/*
 * Turns the bytes of a level table into a map from level number to record. readTable walks the
 * records: readRecord accepts or refuses one, allPiecesFit then tests its pieces, and
 * skipDamagedRecord looks for a place to go on after a refusal. The records are views into the
 * bytes passed in, so those bytes must outlive the table.
 */
#include "jigsaw/JigsawInfo.h"

#include "engine/core/Log.h"
#include "framework/helper/ByteReader.h"

#include <algorithm>
#include <optional>

using namespace engine;

namespace {

constexpr std::size_t kUnreadPrefix = 8;
constexpr std::size_t kRecordHead = 9;

JigsawInfo readHead(ByteView record) {
    ByteReader reader(record);
    JigsawInfo info;
    info.level = reader.int16();
    info.type = reader.int16();
    info.across = reader.int16();
    info.down = reader.int16();
    info.hasImg = reader.int8() != 0;
    return info;
}

// Negative extents count as 0, so the result is at least the 9 bytes of the head and a step by it
// moves forward. A grid of 5 by 6 gives 9 + 30 = 39.
std::size_t statedSize(const JigsawInfo& head) {
    return kRecordHead + static_cast<std::size_t>(std::max(head.across, 0) * std::max(head.down, 0));
}

// None when the extents are impossible or the cells are not all there.
std::optional<JigsawInfo> readRecord(ByteView rest) {
    JigsawInfo info = readHead(rest);
    if (std::min(info.across, info.down) < 1 || std::max(info.across, info.down) > JigsawInfo::kMaxExtent ||
        statedSize(info) > rest.size())
        return std::nullopt;
    info.cells = rest.first(statedSize(info)).subspan(kRecordHead);
    return info;
}

// The extents of a damaged record may not tell its length. Unless a record stands where they point, the next
// one is known by its number. Empty when there is none.
ByteView skipDamagedRecord(ByteView rest, int recordsLeft) {
    const JigsawInfo damaged = readHead(rest);
    if (statedSize(damaged) < rest.size() && readRecord(rest.subspan(statedSize(damaged))))
        return rest.subspan(statedSize(damaged));
    for (std::size_t offset = kRecordHead; offset < rest.size(); ++offset) {
        const std::optional<JigsawInfo> next = readRecord(rest.subspan(offset));
        // With level 12 damaged and 3 records left, only a record numbered 13 to 15 is accepted.
        if (next && next->level > damaged.level && next->level - damaged.level <= recordsLeft)
            return rest.subspan(offset);
    }
    return {};
}

// Needs at least one cell, and the cells in the order of pieces(), so that the last one lies in
// the bottom line. In a piece 9 wide and 8 lines high, the leftmost cell of the top line gets bit
// 7 * 9 = 63 and fits; its right neighbour would get 64 and does not.
bool fitsShapeMask(const std::vector<GridPos>& cells) {
    const auto [left, right] = std::ranges::minmax(cells, {}, &GridPos::x);
    const int width = right.x - left.x + 1;
    return std::ranges::all_of(cells, [&, left = left](GridPos cell) {
        return cell.x - left.x + (cells.back().y - cell.y) * width < JigsawInfo::kShapeBits;
    });
}

bool allPiecesFit(const JigsawInfo& info) {
    return std::ranges::all_of(info.pieces(), [](const auto& piece) { return fitsShapeMask(piece.second); });
}

} // namespace

std::map<int, std::vector<GridPos>> JigsawInfo::pieces() const {
    std::map<int, std::vector<GridPos>> byId;
    for (int y = 0; y < down; ++y)
        for (int x = 0; x < across; ++x)
            if (const int id = at({x, y}); id > 0)
                byId[id].push_back({x, y});
    return byId;
}

std::map<int, JigsawInfo> JigsawInfo::readTable(ByteView file) {
    ByteReader reader(file);
    reader.skip(kUnreadPrefix);
    int recordsLeft = reader.int32();
    ByteView rest = reader.take(reader.remaining());

    std::map<int, JigsawInfo> table;
    while (recordsLeft > 0 && rest.size() >= kRecordHead) {
        --recordsLeft;
        const std::optional<JigsawInfo> info = readRecord(rest);
        if (info && allPiecesFit(*info))
            table[info->level] = *info;
        else
            logError("jigsaw level %d is damaged and left out", readHead(rest).level);
        // A record refused only for its pieces still has a length to go by, so it is stepped over
        // without a search.
        rest = info ? rest.subspan(statedSize(*info)) : skipDamagedRecord(rest, recordsLeft);
    }
    return table;
}
