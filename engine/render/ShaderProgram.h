#pragma once
// A linked GLSL 3.30 program. Sources are given without the #version line, which is prepended.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class ShaderProgram {
public:
    // Each stage's source is the concatenation of its parts. Null with *error carrying the
    // compiler's log, prefixed with the program's name.
    static std::unique_ptr<ShaderProgram> Create(const std::string& name,
                                                 std::initializer_list<const char*> vertex,
                                                 std::initializer_list<const char*> fragment,
                                                 std::string* error = nullptr);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const;
    uint32_t id() const { return id_; }
    // -1 for a uniform the compiler removed; setting it is then a no-op.
    int Location(const char* uniform) const;
    void Set(const char* uniform, int v) const;
    void Set(const char* uniform, Vector2 v) const;
    void Set(const char* uniform, Vector3 v) const;
    void Set(const char* uniform, Color rgb) const;  // as vec3
    void Set(const char* uniform, const Matrix4x4& m) const;

private:
    explicit ShaderProgram(uint32_t id) : id_(id) {}
    uint32_t id_;
};

}  // namespace engine
