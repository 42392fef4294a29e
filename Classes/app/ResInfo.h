// One entry of a loading list: an asset to load ahead of its use, or a step of the start-up.
#pragma once

#include "app/LoadSteps.h"
#include "framework/helper/AssetIds.h"

#include <cstdint>
#include <vector>

struct ResInfo {
    enum class Kind : std::uint8_t { Image = 0, Sheet = 1, Sound = 2, Step = 5 };

    // Not explicit, so that a list reads {Sheet::Game, Image::Board}.
    ResInfo(Image image) : kind(Kind::Image), id(static_cast<std::uint8_t>(image)) {}
    ResInfo(Sheet sheet) : kind(Kind::Sheet), id(static_cast<std::uint8_t>(sheet)) {}
    ResInfo(Sound sound) : kind(Kind::Sound), id(static_cast<std::uint8_t>(sound)) {}
    ResInfo(LoadStep step) : kind(Kind::Step), id(static_cast<std::uint8_t>(step)) {}

    void load() const;

    Kind kind;
    std::uint8_t id;
};

using ResList = std::vector<ResInfo>;
