#pragma once
// A loaded resource (template, text, clip, material, ...). Remembers the path it was loaded from.
#include <string>

#include "engine/core/Object.h"

namespace engine {

class Asset : public Object {
public:
    using Object::Object;
    const std::string& resourcePath() const { return resourcePath_; }
    void setResourcePath(std::string p) { resourcePath_ = std::move(p); }

private:
    std::string resourcePath_;
};

// Text resource (JSON, XML, plain text); a leading byte-order mark is removed.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string text) : text_(std::move(text)) {}
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace engine
