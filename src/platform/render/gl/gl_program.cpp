/*
 * Turns a pair of GLSL source strings into a linked GL program and keeps the uniform locations
 * asked of it. A build puts the version line and precision defaults before both sources, compiles
 * the vertex stage, then the fragment stage, and links the two; the step that fails leaves the
 * GL's log in the caller's error string. The on-demand form puts that work off until a pass first
 * asks for its program, and remembers how it went. All of it needs a current GL context.
 */
#include "platform/render/gl/gl_program.h"

#include "platform/core/log.h"
#include "platform/render/gl/gl_context_loss.h"

#include <vector>

namespace nf {
namespace {

std::string header() {
    // Precision statements are accepted (and ignored) by desktop GLSL and required by ES.
    const char* precision = "precision highp float;\nprecision highp int;\n"
                            "precision highp sampler2D;\nprecision highp sampler2DShadow;\n";
    return std::string(epoxy_is_desktop_gl() ? "#version 330 core\n" : "#version 300 es\n") +
           precision;
}

std::string shaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The length counts the closing null and is 0 when there is no log; one zeroed char at least
    // makes text.data() a valid empty string.
    std::vector<char> text(static_cast<size_t>(std::max(length, 1)));
    glGetShaderInfoLog(shader, length, nullptr, text.data());
    return text.data();
}

GLuint compile(GLenum kind, const char* source, std::string& error) {
    // Kept in a named string because `text` points into it until glShaderSource has copied it.
    const std::string full = header() + source;
    const char* text = full.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE)
        return shader;
    error =
        (kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + shaderLog(shader);
    glDeleteShader(shader);
    return 0;
}

} // namespace

GlProgram::~GlProgram() {
    if (program_ && !glObjectsLost())
        glDeleteProgram(program_);
}

bool GlProgram::build(const char* label, const char* vertexSource, const char* fragmentSource,
                      std::string& error) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource, error);
    // Skipped after a failed vertex stage, so `error` keeps the vertex log.
    const GLuint fragment = vertex ? compile(GL_FRAGMENT_SHADER, fragmentSource, error) : 0;
    if (!fragment) {
        if (vertex)
            glDeleteShader(vertex);
        error = std::string(label) + " " + error;
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion here; they go when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE)
        return true;
    GLint length = 0;
    glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<size_t>(std::max(length, 1)));
    glGetProgramInfoLog(program_, length, nullptr, text.data());
    error = std::string(label) + " link: " + text.data();
    return false;
}

GLint GlProgram::uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it == uniforms_.end())
        it = uniforms_.emplace(name, glGetUniformLocation(program_, name)).first;
    return it->second;
}

GlProgram* GlOnDemandProgram::use() {
    if (!tried_) {
        // Set before the build, so a failed one is not tried and logged again each frame.
        tried_ = true;
        std::string error;
        built_ = program_.build(label_, vertex_, fragment_, error);
        if (!built_)
            logError("The GL renderer cannot draw this pass: " + error);
    }
    if (!built_)
        return nullptr;
    program_.use();
    return &program_;
}

} // namespace nf
