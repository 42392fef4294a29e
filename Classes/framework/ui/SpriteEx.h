// The template of a batch: a sprite that is never in the scene, and whose quad is stamped on whole points so
// that neighbouring copies neither blur nor leave seams.
#pragma once

#include "engine/scene/Sprite.h"

class _SpriteEx_ : public engine::Sprite {
public:
    // Its quad in the space of a parent; collapsed while the sprite is invisible.
    engine::Quad placedQuad() const;
};
