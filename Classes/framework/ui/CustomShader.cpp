/*
 * Finds shader programs in the engine's cache by key and builds those that are not built yet. The
 * getters differ in their key and source, and cachedProgram does the rest; getNormal only looks
 * its program up and never builds it.
 */
#include "framework/ui/CustomShader.h"

#include "engine/core/Log.h"
#include "engine/render/Program.h"
#include "engine/render/ProgramCache.h"
#include "engine/storage/Files.h"

using namespace engine;

namespace {

// The source is asked for only when the program has to be built.
Program* cachedProgram(const char* key, auto fragmentSource) {
    Program* program = programs().find(key);
    if (!program) {
        program = create<Program>();
        programs().add(key, program);
    }
    // A program that is in the cache but not built is built in place, so pointers handed out
    // earlier still lead to the current one.
    if (!program->isBuilt())
        program->build(shaders::kStandardVertexSource, fragmentSource());
    return program;
}

} // namespace

Program* GetCustomShader(const char* key, const char* fragmentFile) {
    return cachedProgram(key, [fragmentFile] {
        std::string source = files().readText(fragmentFile);
        // The empty text is still returned and goes on to build; the report is what names the
        // file.
        if (source.empty())
            reportMissing(fragmentFile);
        return source;
    });
}

Program* CustomShader::getBlur() {
    return GetCustomShader("_Blur_", "shader/example_Blur.fsh");
}

Program* CustomShader::getHighLight() {
    return GetCustomShader("_HighLight_", "shader/HighLight.fsh");
}

Program* CustomShader::getSnowBar() {
    return GetCustomShader("_SnowBar_", "shader/SnowBar.fsh");
}

Program* CustomShader::getA8Color_noMVP() {
    return cachedProgram("ShaderPositionTextureA8Color_noMVP",
                         [] { return shaders::kAlphaTextureFragmentSource; });
}

Program* CustomShader::getNormal() {
    return programs().find(shaders::kStandard);
}
