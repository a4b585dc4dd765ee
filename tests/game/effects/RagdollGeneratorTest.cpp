/*
 * Checks how a character is turned into a ragdoll from a template and how that ragdoll then moves.
 * GenerateRagdoll copies body, collider and joint onto the character's bones by name, logging
 * faults in the template. The ragdoll starts in flight, with the other bones welded to the pelvis;
 * a contact makes it limp on its joints, and from there it can sleep, fly again or be suspended
 * out of view. The tests on motion switch gravity on themselves and step frames of a 60th of a
 * second until the state changes.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/motion/TransformExtension.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene3d/Camera.h"
#include "game/effects/EffectsWorld.h"
#include "game/effects/RagdollGenerator.h"

using engine::Vector3;
using Game::RagdollGenerator;

namespace {

class RagdollGeneratorTest : public gametest::EffectsWorld {
protected:
    // Generates right after the spawn with no frame between, so callers see the ragdoll as it was
    // built, already flying.
    engine::GameObject* Ragdoll(const std::string& character) {
        engine::GameObject* g = Spawn("Prefabs/Characters/" + character);
        g->GetComponent<RagdollGenerator>()->GenerateRagdoll();
        return g;
    }
    // A wide floor with its top 0.5 above `y`, on the one layer the template's bodies and colliders
    // all take.
    static engine::GameObject* Floor(float y) {
        engine::GameObject* floor = engine::GameObject::Create("floor");
        floor->transform()->setPosition({0, y, 0});
        // The box is 1 high and centred on the object, which puts the top half a unit up:
        // Floor(-3) has its surface at -2.5.
        floor->AddComponent<engine::BoxCollider>()->setSize({40, 1, 40});
        floor->setLayer(2);
        return floor;
    }
    // Searches the whole hierarchy below the root and gives null for an absent bone, which the
    // test of the legless character relies on.
    static engine::GameObject* Bone(engine::GameObject* root, const std::string& name) {
        engine::Transform* t = app::TransformExtension::FindChildRecursive(root->transform(), name);
        return t ? t->gameObject() : nullptr;
    }
};

}  // namespace

TEST_F(RagdollGeneratorTest, EveryBoneGetsTheTemplatesBodyColliderAndJoint) {
    // Collects log lines from here on, so it has to stand before the ragdoll is generated.
    gametest::LogLines errors;
    engine::GameObject* g = Ragdoll("Full");
    EXPECT_TRUE(errors.lines.empty());
    for (const std::string& name : RagdollGenerator::BoneNames()) {
        engine::GameObject* bone = Bone(g, name);
        ASSERT_TRUE(bone) << name;
        // Counted rather than just found, so that a second body or collider on the same bone would
        // show.
        EXPECT_EQ(bone->GetComponents<engine::Rigidbody>().size(), 1u) << name;
        EXPECT_EQ(bone->GetComponents<engine::Collider>().size(), 1u) << name;
    }

    auto* body = Bone(g, "Bip001 Spine1")->GetComponent<engine::Rigidbody>();
    // The bone is welded at this point and still reports its own mass; only the pelvis carries the
    // sum during the flight.
    EXPECT_FLOAT_EQ(body->mass(), 2.0f);  // the template's masses differ per bone
    EXPECT_FLOAT_EQ(body->drag(), 0.25f);
    EXPECT_FLOAT_EQ(body->angularDrag(), 0.75f);
    EXPECT_FALSE(body->useGravity());
    EXPECT_EQ(body->interpolation(), engine::RigidbodyInterpolation::Interpolate);
    EXPECT_EQ(body->collisionDetectionMode(), engine::CollisionDetectionMode::Continuous);
    EXPECT_EQ(body->constraints(), engine::RigidbodyConstraints::FreezeRotationX);
    EXPECT_FALSE(body->automaticCenterOfMass());
    EXPECT_FALSE(body->automaticInertiaTensor());
    // Layer masks, one bit per layer: 4 is layer 2 and 8 is layer 3.
    EXPECT_EQ(body->includeLayers(), 4);
    EXPECT_EQ(body->excludeLayers(), 8);

    auto* box = Bone(g, "Bip001 Spine1")->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->center(), Vector3(0, 0.4f, 0));
    EXPECT_EQ(box->size(), Vector3(1.1f, 0.9f, 0.6f));
    EXPECT_TRUE(box->isTrigger());
    EXPECT_EQ(box->layerOverridePriority(), 2);
    auto* sphere = Bone(g, "Bip001 Head")->GetComponent<engine::SphereCollider>();
    ASSERT_TRUE(sphere);
    EXPECT_FLOAT_EQ(sphere->radius(), 0.55f);
    EXPECT_TRUE(sphere->providesContacts());
    EXPECT_EQ(sphere->includeLayers(), 2);
    EXPECT_EQ(sphere->excludeLayers(), 1);
    auto* capsule = Bone(g, "Bip001 L Calf")->GetComponent<engine::CapsuleCollider>();
    ASSERT_TRUE(capsule);
    EXPECT_EQ(capsule->center(), Vector3(0, -0.3f, 0));
    EXPECT_FLOAT_EQ(capsule->radius(), 0.2f);
    EXPECT_FLOAT_EQ(capsule->height(), 0.8f);
    EXPECT_EQ(capsule->direction(), 2);

    auto* joint = Bone(g, "Bip001 L Calf")->GetComponent<engine::CharacterJoint>();
    ASSERT_TRUE(joint);
    // The partner must be the thigh of this character, not that of the template the joint was
    // copied from.
    EXPECT_EQ(joint->connectedBody(), Bone(g, "Bip001 L Thigh")->GetComponent<engine::Rigidbody>());
    EXPECT_EQ(joint->anchor(), Vector3(0, 0.1f, 0));
    EXPECT_FALSE(joint->autoConfigureConnectedAnchor());
    EXPECT_EQ(joint->connectedAnchor(), Vector3(0.1f, 0.2f, 0.3f));
    // The limits differ from one another, so two of them swapped in copying would fail here.
    EXPECT_FLOAT_EQ(joint->lowTwistLimit().limit, -25.0f);
    EXPECT_FLOAT_EQ(joint->highTwistLimit().limit, 33.0f);
    EXPECT_FLOAT_EQ(joint->swing1Limit().limit, 21.0f);
    EXPECT_FLOAT_EQ(joint->swing2Limit().limit, 22.0f);
    EXPECT_FLOAT_EQ(joint->twistLimitSpring().spring, 5.0f);
    EXPECT_FLOAT_EQ(joint->swingLimitSpring().damper, 2.0f);
    EXPECT_TRUE(joint->enableProjection());
    EXPECT_FLOAT_EQ(joint->projectionDistance(), 0.3f);
    EXPECT_FLOAT_EQ(joint->projectionAngle(), 40.0f);
    EXPECT_FLOAT_EQ(joint->breakForce(), 5000.0f);
    EXPECT_FLOAT_EQ(joint->breakTorque(), 6000.0f);
    EXPECT_TRUE(joint->enableCollision());
    EXPECT_FALSE(joint->enablePreprocessing());
    EXPECT_FLOAT_EQ(joint->massScale(), 1.5f);
    EXPECT_FLOAT_EQ(joint->connectedMassScale(), 0.5f);

    // The root of the chain has no joint; a name outside the eleven is left alone.
    EXPECT_FALSE(Bone(g, "Bip001 Pelvis")->GetComponent<engine::CharacterJoint>());
    EXPECT_TRUE(Bone(g, "Bip001 Extra")->components().size() == 1);  // its transform only
}

TEST_F(RagdollGeneratorTest, MissingBonesOfTheCharacterAreSkippedSilently) {
    gametest::LogLines errors;
    engine::GameObject* g = Ragdoll("Legless");
    EXPECT_TRUE(errors.lines.empty());
    // The bones that do exist are still fitted out, so one missing bone does not stop the rest.
    EXPECT_TRUE(Bone(g, "Bip001 Spine1")->GetComponent<engine::Rigidbody>());
    EXPECT_FALSE(Bone(g, "Bip001 L Calf"));
}

TEST_F(RagdollGeneratorTest, TemplateFaultsAreLoggedAndTheAffectedBoneSkipped) {
    gametest::LogLines errors;
    engine::GameObject* g = Ragdoll("Faulty");
    // The flags follow the order of the work on a bone: body, then collider, then joint. A missing
    // collider ends the work after the body, so R Calf keeps a body but gets no joint, while a
    // missing body leaves L Calf with nothing at all.
    const struct {
        const char* bone;
        const char* line;
        bool body, collider, joint;
    } cases[] = {
        {"Bip001 Head", "Bip001 Head not found", false, false, false},
        {"Bip001 L Calf", "Bip001 L Calf is without rigidbody", false, false, false},
        {"Bip001 R Calf", "Bip001 R Calf is without collider", true, false, false},
        // An unsupported collider adds none; the joint still follows.
        {"Bip001 L Forearm", "MeshCollider collider is not supported", true, false, true},
        // The joint's partner is missing from the character: the joint is left out.
        {"Bip001 R Forearm", "Bip001 R Clavicle not found", true, true, false},
    };
    // Each line names the ragdoll template and the character template it serves.
    const std::string place = "Prefabs/Ragdoll/FaultyRagdoll (the ragdoll of Prefabs/Characters/Faulty): ";
    for (const auto& c : cases) {
        // The full line is looked for, prefix included, so that a message without its place would
        // fail.
        EXPECT_TRUE(errors.Has(place + c.line)) << c.line;
        engine::GameObject* bone = Bone(g, c.bone);
        EXPECT_EQ(bone->GetComponent<engine::Rigidbody>() != nullptr, c.body) << c.bone;
        EXPECT_EQ(bone->GetComponent<engine::Collider>() != nullptr, c.collider) << c.bone;
        EXPECT_EQ(bone->GetComponent<engine::CharacterJoint>() != nullptr, c.joint) << c.bone;
    }
    // One line per case and no more: a fault is neither reported twice nor followed by errors that
    // stem from it.
    EXPECT_EQ(errors.lines.size(), std::size(cases));
    // The rest of the body is complete.
    EXPECT_TRUE(Bone(g, "Bip001 Spine1")->GetComponent<engine::CharacterJoint>());
}

TEST_F(RagdollGeneratorTest, OneHiddenTemplateInstanceServesEveryCharacterAndOutlivesTheScene) {
    engine::GameObject* a = Ragdoll("Full");
    auto prefab = engine::Resources::Load<engine::Prefab>("Prefabs/Ragdoll/TestRagdoll");
    // Held by a Ref, so that the checks after the level change can tell a living instance from a
    // destroyed one.
    engine::Ref<engine::GameObject> instance(RagdollGenerator::TemplateInstance(prefab));
    ASSERT_TRUE(instance);
    EXPECT_FALSE(instance->activeInHierarchy());
    Ragdoll("Legless");
    // Generating for another character leaves this template's instance the same object.
    EXPECT_EQ(RagdollGenerator::TemplateInstance(prefab), instance.get());
    (void)a;
    // Changing the level and stepping a frame gives scene objects time to go; the instance must
    // still be there, and must still be the one handed out.
    UseLevel("Game");
    Frame();
    EXPECT_TRUE(instance);
    EXPECT_EQ(RagdollGenerator::TemplateInstance(prefab), instance.get());
}

TEST_F(RagdollGeneratorTest, TheRagdollFallsAsOneBody) {
    engine::GameObject* g = Ragdoll("Full");
    // The template's bodies come without gravity; unless it is switched on here, nothing would
    // fall.
    for (auto* body : g->GetComponentsInChildren<engine::Rigidbody>()) body->setUseGravity(true);
    engine::Transform* pelvis = Bone(g, "Bip001 Pelvis")->transform();
    engine::Transform* calf = Bone(g, "Bip001 L Calf")->transform();
    // Taken before the fall as the reference for whether pelvis and calf stay together.
    const float apart = Vector3::Distance(pelvis->position(), calf->position());
    Run(0.5f);
    // The pelvis starts at a height of 1.6. Half a second of free fall at 9.81 would be about 1.2,
    // so half a unit leaves room for drag.
    EXPECT_LT(pelvis->position().y, 1.6f - 0.5f);                                        // falling
    EXPECT_NEAR(Vector3::Distance(pelvis->position(), calf->position()), apart, 0.35f);  // held by the joints
}

TEST_F(RagdollGeneratorTest, ItFliesAsOneBodyAndGoesLimpOnItsJointsAtTheFirstContact) {
    Floor(-3.0f);
    engine::GameObject* g = Ragdoll("Full");
    auto* ragdoll = g->GetComponent<RagdollGenerator>();
    auto* pelvis = Bone(g, RagdollGenerator::PELVIS)->GetComponent<engine::Rigidbody>();
    // The pelvis carries the template's masses of all eleven bones (1 to 11), the others are welded.
    EXPECT_TRUE(ragdoll->isFlying());
    // 1 + 2 + ... + 11 = 66. Spreading the mass back to the bones at the contact leaves the pelvis
    // with its own 1.
    EXPECT_FLOAT_EQ(pelvis->mass(), 66.0f);
    for (const std::string& name : RagdollGenerator::BoneNames()) {
        auto* body = Bone(g, name)->GetComponent<engine::Rigidbody>();
        EXPECT_EQ(body->welded(), body != pelvis) << name;
        body->setUseGravity(true);
    }
    Vector3 flight;
    for (int frame = 0; frame < 180 && ragdoll->isFlying(); ++frame) {
        // Stored before the frame that may bring the contact, so after the loop it holds the last
        // velocity of the free flight rather than one already changed by the landing.
        flight = pelvis->velocity();
        Frame();
    }
    // The loop also ends after 180 frames, so this tells a landing from a timeout.
    ASSERT_FALSE(ragdoll->isFlying());
    EXPECT_FLOAT_EQ(pelvis->mass(), 1.0f);
    // A fall of 2.3 at 9.81 ends at about 6.7 per second, well past the bound of 5.
    EXPECT_LT(flight.y, -5.0f);  // about 2.3 m of fall
    for (const std::string& name : RagdollGenerator::BoneNames()) {
        auto* body = Bone(g, name)->GetComponent<engine::Rigidbody>();
        EXPECT_FALSE(body->welded()) << name;
        // Each bone goes on as the flying body moved before the contact (not stopped by it).
        EXPECT_LT(body->velocity().y, flight.y * 0.5f) << name;
    }
    Run(1.5f);
    // Limp on its joints (the bones at most 1.3 m from the pelvis), lying on the floor.
    for (const std::string& name : RagdollGenerator::BoneNames()) {
        const Vector3 p = Bone(g, name)->transform()->position();
        EXPECT_LT(Vector3::Distance(p, pelvis->position()), 1.3f + 0.3f) << name;
        // The floor's surface is at -2.5; the 0.3 is leeway for how deep a bone's origin may lie.
        EXPECT_GT(p.y, -2.5f - 0.3f) << name;
    }
}

TEST_F(RagdollGeneratorTest, ALimpRagdollAtRestSleepsAndFallsOnWhenItsSupportGoes) {
    // Two floors, the lower one 9 below the upper, so the ragdoll has somewhere to fall to once
    // the upper one is gone.
    engine::GameObject* upper = Floor(-3.0f);
    Floor(-12.0f);
    engine::GameObject* g = Ragdoll("Full");
    auto bodies = g->GetComponentsInChildren<engine::Rigidbody>();
    for (auto* body : bodies) body->setUseGravity(true);
    auto* pelvis = Bone(g, RagdollGenerator::PELVIS)->GetComponent<engine::Rigidbody>();
    // Put to sleep at one of its looks at it, within 3 s.
    int frames = 0;
    // Stops in the very frame in which the pelvis falls asleep, which fixes where the ragdoll
    // stands in its rhythm of looks. The wait of 14 frames below depends on that.
    for (; frames < 180 && !pelvis->IsSleeping(); ++frames) Frame();
    ASSERT_LT(frames, 180);
    ASSERT_FALSE(g->GetComponent<RagdollGenerator>()->isFlying());
    // Sleep has to take the bones together, as one left awake could stir the others through the
    // joints.
    for (const std::string& name : RagdollGenerator::BoneNames())
        EXPECT_TRUE(Bone(g, name)->GetComponent<engine::Rigidbody>()->IsSleeping()) << name;
    const float resting = pelvis->position().y;
    // The support goes just before the next look (they are 15 frames apart).
    for (int i = 0; i < 14; ++i) Frame();
    // The next look comes a frame later, when the body has hardly gained speed and could pass for
    // one at rest.
    upper->SetActive(false);
    Run(1.5f);
    EXPECT_LT(pelvis->position().y, resting - 3.0f);  // woken, it was not put back to sleep in the air
}

TEST_F(RagdollGeneratorTest, ALimpRagdollThatTouchesNothingFliesAsOneBodyAgainUntilItLands) {
    Floor(-3.0f);
    engine::GameObject* g = Ragdoll("Full");
    auto* ragdoll = g->GetComponent<RagdollGenerator>();
    for (auto* body : g->GetComponentsInChildren<engine::Rigidbody>()) {
        body->setUseGravity(true);
        // As in the game's ragdolls, the bones (on layer 0) do not touch each other.
        body->setExcludeLayers(body->excludeLayers() | 1);
    }
    for (int i = 0; i < 120 && ragdoll->isFlying(); ++i) Frame();
    ASSERT_FALSE(ragdoll->isFlying());
    // Half a second covers two looks at 15 frames each, so contact with the floor must have been
    // noticed as a reason to stay limp.
    Run(0.5f);
    EXPECT_FALSE(ragdoll->isFlying());  // lying on the floor, it stays limp
    // Thrown up, it flies as one body between two looks, and lands limp again.
    ragdoll->Throw({0, 9, 0});
    bool flewAgain = false;
    // A throw upward at 9 per second lasts about 1.8 s under a gravity of 9.81; 150 frames are 2.5
    // s and leave time to land. The flag keeps the flight in mind, as it is over by the end of the
    // loop.
    for (int i = 0; i < 150; ++i) {
        Frame();
        flewAgain = flewAgain || ragdoll->isFlying();
    }
    EXPECT_TRUE(flewAgain);
    EXPECT_FALSE(ragdoll->isFlying());
    for (const std::string& name : RagdollGenerator::BoneNames()) {
        auto* body = Bone(g, name)->GetComponent<engine::Rigidbody>();
        EXPECT_FALSE(body->welded()) << name;
        EXPECT_GT(body->transform()->position().y, -2.5f - 0.3f) << name;
    }
}

TEST_F(RagdollGeneratorTest, FarOutOfTheViewItIsLeftStillAndBackInItMovesOnAsItWas) {
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    // The view is judged by the main camera, so the tag is needed along with the component.
    cam->setTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    cam->transform()->setPosition(Vector3(0, 0, -20));
    engine::GameObject* g = Ragdoll("Full");
    auto* ragdoll = g->GetComponent<RagdollGenerator>();
    auto* pelvis = Bone(g, RagdollGenerator::PELVIS)->GetComponent<engine::Rigidbody>();
    for (auto* body : g->GetComponentsInChildren<engine::Rigidbody>()) body->setUseGravity(true);
    // Falling out of the bottom of the view.
    for (int i = 0; i < 300 && !ragdoll->isSuspended(); ++i) Frame();
    ASSERT_TRUE(ragdoll->isSuspended());
    const Vector3 left = pelvis->transform()->position();
    // The velocity can still be read while suspended and serves as the measure for the fall going
    // on later.
    const Vector3 falling = pelvis->velocity();
    EXPECT_LT(left.y, -10.0f);
    EXPECT_LT(falling.y, -10.0f);
    Run(1.0f);
    // Compared exactly: a suspended ragdoll must not move at all, not merely slowly.
    EXPECT_EQ(pelvis->transform()->position(), left);
    // The camera comes down to it: it falls on from where it was, as fast as it was falling.
    cam->transform()->setPosition(Vector3(0, left.y, -20));
    // Coming back into view need not be noticed in the same frame, so half a second is allowed.
    for (int i = 0; i < 30 && ragdoll->isSuspended(); ++i) Frame();
    ASSERT_FALSE(ragdoll->isSuspended());
    // One longer step, three times the usual frame, so that the gain in speed and the drop can be
    // seen.
    Frame(0.05f);
    EXPECT_LT(pelvis->velocity().y, falling.y);
    EXPECT_LT(pelvis->transform()->position().y, left.y);
    // It touched nothing before or during the pause, so it comes back still flying and not limp.
    EXPECT_TRUE(ragdoll->isFlying());
}
