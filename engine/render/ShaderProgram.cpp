/*
 * Builds a GL program from vertex and fragment source parts and sets its uniforms by name. Create
 * compiles the stages in turn, links them and hands the program to an object that deletes it on
 * destruction. The Set methods write to whichever program is in use, so Use must be called on this
 * one first.
 */
#include "engine/render/ShaderProgram.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

#include "engine/render/GLDialect.h"

namespace engine {

namespace {

// Returns 0 and fills log on failure. The prelude goes in as the first source string because GLSL
// wants #version ahead of other code.
GLuint Compile(GLenum stage, std::initializer_list<const char*> parts, std::string& log) {
    std::vector<const char*> sources{GLDialect::ShaderPrelude()};
    sources.insert(sources.end(), parts.begin(), parts.end());
    GLuint s = glCreateShader(stage);
    glShaderSource(s, static_cast<GLsizei>(sources.size()), sources.data(), nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (ok) return s;
    GLint length = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the terminating null and may be 0, so at least one byte is
    // kept; c_str() then drops the padding.
    std::string text(static_cast<size_t>(std::max(length, 1)), '\0');
    glGetShaderInfoLog(s, length, nullptr, text.data());
    log = (stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + std::string(text.c_str());
    glDeleteShader(s);
    return 0;
}

}  // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::Create(const std::string& name,
                                                     std::initializer_list<const char*> vertex,
                                                     std::initializer_list<const char*> fragment,
                                                     std::string* error) {
    std::string log;
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, log);
    // Skipped when the vertex stage failed, so log holds the first failure only.
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragment, log) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (error) *error = "shader " + name + ": " + log;
        return nullptr;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Attached shaders are only marked for deletion here and go away with the program, on the
    // failure path too.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(p, GL_INFO_LOG_LENGTH, &length);
        std::string text(static_cast<size_t>(std::max(length, 1)), '\0');
        glGetProgramInfoLog(p, length, nullptr, text.data());
        glDeleteProgram(p);
        if (error) *error = "shader " + name + ": link: " + text.c_str();
        return nullptr;
    }
    return std::unique_ptr<ShaderProgram>(new ShaderProgram(p));
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(id_);
}

void ShaderProgram::Use() const {
    glUseProgram(id_);
}

// Asks GL by name on each call; nothing is cached.
int ShaderProgram::Location(const char* uniform) const {
    return glGetUniformLocation(id_, uniform);
}

void ShaderProgram::Set(const char* uniform, int v) const {
    glUniform1i(Location(uniform), v);
}

void ShaderProgram::Set(const char* uniform, Vector2 v) const {
    glUniform2f(Location(uniform), v.x, v.y);
}

void ShaderProgram::Set(const char* uniform, Vector3 v) const {
    glUniform3f(Location(uniform), v.x, v.y, v.z);
}

// The alpha is dropped, so the uniform must be a vec3.
void ShaderProgram::Set(const char* uniform, Color c) const {
    glUniform3f(Location(uniform), c.r, c.g, c.b);
}

// GL_FALSE means the 16 floats are taken column by column.
void ShaderProgram::Set(const char* uniform, const Matrix4x4& m) const {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, m.data());
}

}  // namespace engine
