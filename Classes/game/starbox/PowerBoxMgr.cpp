/*
 * A draw rolls between 1 and the sum of the weights, then walks the table and takes each weight
 * off the roll until nothing is left, so a box comes up in proportion to its weight.
 */
#include "game/starbox/PowerBoxMgr.h"

#include "app/GameData.h"
#include "engine/core/Instance.h"
#include "engine/core/Random.h"

PowerBoxMgr* PowerBoxMgr::getInstance() {
    return engine::instance<PowerBoxMgr>();
}

PowerBoxMgr::PowerBoxMgr()
    : table_{
          {.id = 1, .weight = 100, .starsNeeded = 6, .power = BoxPower::Rotate, .count = 1},
          {.id = 2, .weight = 20, .starsNeeded = 10, .power = BoxPower::Rotate, .count = 2},
          {.id = 3, .weight = 80, .starsNeeded = 7, .power = BoxPower::Refresh, .count = 1},
          {.id = 4, .weight = 20, .starsNeeded = 8, .power = BoxPower::Bomb, .count = 1},
      } {}

void PowerBoxMgr::loadConfig() {
    // Starts from zero, so that loading again does not add the weights twice.
    totalWeight_ = 0;
    for (const PowerBoxInfo& box : table_)
        totalWeight_ += box.weight;
}

PowerBoxInfo PowerBoxMgr::getRandomPowerBoxInfo() {
    const PowerBoxInfo& box = boxAtWeight(engine::Random::between(1, totalWeight_));
    GameData::getInstance()->setUsedPowerBoxId(box.id);
    return box;
}

PowerBoxInfo PowerBoxMgr::getPowerBoxInfo(int id) {
    for (const PowerBoxInfo& box : table_)
        if (box.id == id)
            return box;
    return getRandomPowerBoxInfo();
}

// With weights 100, 20, 80 and 20, a roll of 130 leaves 30, then 10, then -70, which picks the
// third box.
const PowerBoxInfo& PowerBoxMgr::boxAtWeight(int weight) const {
    for (const PowerBoxInfo& box : table_) {
        weight -= box.weight;
        if (weight <= 0)
            return box;
    }
    // Reached only by a roll above the sum of the weights.
    return table_.front();
}
