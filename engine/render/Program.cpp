/*
 * Compiles and links GL programs from kept sources, and does so again under a new context. use()
 * and uniformLocation() both go through ensureBuilt(), which tries at most once for each context
 * number unless build() brings new sources. Uniforms can be set only after use() has made the
 * program current.
 */
#include "engine/render/Program.h"

#include "engine/core/Log.h"
#include "engine/render/GlContext.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>

namespace engine {

namespace {

// Medium precision cannot address the pixels of a large sheet.
constexpr const char* kDefaultPrecision = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
)";

// The two GL log readers share one signature, so either can be passed. A log over 511 characters
// is cut short, and line breaks become spaces to keep it on one line.
void logFailure(GLuint name, decltype(glGetShaderInfoLog)* readLog) {
    std::array<char, 512> reason{};
    readLog(name, reason.size(), nullptr, reason.data());
    std::ranges::replace(reason, '\n', ' ');
    logError("a shader program cannot be built: %s", reason.data());
}

bool attachShader(GLuint program, GLenum kind, const std::string& source) {
    // GLSL wants #version ahead of any other code, so a source that has one gets no preamble.
    // Vertex shaders have a default float precision already.
    const bool takesPreamble = kind == GL_FRAGMENT_SHADER && source.find("#version") == source.npos;
    const char* parts[] = {takesPreamble ? kDefaultPrecision : "", source.c_str()};
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled)
        glAttachShader(program, shader);
    else
        logFailure(shader, glGetShaderInfoLog);
    // An attached shader is only marked here, and lives on until the program lets go of it.
    glDeleteShader(shader);
    return compiled;
}

bool link(GLuint program) {
    // Locations take effect only at linking, so they are bound first. Fixed ones let every program
    // share the same vertex arrays.
    glBindAttribLocation(program, Program::kPosition, "a_position");
    glBindAttribLocation(program, Program::kColor, "a_color");
    glBindAttribLocation(program, Program::kTexCoord, "a_texCoord");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        logFailure(program, glGetProgramInfoLog);
    return linked;
}

} // namespace

Program::Program() = default;

Program::Program(std::string vertexSource, std::string fragmentSource)
    : vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource)) {}

Program::~Program() {
    discard();
}

void Program::discard() {
    if (isBuilt())
        glDeleteProgram(name_);
    // No context has number 0, so the next ensureBuilt() tries again.
    name_ = context_ = 0;
}

bool Program::build(std::string vertexSource, std::string fragmentSource) {
    discard();
    vertexSource_ = std::move(vertexSource);
    fragmentSource_ = std::move(fragmentSource);
    return ensureBuilt();
}

bool Program::isBuilt() const {
    return name_ != 0 && context_ == contextNumber();
}

bool Program::ensureBuilt() const {
    if (context_ == contextNumber() || vertexSource_.empty())
        return isBuilt();
    // Noted before the attempt, so that a failure is not compiled again at every use: name_ stays
    // 0 and later calls return false at once.
    context_ = contextNumber();
    // A newly linked program has its uniforms at zero, so the next use() must send the projection
    // again.
    projected_ = {};
    name_ = glCreateProgram();
    if (attachShader(name_, GL_VERTEX_SHADER, vertexSource_) &&
        attachShader(name_, GL_FRAGMENT_SHADER, fragmentSource_) && link(name_))
        return true;
    glDeleteProgram(std::exchange(name_, 0));
    return false;
}

int Program::uniformLocation(const char* name) const {
    return ensureBuilt() ? glGetUniformLocation(name_, name) : -1;
}

bool Program::use(Size points) {
    if (!ensureBuilt())
        return false;
    glUseProgram(name_);
    // A program keeps its uniforms, so the matrix is sent only when the size changes. Each inner
    // group is a column, the last being the shift: at 800 points wide, x 0 gives -1 and x 800
    // gives 2 - 1 = 1.
    if (std::exchange(projected_, points) != points) {
        const GLfloat projection[4][4] = {
            {2 / points.width, 0, 0, 0}, {0, 2 / points.height, 0, 0}, {0, 0, 1, 0}, {-1, -1, 0, 1}};
        glUniformMatrix4fv(uniformLocation("u_projection"), 1, GL_FALSE, projection[0]);
    }
    return true;
}

void Program::setUniforms(const Uniforms& uniforms) const {
    for (const auto& [name, values] : uniforms) {
        // GL ignores a location of -1, so a name that the program lacks does no harm.
        const int location = uniformLocation(name.c_str());
        switch (values.size()) {
        case 1: glUniform1fv(location, 1, values.data()); break;
        case 2: glUniform2fv(location, 1, values.data()); break;
        case 3: glUniform3fv(location, 1, values.data()); break;
        case 4: glUniform4fv(location, 1, values.data()); break;
        default: break;
        }
    }
}

} // namespace engine
