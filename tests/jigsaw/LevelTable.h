// Level tables for tests. A level is drawn as lines: a digit or a letter from 'a' (10) up is a piece, '#' a
// fixed cell and '.' no cell.
#pragma once

#include "framework/helper/ByteWriter.h"

#include <string>
#include <vector>

inline constexpr char kLevelFile[] = "db/jigsaw.data";

struct DrawnLevel {
    int number;
    std::vector<std::string> lines;
    bool isPicture = false;
    int type = 0;

    std::string record() const {
        ByteWriter out;
        for (const int field :
             {number, type, static_cast<int>(lines[0].size()), static_cast<int>(lines.size())})
            out.int16(field);
        out.int8(isPicture);
        for (const std::string& line : lines)
            for (const char cell : line)
                out.int8(cell == '.' ? 0 : cell == '#' ? -1 : cell >= 'a' ? cell - 'a' + 10 : cell - '0');
        return {out.bytes().begin(), out.bytes().end()};
    }
};

inline std::string levelTable(int count, const std::string& records) {
    ByteWriter head;
    head.zeros(8);
    head.int32(count);
    return std::string(head.bytes().begin(), head.bytes().end()) + records;
}

inline std::string levelTable(const std::vector<DrawnLevel>& levels) {
    std::string records;
    for (const DrawnLevel& level : levels)
        records += level.record();
    return levelTable(static_cast<int>(levels.size()), records);
}
