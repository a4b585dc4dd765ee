#pragma once
// Where sounds are heard from. The newest enabled listener is the current one.
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
    ENGINE_COMPONENT(AudioListener)
public:
    // The current listener, or nullptr.
    static AudioListener* current() { return current_; }

    void OnEnable() override { current_ = this; }
    void OnDisable() override {
        if (current_ == this) current_ = nullptr;
    }

private:
    static inline AudioListener* current_ = nullptr;
};

}  // namespace engine
