/*
 * Puts together the engine's own shader programs and keeps them by key. The constructor wraps each
 * body of the table in shared declarations and pairs it with the standard vertex shader. Nothing
 * is compiled until a program is first used, so the cache can be made before there is a GL
 * context.
 */
#include "engine/render/ProgramCache.h"

#include "engine/core/Instance.h"
#include "engine/render/Program.h"

namespace engine {

// Only the projection is applied, so positions must arrive already transformed, as
// Renderer::submit() leaves them.
const char* const shaders::kStandardVertexSource = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main() {
    gl_Position = u_projection * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

// All four channels are scaled by the one alpha, which keeps a premultiplied colour premultiplied.
const char* const shaders::kAlphaTextureFragmentSource = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;

void main() {
    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord).a;
}
)";

namespace {

// A sampler starts at 0, which means GL_TEXTURE0, the unit that Renderer::resetState() makes
// active.
constexpr const char* kFragmentInputs = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
)";

struct BuiltIn {
    std::string_view key;
    const char* body;
};

// The grey weights add up to 1, so white stays white. The alpha tests also discard equality: at a
// threshold of 0.5, an alpha of 0.5 goes.
constexpr BuiltIn kBuiltIns[] = {
    {shaders::kStandard, "gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);"},
    {shaders::kColorOnly, "gl_FragColor = v_fragmentColor;"},
    {shaders::kTextureOnly, "gl_FragColor = texture2D(u_texture, v_texCoord);"},
    {shaders::kGray, R"(
        vec4 color = v_fragmentColor * texture2D(u_texture, v_texCoord);
        gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);)"},
    {shaders::kTextureAlphaTest, R"(
        vec4 texel = texture2D(u_texture, v_texCoord);
        if (texel.a <= u_alphaThreshold)
            discard;
        gl_FragColor = v_fragmentColor * texel;)"},
    {shaders::kColorAlphaTest, R"(
        if (v_fragmentColor.a <= u_alphaThreshold)
            discard;
        gl_FragColor = v_fragmentColor;)"},
};

} // namespace

ProgramCache::ProgramCache() {
    for (const auto& [key, body] : kBuiltIns)
        add(key, makeRef<Program>(shaders::kStandardVertexSource,
                                  std::string(kFragmentInputs) + "void main() {" + body + "}"));
    // Both keys share one Program object, so comparing with the pointer under kStandard recognises
    // either. The loop must have added that one first.
    add(shaders::kTextureColor, find(shaders::kStandard));
}

Program* ProgramCache::find(std::string_view key) const {
    const auto found = programs_.find(key);
    return found == programs_.end() ? nullptr : found->second.get();
}

void ProgramCache::add(std::string_view key, Program* program) {
    programs_.insert_or_assign(std::string(key), Ref(program));
}

ProgramCache& programs() {
    return *instance<ProgramCache>();
}

} // namespace engine
