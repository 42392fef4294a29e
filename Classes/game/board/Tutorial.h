// The three moves of the first game. Each is a cross of lines that lacks exactly one piece.
#pragma once

#include "game/pieces/Pos.h"

#include <algorithm>
#include <array>

struct TutorialStep {
    int kind;
    // The gap that the piece fills: its bottom left cell and its size.
    Pos gap;
    int gapRows;
    int gapCols;
    // Whether the rows, and the columns, through the gap are otherwise full.
    bool fillsRows;
    bool fillsCols;
    Pos handTarget;

    constexpr bool inGapRows(int row) const { return row >= gap.row && row < gap.row + gapRows; }
    constexpr bool inGapCols(int col) const { return col >= gap.col && col < gap.col + gapCols; }
    constexpr bool isGap(int row, int col) const { return inGapRows(row) && inGapCols(col); }
    constexpr bool hasBlock(int row, int col) const {
        return !isGap(row, col) && ((fillsRows && inGapRows(row)) || (fillsCols && inGapCols(col)));
    }
};

inline constexpr int kLastTutorialStep = 2;

constexpr TutorialStep tutorialStep(int step) {
    constexpr std::array<TutorialStep, kLastTutorialStep + 1> steps{{
        {.kind = 2, .gap = {4, 4}, .gapRows = 1, .gapCols = 2, .fillsCols = true, .handTarget = {4, 5}},
        {.kind = 7, .gap = {3, 4}, .gapRows = 3, .gapCols = 1, .fillsRows = true, .handTarget = {4, 4}},
        {.kind = 9,
         .gap = {4, 4},
         .gapRows = 2,
         .gapCols = 2,
         .fillsRows = true,
         .fillsCols = true,
         .handTarget = {5, 5}},
    }};
    return steps[std::clamp(step, 0, kLastTutorialStep)];
}
