/*
 * Moves the platform towards the building's top room, keeps the crew lists, and carries out the
 * ball's release and the platform's death. Awake takes hit points and speed from the level and
 * sets the rope workers' parent; Start then places the platform and creates the first crew, which
 * depends on both. Setting _isReturn swaps the sinking speed for the return speed and leaves the
 * workers without a target room. Setting _isDie stops movement, hits and new workers. Damage runs
 * through Hit into Die, which kills the crew, scatters the wreck and schedules the level's fail.
 */
#include "game/platform/WorkPlatform.h"

#include <algorithm>
#include <limits>

#include "app/motion/PositionFollower.h"
#include "app/motion/PositionShaker.h"
#include "engine/core/Application.h"
#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene3d/Camera.h"
#include "foundation/time/TimeManager.h"
#include "game/building/Building.h"
#include "game/building/Room.h"
#include "game/building/RoomDestroyer.h"
#include "game/config/ConfigManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/WorkerTable.h"
#include "game/platform/IronBall.h"
#include "game/platform/RopeWorker.h"
#include "game/platform/Worker.h"

namespace Game {

using engine::Transform;
using engine::Vector3;

ENGINE_REGISTER_COMPONENT(WorkPlatform);

namespace {
const cfg::LevelData& Level() {
    return cfg::ConfigManager::inst().CurLevelData();
}
}  // namespace

void WorkPlatform::Serialize(engine::Archive& a) {
    a("_startDistance2Building", _startDistance2Building);
    a("platfromSize", platfromSize);
    // Awake overwrites this with the level's WorkplatformSpeed.
    a("_moveSpeed", _moveSpeed);
    a("_platformReturnSpeed", _platformReturnSpeed);
    a("_ropeWorkerParent", _ropeWorkerParent);
    a("_platformWorkerParent", _platformWorkerParent);
    a("_lstPlatfromWorkerSpawnPoint", _lstPlatfromWorkerSpawnPoint);
    a("_lstRopeWorkerPath", _lstRopeWorkerPath);
    a("_lstPlatformWorkerPath", _lstPlatformWorkerPath);
    a("_pieceParent", _pieceParent);
    a("_explosionForceRange", _explosionForceRange);
    a("_lstObject2HideOnDie", _lstObject2HideOnDie);
    a("_lstObject2ShowOnDie", _lstObject2ShowOnDie);
}

void WorkPlatform::Awake() {
    SingletonMonoBase<WorkPlatform>::Awake();
    const cfg::LevelData& level = Level();
    _curHp = level.WorkplatformHp;
    _moveSpeed = level.WorkplatformSpeed;
    // Rope workers must not ride with the platform (they descend at their own pace within its reach):
    // without a parent from the scene they get one beside it.
    if (!_ropeWorkerParent)
        _ropeWorkerParent = engine::Ref<Transform>(
            engine::GameObject::Create(ROPE_WORKER_PARENT_NAME, transform()->parent())->transform());
    RopeWorker::SetRopeParent(_ropeWorkerParent.get());
}

// The height comes first because a new rope worker is placed relative to the platform. With a
// building 30 high and the default distance of 50, the platform starts at y = 80; x and z stay as
// the scene has them.
void WorkPlatform::Start() {
    Vector3 p = transform()->position();
    const float buildingTop = Building::inst() ? Building::inst()->GetCurHeight() : 0.0f;
    transform()->setPosition(Vector3(p.x, buildingTop + _startDistance2Building, p.z));
    if (RoomDestroyer* destroyer = GetComponent<RoomDestroyer>()) {
        _roomDestroyer = engine::Ref<RoomDestroyer>(destroyer);
        destroyer->OnDestroy += foundation::Multicast<void(Room*)>(this, &WorkPlatform::OnRoomDestroyed);
    }
    for (EnumWorkerType type : Level().LstInitialWorker) GenerateWorker(type);
}

// Undoes what Start and Die registered: the timer is found by the same owner pointer that Die
// passed to TimeManager::Add, the handler by the same object and method pair.
void WorkPlatform::OnDestroy() {
    // A fail still pending belongs to this level only.
    foundation::TimeManager::Remove(static_cast<const void*>(this));
    if (_roomDestroyer)
        _roomDestroyer->OnDestroy -= foundation::Multicast<void(Room*)>(this, &WorkPlatform::OnRoomDestroyed);
    SingletonMonoBase<WorkPlatform>::OnDestroy();
}

// Kills without going through the hit points. The cause is written only while the platform lives,
// so one that was shot down earlier keeps that cause.
void WorkPlatform::OnRoomDestroyed(Room* /*room*/) {
    if (!_isDie) _deathCause = kTouchedBuilding;
    Die();
}

float WorkPlatform::BallStuckSince(const IronBall& ball) {
    const bool atRest = ball.IsReleased && ball.transform()->position() == ball.targetPos();
    if (!atRest) {
        _ballAtRestSince.reset();
        return 0.0f;
    }
    // Only the first resting frame stores the time, so that call answers 0. A ball at rest since
    // 12.0 s gives 3.5 at 15.5 s; one frame of movement starts the count again.
    if (!_ballAtRestSince) _ballAtRestSince = engine::Time::time();
    return engine::Time::time() - *_ballAtRestSince;
}

void WorkPlatform::CheckLevelCanEnd() {
    // Far longer than any level lasts (the platform sinks all the time, so every level ends).
    constexpr float kMaxLevelSeconds = 600.0f;
    // Deeper than this below the ground floor the platform can no longer meet a room.
    constexpr float kBelowBuildingMargin = 20.0f;
    // The last rooms the ball meets break within a moment of its arrival.
    constexpr float kBallAtRestSeconds = 3.0f;
    GameManager& game = GameManager::inst();
    if (_reportedEndless || game.levelEnded()) return;
    Building* building = Building::inst();
    const char* why = nullptr;
    // Rooms left standing while what should meet them has passed below the ground floor.
    const bool roomsLeft = building && building->GetTopRoom();
    // A building standing at y = 0 gives a limit of -20. Without a building roomsLeft is false, so
    // the 0 is never compared.
    const float floor = building ? building->transform()->position().y - kBelowBuildingMargin : 0.0f;
    const IronBall* ball = IronBall::inst();
    if (roomsLeft && transform()->position().y < floor)
        why = "the work platform sank below the building without meeting a room";
    else if (roomsLeft && _isReturn && ball && BallStuckSince(*ball) > kBallAtRestSeconds)
        why = "the iron ball came to rest with rooms left standing";
    else if (game.LevelSeconds() > kMaxLevelSeconds)
        why = "the level did not end within 600 s of play";
    if (!why) return;
    // Set before reporting, so that later frames do not log the same error again.
    _reportedEndless = true;
    engine::Log::Error("Scenes/", engine::SceneManager::GetActiveScene().name(), ".scene: ", why,
                       ", so it can never end (the room, platform or worker templates are damaged)");
    engine::Application::QuitOnDataError();
}

void WorkPlatform::Update() {
    if (_isDie) return;
    CheckLevelCanEnd();
    float speed;
    // Speed counts downwards: a positive value sinks the platform, and the default return speed of
    // -40 lifts it by 40 units a second.
    if (_isReturn) {
        speed = _platformReturnSpeed;
    } else {
        speed = _moveSpeed;
        Room* room = GetTargetRoom();
        // With no room to approach, the platform holds its height for this frame.
        if (!room) return;
        const float maxAttackDistance = Level().MaxAttackDistance;
        const float gap = transform()->position().y - (room->transform()->position().y + room->height);
        // The catch-up speed shrinks with the excess distance, so the platform slows as it nears
        // attack range. With a range of 10 and a move speed of 10, a gap of 30 gives 2 * 20 = 40,
        // while a gap of 14 gives only 8 and the normal 10 applies.
        if (gap > maxAttackDistance) speed = std::max(speed, 2.0f * (gap - maxAttackDistance));
    }
    Vector3 p = transform()->position();
    p.y -= speed * engine::Time::deltaTime();
    transform()->setPosition(p);
}

Room* WorkPlatform::GetTargetRoom() const {
    if (_isReturn) return nullptr;
    Building* building = Building::inst();
    return building ? building->GetTopRoom() : nullptr;
}

// The template index counts within the path list of the chosen side, so rope and platform workers
// each start at 0. The order of those lists must match the worker table. A type without a table
// entry creates nothing.
void WorkPlatform::GenerateWorker(EnumWorkerType workerType) {
    const WorkerKind* kind = WorkerKindOf(workerType);
    if (!kind) return;
    if (kind->onRope)
        GenerateRopeWorker(kind->templateIndex);
    else
        GeneratePlatformWorker(kind->templateIndex);
}

bool WorkPlatform::HasPlaceFor(EnumWorkerType workerType) const {
    const WorkerKind* kind = WorkerKindOf(workerType);
    return kind && (kind->onRope || freePlatformSpawnPointCount() > 0);
}

Worker* WorkPlatform::CreateWorker(const std::vector<std::string>& paths, int index, Transform* parent) {
    if (index < 0 || index >= static_cast<int>(paths.size())) {
        engine::Log::Error("WorkPlatform: no worker template at index ", index);
        return nullptr;
    }
    const std::string& path = paths[static_cast<size_t>(index)];
    std::shared_ptr<engine::Prefab> prefab = engine::Resources::Load<engine::Prefab>(path);
    if (!prefab) {
        engine::Log::Error("WorkPlatform: worker template \"", path, "\" not found");
        return nullptr;
    }
    engine::GameObject* g = engine::Instantiate(prefab, parent);
    Worker* worker = g->GetComponent<Worker>();
    if (!worker) {
        engine::Log::Error("WorkPlatform: worker template \"", path, "\" has no worker");
        // The instance is of no use without its component, so it goes again; worker is null here
        // and the caller gets null.
        engine::Destroy(g);
    }
    return worker;
}

void WorkPlatform::GenerateRopeWorker(int index) {
    if (_isDie) return;
    Worker* worker = CreateWorker(_lstRopeWorkerPath, index, _ropeWorkerParent.get());
    if (!worker) return;
    // Listed before it is placed, so a worker created while no room is left still belongs to the
    // crew and merely keeps its template's position.
    _lstRopeWorker.emplace_back(worker);
    // Every rope worker rides with the platform after the release.
    transform()->ReserveChildren(_lstRopeWorker.size());
    Transform* t = worker->transform();
    if (_ropeWorkerParent) t->setRotation(_ropeWorkerParent->rotation());
    Room* room = GetTargetRoom();
    if (!room) return;
    Vector3 p = GetRandomPos();
    const engine::Bounds bounds = room->GetBounds();
    const Vector3 c = bounds.center, e = bounds.extents;
    // Keeps the worker over the room even where the platform's footprint is wider: with the room's
    // centre at x = 0 and an extent of 3, a random x of 5 becomes 3.
    p.x = engine::Mathf::Clamp(p.x, c.x - e.x, c.x + e.x);
    p.z = engine::Mathf::Clamp(p.z, c.z - e.z, c.z + e.z);
    t->setPosition(Vector3(p.x, p.y - kRopeWorkerDrop, p.z));
    // Added to the rotation copied from the parent: half a turn, varied by up to 45 degrees either
    // way.
    t->Rotate(Vector3(0.0f, static_cast<float>(engine::Random::Range(135, 225)), 0.0f));
}

void WorkPlatform::GeneratePlatformWorker(int index) {
    if (_isDie || _lstPlatfromWorkerSpawnPoint.empty()) return;
    Worker* worker = CreateWorker(_lstPlatformWorkerPath, index, _platformWorkerParent.get());
    if (!worker) return;
    _lstPlatformWorker.emplace_back(worker);
    // Stands are used up in list order, one per worker. The worker is created first, so a template
    // that fails to load costs no stand.
    engine::Ref<Transform> spawn = _lstPlatfromWorkerSpawnPoint.front();
    _lstPlatfromWorkerSpawnPoint.erase(_lstPlatfromWorkerSpawnPoint.begin());
    if (spawn) worker->transform()->setPosition(spawn->position());
}

// Searches both lists, so the caller need not know the worker's kind; an unlisted worker changes
// nothing. Erasing shifts the entries, so this must not run during a loop over either list.
void WorkPlatform::RemoveWorker(Worker* worker) {
    auto same = [worker](const engine::Ref<Worker>& w) { return w.raw() == worker; };
    std::erase_if(_lstRopeWorker, same);
    std::erase_if(_lstPlatformWorker, same);
}

void WorkPlatform::ReleaseIronBall() {
    // Set first, so that whatever runs below already finds no target room.
    _isReturn = true;
    if (engine::Camera* cam = engine::Camera::main())
        if (app::PositionFollower* follower = cam->GetComponentInParent<app::PositionFollower>())
            follower->SetTarget(nullptr);
    IronBall* ball = IronBall::inst();
    if (ball)
        if (app::PositionFollower* follower = ball->GetComponent<app::PositionFollower>())
            follower->SetTarget(nullptr);
    for (auto& w : _lstRopeWorker)
        if (auto* rope = dynamic_cast<RopeWorker*>(w.get())) rope->StartReturn();
    // Last, after the ball's follower has lost its target, so that following does not compete with
    // the ball's own movement.
    if (ball) ball->StartMove();
}

void WorkPlatform::Hit(int damage, Vector3 /*pos*/) {
    if (_isDie) return;
    // Saturating: a room's contact deals the largest int, which must not wrap a low hit count.
    const int64_t hp = static_cast<int64_t>(_curHp) - damage;
    _curHp = static_cast<int32_t>(std::max<int64_t>(hp, std::numeric_limits<int32_t>::min()));
    if (_curHp > 0) return;
    // A cause already set by TouchBuilding stands; only a plain hit is recorded as shot down.
    if (_deathCause.empty()) _deathCause = kShotDown;
    Die();
}

void WorkPlatform::TouchBuilding(int damage, Vector3 pos) {
    if (_isDie) return;
    // Must be written before the hit, because Hit may call Die at once and fills in its own cause
    // when this is empty.
    _deathCause = kTouchedBuilding;
    Hit(damage, pos);
    // A contact the platform outlived (a weak one from a data table) is no cause of death.
    if (!_isDie) _deathCause.clear();
}

void WorkPlatform::Die() {
    if (_isDie) return;
    // Raised before anything else, so a further hit or room contact during the steps below returns
    // at once.
    _isDie = true;
    for (auto& w : _lstRopeWorker)
        if (w) w->Die();
    for (auto& w : _lstPlatformWorker)
        if (w) w->Die();
    for (auto& g : _lstObject2HideOnDie)
        if (g) g->SetActive(false);
    // Shown after the others are hidden, so an object in both lists ends up visible.
    for (auto& g : _lstObject2ShowOnDie)
        if (g) g->SetActive(true);
    // Follows the workers' deaths because the push is meant for the ragdolls they turn into.
    Explode();
    if (engine::Camera* cam = engine::Camera::main())
        if (app::PositionShaker* shaker = cam->GetComponentInParent<app::PositionShaker>())
            shaker->Shake(0.0f, 0.0f, true);
    // The fail comes one second later, which leaves time to see the wreck. Passing this as owner
    // lets OnDestroy cancel it.
    foundation::TimeManager::Add(
        1.0f, [] { GameManager::inst().GameFail(); }, false, this);
}

void WorkPlatform::Explode() {
    const Vector3 center = transform()->position();
    if (_pieceParent) {
        for (Transform* piece : _pieceParent->children()) {
            engine::Rigidbody* body = piece->GetComponent<engine::Rigidbody>();
            if (!body) body = piece->gameObject()->AddComponent<engine::Rigidbody>();
            // The wreck only shows the loss, which is already decided.
            body->setCosmetic(true);
            // A kinematic body ignores forces, so the piece must be freed before the push below.
            body->setIsKinematic(false);
            body->setUseGravity(true);
            body->setConstraints(engine::RigidbodyConstraints::None);
            // Drawn anew for each piece. The push grows with distance from the centre: a piece 2
            // units away with a factor of 1.5 gets a velocity change of 3, directed outwards.
            const float factor = engine::Random::Range(_explosionForceRange.x, _explosionForceRange.y);
            body->AddForceAtPosition((body->position() - center) * factor, center,
                                     engine::ForceMode::VelocityChange);
        }
    }
    for (auto& w : _lstRopeWorker)
        if (w) PushBodiesBelow(w->gameObject(), center);
    for (auto& w : _lstPlatformWorker)
        if (w) PushBodiesBelow(w->gameObject(), center);
}

// Gives the same outward push as the wreck's pieces get, but leaves the bodies' kinematic, gravity
// and constraint settings alone.
void WorkPlatform::PushBodiesBelow(engine::GameObject* root, Vector3 center) {
    for (engine::Rigidbody* body : root->GetComponentsInChildren<engine::Rigidbody>()) {
        const float factor = engine::Random::Range(_explosionForceRange.x, _explosionForceRange.y);
        body->AddForceAtPosition((body->position() - center) * factor, center,
                                 engine::ForceMode::VelocityChange);
    }
}

// Works on x and z only and keeps the height of origin. An offset of (1, 0) in x and z turned by
// 90 degrees becomes (0, -1); an angle of -45 is taken as 315.
Vector3 WorkPlatform::RotateV3(Vector3 origin, Vector3 center, float angle) {
    if (angle < 0) angle += 360.0f;
    const float theta = angle * 0.017453292f;
    const float c = std::cos(theta), s = std::sin(theta);
    const Vector3 d = origin - center;
    return Vector3(center.x + d.x * c + d.z * s, origin.y, center.z + d.z * c - d.x * s);
}

// Clamps along the world axes and knows nothing of the 45-degree turn, so callers must do the
// turning themselves. The height passes through unchanged.
Vector3 WorkPlatform::ClampPosInPlatform(Vector3 pos) const {
    const Vector3 p = transform()->position();
    pos.x = engine::Mathf::Clamp(pos.x, p.x - platfromSize.x, p.x + platfromSize.x);
    pos.z = engine::Mathf::Clamp(pos.z, p.z - platfromSize.z, p.z + platfromSize.z);
    return pos;
}

Vector3 WorkPlatform::GetRandomPos() const {
    const Vector3 p = transform()->position();
    const float dx = engine::Random::Range(-platfromSize.x, platfromSize.x);
    const float dz = engine::Random::Range(-platfromSize.z, platfromSize.z);
    // The point is drawn in the unturned rectangle and turned afterwards. With half-extents of 4,
    // the corner offset (4, 4) lands at about (5.66, 0).
    return RotateV3(ClampPosInPlatform(p + Vector3(dx, 0.0f, dz)), p, 45.0f);
}

Vector3 WorkPlatform::GetRopeConnectPos(Vector3 workerPos) const {
    const Vector3 p = transform()->position();
    // Turns the worker into the footprint's axes, clamps, and turns back. With half-extents of 4,
    // a worker offset by (10, 0) becomes (7.07, 7.07), is clamped to (4, 4) and returns as (5.66,
    // 0), a corner. A worker under the footprint keeps its own x and z, so its connection point is
    // straight above it.
    Vector3 r = RotateV3(ClampPosInPlatform(RotateV3(workerPos, p, -45.0f)), p, 45.0f);
    r.y = p.y;
    return r;
}

}  // namespace Game
