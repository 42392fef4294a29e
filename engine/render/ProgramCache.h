// Shader programs by key, kept for the whole run. It starts with the engine's own.
#pragma once

#include "engine/core/Object.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

class Program;

namespace shaders {

// Texture times vertex colour: the program of ordinary sprites, under both of its keys.
inline constexpr std::string_view kStandard = "ShaderPositionTextureColor_noMVP";
inline constexpr std::string_view kTextureColor = "ShaderPositionTextureColor";
inline constexpr std::string_view kGray = "ShaderGray";
// These two discard what is not more opaque than the uniform "u_alphaThreshold"; the second is for shapes.
inline constexpr std::string_view kTextureAlphaTest = "ShaderPositionTextureColorAlphaTest_NoMV";
inline constexpr std::string_view kColorAlphaTest = "PositionColorAlphaTest";
// Cheaper than the standard program where there is no texture, or no tint.
inline constexpr std::string_view kColorOnly = "ShaderColorOnly";
inline constexpr std::string_view kTextureOnly = "ShaderTextureOnly";

extern const char* const kStandardVertexSource;
// The vertex colour, covered by the texture's alpha.
extern const char* const kAlphaTextureFragmentSource;

} // namespace shaders

class ProgramCache {
public:
    ProgramCache();

    Program* find(std::string_view key) const;
    void add(std::string_view key, Program* program);

private:
    std::map<std::string, Ref<Program>, std::less<>> programs_;
};

ProgramCache& programs();

} // namespace engine
