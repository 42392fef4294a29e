#include "engine/render/Batch.h"

#include "engine/render/Program.h"
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

namespace engine {

namespace {
constexpr std::size_t kMaxVertices = 8192;
}

Batch::Batch() {
    vertices_.reserve(kMaxVertices);
    indices_.reserve(kMaxVertices * 3 / 2);
}

bool Batch::accepts(const Material& material, std::size_t vertexCount) const {
    return isEmpty() || (material == material_ && vertices_.size() + vertexCount <= kMaxVertices);
}

void Batch::addStrip(const Material& material, std::span<const Vertex> strip) {
    if (isEmpty()) {
        material_ = material;
        heldTexture_ = material.texture;
    }
    const std::size_t first = vertices_.size();
    for (const Vertex& vertex : strip) {
        vertices_.push_back(vertex);
        commonBits_.r &= vertex.color.r;
        commonBits_.g &= vertex.color.g;
        commonBits_.b &= vertex.color.b;
        commonBits_.a &= vertex.color.a;
    }
    for (std::size_t last = first + 2; last < vertices_.size(); ++last)
        for (const std::size_t index : {last - 2, last - 1, last})
            indices_.push_back(static_cast<std::uint16_t>(index));
}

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
}

} // namespace engine
