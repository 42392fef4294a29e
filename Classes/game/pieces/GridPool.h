// The squares of the game screen, kept for reuse so that dealing, placing and clearing make no nodes.
// The pool owns every square that it has made; each is either in use or free, never both.
#pragma once

#include "engine/core/Object.h"

#include <vector>

class Grid;

class GridPool {
public:
    static GridPool* getInstance();

    // Tops the pool up to `count` squares.
    void createGrid(int count);
    // A square as good as new, for the caller to place and add to a parent.
    Grid* getGrid(int code, int power);
    Grid* getGrid(int type, int lockType, int lockTimes);
    // Takes a square from its parent and, if it is one of the pool's, back.
    void pushGrid(Grid* grid);

    // Runs `recycleGrid` once in the next frame.
    void autorecycle();
    // Takes back the squares that have no parent.
    void recycleGrid();
    // Removes every square in use from its parent.
    void recycle();
    void releaseAll();

    std::size_t usedCount() const { return used_.size(); }
    std::size_t freeCount() const { return free_.size(); }

private:
    bool recyclePending_ = false;
    std::vector<engine::Ref<Grid>> used_;
    std::vector<engine::Ref<Grid>> free_;
};
