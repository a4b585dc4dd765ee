#pragma once
// Which OpenGL the process renders with: desktop 3.3 core, or OpenGL ES 3.0 (what phones and WebGL 2
// offer). Chosen once at start-up, before the first context; contexts ask for it and shaders are
// written once for both, behind the prelude of the chosen dialect.
namespace engine {

enum class GLApi { Desktop, ES };

class GLDialect {
public:
    static void Set(GLApi api) { api_ = api; }
    static bool isES() { return api_ == GLApi::ES; }
    // The first lines of every shader: the version and, on ES, default precisions.
    static const char* ShaderPrelude();
    // "OpenGL 3.3 core" or "OpenGL ES 3.0", for messages.
    static const char* Name();

private:
    static inline GLApi api_ = GLApi::Desktop;
};

}  // namespace engine
