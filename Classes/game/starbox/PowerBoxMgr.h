// The kinds of star box, and the draw of the next one. A drawn box is stored at once, so that restarting the
// game cannot change the prize.
#pragma once

#include <vector>

// As the power buttons number the powers.
enum class BoxPower { Rotate = 1, Bomb = 2, Refresh = 3 };

struct PowerBoxInfo {
    int id = 0;
    int weight = 0;
    int starsNeeded = 0;
    BoxPower power{};
    int count = 0;
};

class PowerBoxMgr {
public:
    static PowerBoxMgr* getInstance();

    PowerBoxMgr();

    // Must come before the first draw.
    void loadConfig();

    PowerBoxInfo getRandomPowerBoxInfo();
    // Draws a box when there is none of that id.
    PowerBoxInfo getPowerBoxInfo(int id);

private:
    const PowerBoxInfo& boxAtWeight(int weight) const;

    std::vector<PowerBoxInfo> table_;
    int totalWeight_ = 0;
};
