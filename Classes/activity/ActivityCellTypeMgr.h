// The piece generator of the event levels, asked once a level's fixed pieces have run out.
#pragma once

#include "engine/core/Instance.h"
#include "game/pieces/CellTypeMgr.h"

class ActivityCellTypeMgr : public CellTypeMgr {
public:
    ActivityCellTypeMgr() : CellTypeMgr("ActivityCellTypeMgr") {}
    static ActivityCellTypeMgr* getInstance() { return engine::instance<ActivityCellTypeMgr>(); }
};
