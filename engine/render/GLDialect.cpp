/*
 * Both strings follow the API set at the time of the call; ES fragment shaders have no default
 * float precision.
 */
#include "engine/render/GLDialect.h"

namespace engine {

const char* GLDialect::ShaderPrelude() {
    if (isES())
        return "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision mediump "
               "sampler2D;\n";
    return "#version 330 core\n";
}

const char* GLDialect::Name() {
    return isES() ? "OpenGL ES 3.0" : "OpenGL 3.3 core";
}

}  // namespace engine
