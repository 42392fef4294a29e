// The game's own shader programs. Each is built on its first request and again after a lost context, always
// as the same object, which the engine's program cache owns. One that cannot be built draws like the standard
// one.
#pragma once

namespace engine {
class Program;
}

// The program under `key`, made of the standard vertex source and a fragment file.
engine::Program* GetCustomShader(const char* key, const char* fragmentFile);

class CustomShader {
public:
    // Takes the uniforms "resolution" (the texture's size in pixels), "blurRadius" and "sampleNum".
    static engine::Program* getBlur();
    static engine::Program* getHighLight();
    static engine::Program* getSnowBar();
    // Draws an alpha-only texture in the node's colour.
    static engine::Program* getA8Color_noMVP();
    static engine::Program* getNormal();
};
