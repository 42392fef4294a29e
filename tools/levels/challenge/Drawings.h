// The hand-drawn motifs of the daily boards.
#pragma once

#include <string>
#include <vector>

namespace levels::challenge {

struct Drawing {
    static constexpr char kBody = '#';
    static constexpr char kAccent = 'o';

    std::string name;
    // From the top, all of one length; any other character is an empty cell.
    std::vector<std::string> rows;
};

std::vector<Drawing> pictures();
// A to Z, without accents.
std::vector<Drawing> letters();

} // namespace levels::challenge
