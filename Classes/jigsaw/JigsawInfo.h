// One level of db/jigsaw.data, and the reading of that file. A record does not own its cells: they stay in
// the file's bytes. Only records that can be played are handed out, so their users need no checks.
#pragma once

#include "engine/core/Bytes.h"

#include <map>
#include <vector>

// A cell of a level's grid: x counts from the left, y down from the top line.
struct GridPos {
    int x = 0;
    int y = 0;

    bool operator==(const GridPos&) const = default;
};

struct JigsawInfo {
    static constexpr int kMaxExtent = 15;
    // A piece's shape is a mask of this many bits over its bounding box, counted from the bottom left.
    static constexpr int kShapeBits = 64;
    // The values of cells that belong to no piece. Those above 0 are piece ids.
    static constexpr int kNoCell = 0;
    static constexpr int kFixedCell = -1;

    int level = 0;
    int type = 0;
    int across = 0;
    int down = 0;
    bool hasImg = false;
    engine::ByteView cells;

    int at(GridPos pos) const { return static_cast<std::int8_t>(cells[pos.x + pos.y * across]); }
    // The cells of each piece by its id, line by line from the top.
    std::map<int, std::vector<GridPos>> pieces() const;

    // By level number; of two records with one number, the later. A damaged record costs only its level.
    static std::map<int, JigsawInfo> readTable(engine::ByteView file);
};
