/*
 * Takes damage down to the subclass's Die(), and stores the settings that Awake() and subclasses
 * start from.
 */
#include "game/characters/Human.h"

#include "engine/core/Archive.h"
#include "engine/core/GameObject.h"
#include "engine/core/SaturatingInt.h"

namespace Game {

// Nothing here checks IsDie(), so each further hit at zero or below calls Die() again, and
// overrides must tolerate that.
void Human::Hit(int damage, engine::Vector3 /*pos*/) {
    _curHp = engine::SaturatingInt::Sub(_curHp, damage);
    if (_curHp <= 0) Die();
}

void Human::SwapObjectsOnDie() {
    for (auto& g : _lstObject2HideOnDie)
        if (g) g->SetActive(false);
    for (auto& g : _lstObject2ShowOnDie)
        if (g) g->SetActive(true);
}

void Human::Serialize(engine::Archive& a) {
    a("_maxHp", _maxHp);
    a("_lstObject2HideOnDie", _lstObject2HideOnDie);
    a("_lstObject2ShowOnDie", _lstObject2ShowOnDie);
    a("_attackCooldown", _attackCooldown);
    a("_attackDamage", _attackDamage);
    a("_attackEffect", _attackEffect);
    a("_attackEffectPos", _attackEffectPos);
}

}  // namespace Game
