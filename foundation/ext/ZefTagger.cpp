/*
 * Serialize exchanges zefTag with the archive under that same key, and Awake applies whatever it
 * holds by then.
 */
#include "foundation/ext/ZefTagger.h"

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace foundation {

ENGINE_REGISTER_COMPONENT(ZefTagger);

void ZefTagger::Awake() {
    gameObject()->setTag(zefTag);
}

void ZefTagger::Serialize(engine::Archive& a) {
    a("zefTag", zefTag);
}

}  // namespace foundation
