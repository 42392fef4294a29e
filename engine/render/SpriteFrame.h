// A named rectangle of a texture: one picture of a sheet, or a whole image file.
#pragma once

#include "engine/core/Object.h"
#include "engine/render/Vertex.h"

#include <string>

namespace engine {

class SpriteFrame : public Object {
public:
    // `rect` is in pixels from the texture's top left. Sheets never store a picture rotated or trimmed.
    SpriteFrame(std::string name, Texture* texture, const Rect& rect);
    ~SpriteFrame() override;

    const std::string& name() const { return name_; }
    Texture* texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    Size size() const { return rect_.size(); }

private:
    std::string name_;
    Ref<Texture> texture_;
    Rect rect_;
};

// The quad that shows `source` (pixels from the texture's top left) over `box`, in a straight-alpha colour.
Quad makeQuad(const Texture& texture, const Rect& source, const Rect& box, Color color);

} // namespace engine
