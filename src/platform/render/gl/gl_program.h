#pragma once
// A linked GL shader program. Shader sources are written once for both desktop GL 3.3 core and
// OpenGL ES 3.0: the version line and precision defaults are put in front of them here.
#include <epoxy/gl.h>
#include <string>
#include <unordered_map>

namespace nf {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; on failure returns false with the GL log in `error`.
    bool build(const char* label, const char* vertexSource, const char* fragmentSource,
               std::string& error);

    void use() const { glUseProgram(program_); }
    // The location of a uniform (-1 if the program has none of that name), looked up once.
    GLint uniform(const char* name);

private:
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> uniforms_;
};

// A program built the first time a pass draws with it: a software GL keeps a good deal of memory
// for every program linked, and a frame may never need this one (shadows, effects).
class GlOnDemandProgram {
public:
    // The sources live as long as it does (string literals).
    GlOnDemandProgram(const char* label, const char* vertexSource, const char* fragmentSource)
        : label_(label), vertex_(vertexSource), fragment_(fragmentSource) {}

    // The program in use, built now if it is the first time; null (the GL's message logged
    // once) when it does not build, and the pass is left out.
    GlProgram* use();

private:
    const char* label_;
    const char* vertex_;
    const char* fragment_;
    GlProgram program_;
    bool tried_ = false, built_ = false;
};

} // namespace nf
