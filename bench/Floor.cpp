/*
 * Cuts the middles out of some of the game's pictures, packs them into one atlas and notes six
 * corners for each quad that shows a part of it. The atlas becomes a single texture, so one draw
 * call covers the whole screen. The constructor does this work once and ends with an untimed draw;
 * measure then times draw alone. Position and texture coordinates are fixed in addQuad, so the
 * shaders only pass them on.
 */
#include "Floor.h"

#include "engine/render/Bitmap.h"
#include "engine/render/Codecs.h"
#include "engine/render/FrameCache.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>
#include <stdexcept>

using namespace engine;

namespace bench {

namespace {

constexpr int kAtlasSide = 1440;
constexpr int kBlocks = 70;
constexpr int kBlockPitch = 66;

constexpr char kVertexShader[] = R"(
attribute vec2 position;
attribute vec2 texCoord;
varying vec2 at;
void main() { at = texCoord; gl_Position = vec4(position, 0, 1); })";

constexpr char kFragmentShader[] = R"(
precision highp float;
uniform sampler2D atlas;
varying vec2 at;
void main() { gl_FragColor = texture2D(atlas, at); })";

// Copies the middle of a picture, as much as the screen can show, and returns where it is in the atlas.
Rect pack(Bitmap& atlas, const char* name, int left, int top) {
    const SpriteFrame* frame = frames().picture(name);
    // An unknown picture and an unreadable file both end as an empty optional, so one check covers
    // them.
    const auto file = frame ? Bitmap::load(frame->texture()->path()) : std::nullopt;
    if (!file)
        throw std::runtime_error(std::string("cannot read ") + name);
    const Rect& source = frame->rect();
    // The width limit keeps a part inside its half of the atlas: 720 columns from left 720 end
    // exactly at 1440. The height is cut only at the lower edge, so a part at top 1360 gets at
    // most 80 rows.
    const int width = std::min<int>(source.width, Floor::kWidth);
    const int height = std::min<int>(source.height, kAtlasSide - top);
    // A source 1080 wide loses (1080 - 720) / 2 = 180 columns on either side.
    const int x = source.x + (source.width - width) / 2, y = source.y + (source.height - height) / 2;
    for (int row = 0; row < height; ++row)
        std::copy_n(&file->pixels[4 * ((y + row) * file->width + x)], 4 * width,
                    &atlas.pixels[4 * ((top + row) * atlas.width + left)]);
    return Rect(left, top, width, height);
}

GLuint makeTexture(const Bitmap& atlas) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // The default minifying filter needs mipmaps, and there are none: without this the texture
    // would be incomplete and sample as black.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    // OpenGL ES 2 by itself allows only clamping for sides that are no power of two, such as 1440.
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, atlas.width, atlas.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 atlas.pixels.data());
    return name;
}

GLuint makeProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] : {std::pair<GLenum, const char*>{GL_VERTEX_SHADER, kVertexShader},
                                       {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // Only marks the shader: it lives on while it is attached, and goes with the program.
        glDeleteShader(shader);
    }
    // Locations take effect at the next link, so they are bound before it. draw relies on 0 and 1.
    glBindAttribLocation(program, 0, "position");
    glBindAttribLocation(program, 1, "texCoord");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A shader that did not compile makes the link fail too, so this one check is enough.
    if (!linked)
        throw std::runtime_error("cannot build the floor's shaders");
    return program;
}

} // namespace

Floor::Floor() : program_(makeProgram()) {
    Bitmap atlas{.width = kAtlasSide, .height = kAtlasSide, .pixels = Bytes(4 * kAtlasSide * kAtlasSide)};
    // The background takes the left half of the atlas, and the other parts are stacked in the
    // right half. The order of the quads is the order of blending, so the background must come
    // first.
    addQuad(pack(atlas, "img/background.png", 0, 0), {0, 0});
    addQuad(pack(atlas, "img/board.png", kWidth, 0), {2, 419});
    addQuad(pack(atlas, "img/game/bg_title.png", kWidth, 740), {0, 1210});
    addQuad(pack(atlas, "img/game/bottom_down.png", kWidth, 1120), {4, 123});
    const Rect block = pack(atlas, "img/game/block/block_01.png", kWidth, 1360);
    // One copy in the atlas serves all 70 quads. Block 23 is in column 3 of row 2, at (31 + 198,
    // 454 + 132) = (229, 586).
    for (int i = 0; i < kBlocks; ++i)
        addQuad(block, Vec2(31 + i % 10 * kBlockPitch, 454 + i / 10 * kBlockPitch));
    // After the last part is packed and before the upload: the blending in draw expects colours
    // already multiplied by alpha.
    codecs::premultiply(atlas.pixels);
    texture_ = makeTexture(atlas);
    // The driver compiles when it first draws.
    draw();
}

Floor::~Floor() {
    glDeleteTextures(1, &texture_);
    glDeleteProgram(program_);
}

void Floor::addQuad(const Rect& source, Vec2 origin) {
    // Two triangles that share a diagonal. Screen pixels become -1 to 1, so x = 360 of 720 gives
    // 0. The screen's y grows upwards and the atlas's rows downwards, hence 1 - corner.y.
    const Vec2 extent = source.size().extent();
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)})
        corners_.push_back({(origin + corner * extent) / Vec2(kWidth, kHeight) * 2.0f - 1.0f,
                            (source.origin() + Vec2(corner.x, 1 - corner.y) * extent) / float{kAtlasSide}});
}

void Floor::measure(int frames, Samples& times) {
    for (int frame = 0; frame < frames; ++frame)
        times.add(timeOf([this] { draw(); }));
}

// The game draws in between, so no state can be taken for granted.
void Floor::draw() const {
    glViewport(0, 0, kWidth, kHeight);
    // The scissor test would cut off the clear below as well as the quads.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glDisableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), &corners_.front().position);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), &corners_.front().texCoord);
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners_.size()));
    glFinish();
}

} // namespace bench
