// The piece generator of the daily challenge. Its table's star rate holds for every piece, whatever its size.
#pragma once

#include "engine/core/Instance.h"
#include "game/pieces/CellTypeMgr.h"

class ChallengeCellTypeMgr : public CellTypeMgr {
public:
    static ChallengeCellTypeMgr* getInstance() { return engine::instance<ChallengeCellTypeMgr>(); }
};
