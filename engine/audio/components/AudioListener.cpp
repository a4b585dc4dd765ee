/*
 * Registers the listener component, whose behaviour sits entirely in its header.
 */
#include "engine/audio/components/AudioListener.h"

#include "engine/core/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(AudioListener);

}  // namespace engine
