// The large digits in which the dialogs at the end of a game write a score.
#pragma once

#include "engine/text/AtlasLabel.h"

inline engine::AtlasLabel* createScoreLabel(int score) {
    return engine::AtlasLabel::create("atlas/score.png", {28, 43}, '0', std::to_string(score));
}
