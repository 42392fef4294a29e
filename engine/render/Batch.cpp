/*
 * Gathers triangle strips that can share a draw call and issues them as one indexed triangle list.
 * Ask accepts before add, which checks nothing itself; draw needs a batch that is not empty, and
 * clear readies it for the next material.
 */
#include "engine/render/Batch.h"

#include "engine/render/Program.h"
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

namespace engine {

namespace {

// Far below 65536, so that every index fits the 16 bits it is stored in.
constexpr std::size_t kMaxVertices = 8192;

// Filtering doubles what a pixel costs a software rasteriser, so a picture as large as this is worth a draw
// call of its own to go without.
bool isLargeExact(const Batch::Piece& piece) {
    constexpr float kLargePixels = 200'000;
    return piece.exactPixels >= kLargePixels;
}

} // namespace

Batch::Batch() {
    vertices_.reserve(kMaxVertices);
    // A strip of 4 vertices makes 2 triangles, thus 6 indices: 3 for every 2 vertices.
    indices_.reserve(kMaxVertices * 3 / 2);
}

bool Batch::accepts(const Piece& piece) const {
    if (isEmpty())
        return true;
    // Keeps large exact pictures apart from pieces that need filtering, whichever comes first.
    // Small exact pieces may join either kind. A picture of 500 by 400 pixels just counts as
    // large.
    const bool forcesFiltering = piece.exactPixels == 0 ? holdsLargeExact_ : !exact_ && isLargeExact(piece);
    return piece.material == material_ && !forcesFiltering &&
           vertices_.size() + piece.strip.size() <= kMaxVertices;
}

void Batch::add(const Piece& piece) {
    if (isEmpty()) {
        material_ = piece.material;
        heldTexture_ = material_.texture;
    }
    exact_ &= piece.exactPixels > 0;
    holdsLargeExact_ |= isLargeExact(piece);

    const std::size_t first = vertices_.size();
    for (const Vertex& vertex : piece.strip) {
        vertices_.push_back(vertex);
        // A channel stays at 255 only while every vertex has 255 there, since any cleared bit
        // stays cleared. Other values mean no more than "not all 255".
        commonBits_.r &= vertex.color.r;
        commonBits_.g &= vertex.color.g;
        commonBits_.b &= vertex.color.b;
        commonBits_.a &= vertex.color.a;
    }
    // Vertices 8 to 11 give the triangles 8, 9, 10 and 9, 10, 11. Every second one winds the other
    // way, which would matter if face culling were on.
    for (std::size_t last = first + 2; last < vertices_.size(); ++last)
        for (const std::size_t index : {last - 2, last - 1, last})
            indices_.push_back(static_cast<std::uint16_t>(index));
}

// The pointers lead straight into the vector, so no array or element buffer may be bound, and the
// vertices must stay put until glDrawElements returns.
void Batch::draw() const {
    const Vertex& first = vertices_.front();
    glVertexAttribPointer(Program::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(Program::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glVertexAttribPointer(Program::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texCoord);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, indices_.data());
}

void Batch::clear() {
    vertices_.clear();
    indices_.clear();
    heldTexture_ = nullptr;
    commonBits_ = kWhite;
    exact_ = true;
    holdsLargeExact_ = false;
}

} // namespace engine
