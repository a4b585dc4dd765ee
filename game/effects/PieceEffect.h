#pragma once
// Throws a set of debris pieces outwards each time its object is activated, scales them from
// `_startScale` to `_endScale` over `_duration`, then switches its object off. The pieces are created on
// the first activation and reused.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

namespace Game {

class PieceEffect : public engine::Component {
    ENGINE_COMPONENT(PieceEffect)
public:
    void OnEnable() override;
    void Update() override;
    void Serialize(engine::Archive& a) override;

    const std::vector<engine::Ref<engine::GameObject>>& pieces() const { return _pieces; }

private:
    void CreatePieces();
    void Throw(engine::GameObject& piece) const;

    float _force = 10;
    int _count = 0;
    // Pieces of one effect; a template asking for more gets this many.
    static constexpr int kMaxPieces = 256;
    float _duration = 1;
    float _timer = 0;
    float _startScale = 0.2f;
    float _endScale = 0;
    std::vector<std::shared_ptr<engine::Prefab>> _piecePrefabs;
    std::vector<engine::Ref<engine::GameObject>> _pieces;
};

}  // namespace Game
