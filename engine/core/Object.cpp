/*
 * Numbers objects from 1 upward and, on destruction, clears the alive flag before releasing the
 * block, which may free it.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
uint64_t g_nextId = 1;
}

Object::Object() : Object(std::string()) {}
Object::Object(std::string name) : name_(std::move(name)), life_(new LifeBlock()), id_(g_nextId++) {}
Object::~Object() {
    life_->alive = false;
    life_->Release();
}

}  // namespace engine
