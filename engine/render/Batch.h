// The triangles gathered for the next draw call, in world space. It notes what they have in common, so that
// the call can leave out work that would change no pixel.
#pragma once

#include "engine/core/Object.h"
#include "engine/render/Vertex.h"

#include <cstdint>
#include <span>

namespace engine {

class Batch {
public:
    struct Piece {
        Material material;
        std::span<const Vertex> strip;
        // The pixels that it covers, if each shows exactly one texel; otherwise 0.
        float exactPixels = 0;
    };

    Batch();

    const Material& material() const { return material_; }
    bool isEmpty() const { return indices_.empty(); }
    // Whether every vertex is white, and whether every one is opaque.
    bool isUntinted() const { return commonBits_ == kWhite; }
    bool isSolid() const { return commonBits_.a == 255; }

    // Whether every pixel shows exactly one texel, so that there is nothing to filter.
    bool isExact() const { return exact_; }

    bool accepts(const Piece& piece) const;
    void add(const Piece& piece);

    // With the program, texture and blend that are current.
    void draw() const;
    void clear();

private:
    Material material_;
    Ref<Texture> heldTexture_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
    Color commonBits_;
    bool exact_ = true;
    bool holdsLargeExact_ = false;
};

} // namespace engine
