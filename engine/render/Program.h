// A shader program. It keeps its sources, and builds itself again when first used after a lost context.
// Vertex sources take a_position, a_color and a_texCoord, and u_projection; fragment sources get
// v_fragmentColor, v_texCoord and u_texture, and write premultiplied colour.
#pragma once

#include "engine/core/Object.h"
#include "engine/render/Vertex.h"

#include <string>

namespace engine {

class Program : public Object {
public:
    enum Attribute : unsigned { kPosition, kColor, kTexCoord };

    Program();
    // Built when it is first used.
    Program(std::string vertexSource, std::string fragmentSource);
    ~Program() override;

    // Compiles and links, in place of what it was. A failure is logged, and the program then draws like the
    // standard one.
    bool build(std::string vertexSource, std::string fragmentSource);
    // False until it is built, and from a lost context until it is built again.
    bool isBuilt() const;

    // -1 for a uniform that the program lacks.
    int uniformLocation(const char* name) const;

    // Makes it the current program, for a viewport that shows `points`. False when it cannot be built.
    bool use(Size points);
    // Of the current program.
    void setUniforms(const Uniforms& uniforms) const;

private:
    bool ensureBuilt() const;
    void discard();

    std::string vertexSource_;
    std::string fragmentSource_;
    mutable unsigned name_ = 0;
    // The context in which building was last tried.
    mutable unsigned context_ = 0;
    mutable Size projected_;
};

} // namespace engine
