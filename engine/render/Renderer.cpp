/*
 * Gathers quads, triangles and strips into batches and draws them with as few GL calls as it can.
 * Every shape passes through submit(), which transforms it, drops what cannot be seen and adds the
 * rest to the batch; flush() then chooses filter, program and blend, and draws. Masks, scissors
 * and custom commands flush first, because waiting pieces belong to the state they were submitted
 * under. Drawing goes between beginFrame() and endFrame(), which runs the deferred drawings before
 * the last flush.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Instance.h"
#include "engine/render/Batch.h"
#include "engine/render/ClipStack.h"
#include "engine/render/GlContext.h"
#include "engine/render/Program.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr std::size_t kUsualDeferrals = 32;
// In square points. Anything smaller is not worth a draw call of its own.
constexpr float kLeastVeilArea = 100'000;

// Needs at least one vertex.
Rect boundsOf(std::span<const Vertex> vertices) {
    Vec2 low = vertices.front().position;
    Vec2 high = low;
    for (const Vertex& vertex : vertices) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// A clear colour adds nothing, so the background survives if its own factor is one. That holds for
// One, for OneMinusSourceAlpha at alpha 0, and for DestinationAlpha on an opaque surface.
bool leavesNoTrace(Blend blend, std::span<const Vertex> vertices) {
    const bool keepsBackground = blend.destination == BlendFactor::One ||
                                 blend.destination == BlendFactor::OneMinusSourceAlpha ||
                                 blend.destination == BlendFactor::DestinationAlpha;
    return keepsBackground &&
           std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color == kClear; });
}

// So it is when the texture is only moved, and by whole pixels.
bool showsTexelsExactly(std::span<const Vertex> vertices, const Texture& texture, Vec2 pixelsPerPoint) {
    constexpr float kTolerance = 0.01f;
    // The distance from a vertex's texel to its pixel; y is negated because texels count downwards
    // and the screen upwards. At 2 pixels a point, a corner at x 10 with texel 0 gives 20, and one
    // at x 25 with texel 30 gives 50 - 30 = 20: the same whole shift, so exact. With texel 15
    // there it would be 35, a stretched picture.
    const auto shiftOf = [&](const Vertex& vertex) {
        const Vec2 texel = vertex.texCoord * texture.size().extent();
        return vertex.position * pixelsPerPoint - Vec2(texel.x, -texel.y);
    };
    const Vec2 first = shiftOf(vertices.front());
    const Vec2 whole(std::round(first.x), std::round(first.y));
    return std::ranges::all_of(vertices, [&](const Vertex& vertex) {
        const Vec2 error = shiftOf(vertex) - whole;
        return std::abs(error.x) < kTolerance && std::abs(error.y) < kTolerance;
    });
}

// A veil over the whole screen costs a fraction when it is a colour instead of a texture of one colour.
bool takeColorOf(Texture& texture, std::span<Vertex> vertices) {
    texture.upload();
    if (!texture.plainColor())
        return false;
    for (Vertex& vertex : vertices)
        vertex.color = vertex.color * *texture.plainColor();
    return true;
}

// The surface starts opaque and every blend leaves it so, which blends by its alpha rely on.
void applyBlend(const Batch& batch) {
    const Material& material = batch.material();
    const auto source = static_cast<GLenum>(material.blend.source);
    const auto destination = static_cast<GLenum>(material.blend.destination);
    // A program of the material's own may write any alpha, so it never counts as opaque.
    const bool opaque =
        batch.isSolid() && !material.program && (!material.texture || material.texture->isOpaque());
    // With nothing translucent, normal blending would give the source colour anyway.
    if (material.blend == kBlendNormal && opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // For the other blends, the factors zero and one leave the surface's alpha just as it was.
    if (material.blend == kBlendNormal)
        glBlendFunc(source, destination);
    else
        glBlendFuncSeparate(source, destination, GL_ZERO, GL_ONE);
}

GLint toPixels(float value) {
    return static_cast<GLint>(std::lround(value));
}

} // namespace

Renderer::Renderer() : batch_(std::make_unique<Batch>()), clips_(std::make_unique<ClipStack>()) {
    deferred_.reserve(kUsualDeferrals);
}

Renderer::~Renderer() = default;

void Renderer::beginFrame(const Rect& viewport, Size points) {
    viewport_ = viewport;
    points_ = points;
    drawCalls_ = 0;
    // The clips must know the new viewport before resetState() applies them. The clear comes after
    // both, since glClear obeys the scissor.
    clips_->beginFrame(viewport, points);
    resetState();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    textures().warmUp();
}

// Restores the state that drawing counts on but flush() does not set. With buffer 0 bound, vertex
// and index pointers refer to client memory.
void Renderer::resetState() {
    glViewport(toPixels(viewport_.x), toPixels(viewport_.y), toPixels(viewport_.width),
               toPixels(viewport_.height));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DITHER);
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    for (const GLuint attribute : {Program::kPosition, Program::kColor, Program::kTexCoord})
        glEnableVertexAttribArray(attribute);
    clips_->apply();
}

void Renderer::endFrame() {
    // A deferred drawing may defer another.
    while (!deferred_.empty()) {
        // Moved out and erased before it runs, since a call to defer() from inside it may shift
        // the vector's elements.
        const auto drawing = std::move(deferred_.front().drawing);
        deferred_.erase(deferred_.begin());
        drawing();
    }
    flush();
}

void Renderer::drawQuads(const Material& material, std::span<const Quad> quads, const Transform& transform) {
    for (const Quad& quad : quads) {
        // A copy, because submit() changes the vertices in place. In this order the two triangles
        // of the strip share a diagonal and fill the quad.
        Vertex strip[] = {quad.bottomLeft, quad.bottomRight, quad.topLeft, quad.topRight};
        submit(material, strip, transform);
    }
}

void Renderer::drawTriangles(const Material& material, std::span<const Vertex> vertices,
                             const Transform& transform) {
    // One or two vertices left over are dropped: of seven, the first six make two triangles.
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        Vertex strip[] = {vertices[i], vertices[i + 1], vertices[i + 2]};
        submit(material, strip, transform);
    }
}

void Renderer::drawStrip(const Material& material, std::span<const Vertex> vertices,
                         const Transform& transform) {
    // Each vertex from the third on closes a triangle, so five vertices give three. Every other
    // one is wound the opposite way, which is harmless with face culling off.
    for (std::size_t i = 0; i + 2 < vertices.size(); ++i)
        drawTriangles(material, vertices.subspan(i, 3), transform);
}

void Renderer::submit(const Material& material, std::span<Vertex> strip, const Transform& transform) {
    // While a mask is being drawn, even an invisible shape counts, since it may be what marks the
    // mask.
    if (!clips_->openMask() && leavesNoTrace(material.blend, strip))
        return;
    for (Vertex& vertex : strip)
        vertex.position = transformPoint(transform, vertex.position);
    const Rect bounds = boundsOf(strip);
    if (bounds.width == 0 || bounds.height == 0 || !bounds.overlaps(clips_->window()))
        return;
    clips_->cover(bounds);

    // Naming the standard program must not split a batch.
    Batch::Piece piece{material, strip};
    if (material.program && material.program == programs().find(shaders::kStandard))
        piece.material.program = nullptr;
    // In points, 400 by 250 just qualifies and 400 by 200 does not. Mask shapes keep their texture
    // because its alpha may decide what they cover, and a custom program may sample the texture in
    // its own way.
    const bool mayBeVeil = bounds.width * bounds.height >= kLeastVeilArea && !clips_->openMask();
    if (mayBeVeil && material.texture && !piece.material.program && takeColorOf(*material.texture, strip))
        piece.material.texture = nullptr;
    // A viewport 1600 pixels wide that shows 800 points has a scale of 2, so an exact piece of 100
    // by 50 points counts as 200 * 100 = 20000 pixels.
    const Vec2 scale = viewport_.size().extent() / points_.extent();
    if (piece.material.texture && !piece.material.program &&
        showsTexelsExactly(strip, *material.texture, scale))
        piece.exactPixels = bounds.width * scale.x * bounds.height * scale.y;
    // What waits is drawn before a piece that cannot join it, which keeps the order of drawing.
    if (!batch_->accepts(piece))
        flush();
    batch_->add(piece);
}

void Renderer::flush() {
    if (batch_->isEmpty())
        return;
    const Material& material = batch_->material();
    if (material.texture)
        material.texture->bind(batch_->isExact() ? Filter::Nearest : Filter::Linear);
    applyProgram(material);
    applyBlend(*batch_);
    batch_->draw();
    // Cleared last, since material, blend and vertices are all read from the batch until here.
    batch_->clear();
    ++drawCalls_;
}

// An open mask comes before the material's own program. Below a threshold of 1 it tests alpha, and
// otherwise the whole shape counts, so plain colour will do. Without a mask, a material's program
// that cannot be built makes use() return false, and the choice falls through to the built-in
// ones.
void Renderer::applyProgram(const Material& material) {
    const auto useBuiltIn = [this](std::string_view key) {
        Program* program = programs().find(key);
        program->use(points_);
        return program;
    };
    const MaskRule* mask = clips_->openMask();
    if (mask && mask->alphaThreshold < 1) {
        const Program* test =
            useBuiltIn(material.texture ? shaders::kTextureAlphaTest : shaders::kColorAlphaTest);
        // glUniform writes to the current program, so this must follow useBuiltIn().
        glUniform1f(test->uniformLocation("u_alphaThreshold"), mask->alphaThreshold);
    } else if (!mask && material.program && material.program->use(points_)) {
        if (material.uniforms)
            material.program->setUniforms(*material.uniforms);
    } else if (mask || !material.texture) {
        useBuiltIn(shaders::kColorOnly);
    } else {
        useBuiltIn(batch_->isUntinted() ? shaders::kTextureOnly : shaders::kStandard);
    }
}

// The commands may draw anywhere and leave any GL state behind, so the whole window counts as
// covered and the state is set afresh.
void Renderer::drawCustom(const std::function<void()>& commands) {
    flush();
    clips_->cover(clips_->window());
    commands();
    resetState();
    ++drawCalls_;
}

void Renderer::defer(int layer, std::function<void()> drawing) {
    // The upper bound puts a drawing behind others of its layer, so equals run in the order they
    // were deferred: with layers 1, 2, 2, 5 waiting, a new 2 goes just before the 5. What the
    // drawing captures must live until endFrame().
    const auto place = std::ranges::upper_bound(deferred_, layer, {}, &Deferred::layer);
    deferred_.insert(place, {layer, std::move(drawing)});
}

// The first flush keeps earlier pieces out of the mask. The second must come before endMask(),
// because applyProgram() asks for the open mask when the batch is drawn, not when it is filled.
void Renderer::pushMask(MaskRule rule, const std::function<void()>& drawMask) {
    flush();
    clips_->beginMask(rule);
    clips_->apply();
    drawMask();
    flush();
    clips_->endMask();
    clips_->apply();
}

void Renderer::popMask() {
    // What waits was submitted under the mask and must be drawn while it still applies.
    flush();
    clips_->popMask();
    clips_->apply();
}

void Renderer::pushScissor(const Rect& worldRect) {
    flush();
    clips_->pushScissor(worldRect);
    clips_->apply();
}

void Renderer::popScissor() {
    flush();
    clips_->popScissor();
    clips_->apply();
}

bool Renderer::isOnScreen(const Transform& transform, Size size) const {
    return transformRect(transform, Rect(Vec2(), size)).overlaps(clips_->window());
}

// Taken from the width alone, and meaningful only once beginFrame() has set both sizes.
float Renderer::pixelsPerPoint() const {
    return viewport_.width / points_.width;
}

int Renderer::drawCalls() const {
    return drawCalls_;
}

// Pieces still waiting in the batch are not in the picture, so read after endFrame().
Bitmap Renderer::readPixels() const {
    Bitmap bitmap{
        .width = toPixels(viewport_.width), .height = toPixels(viewport_.height), .premultiplied = true};
    const std::size_t stride = static_cast<std::size_t>(bitmap.width) * 4;
    Bytes upsideDown(stride * bitmap.height);
    glReadPixels(toPixels(viewport_.x), toPixels(viewport_.y), bitmap.width, bitmap.height, GL_RGBA,
                 GL_UNSIGNED_BYTE, upsideDown.data());
    bitmap.pixels.resize(upsideDown.size());
    // GL gives the bottom row first, so the rows are turned over: of three, row 0 comes from row
    // 2.
    for (int row = 0; row < bitmap.height; ++row)
        std::copy_n(upsideDown.data() + stride * (bitmap.height - 1 - row), stride,
                    bitmap.pixels.data() + stride * row);
    return bitmap;
}

// Under the new number, programs built before count as unbuilt and are made again when next used.
// Waiting pieces are dropped, not drawn.
void Renderer::contextLost() {
    noteNewContext();
    batch_->clear();
}

Renderer& renderer() {
    return *instance<Renderer>();
}

} // namespace engine
