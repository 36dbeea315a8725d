// Bodies under simulation: collision contacts, resting, velocities, forces, constraints, body
// types.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/EdgeCollider2D.h"

namespace kq::test {
namespace {

// Runs bodies through simulated time and checks where they end up, how fast they move and which
// contact callbacks they get. Frames and Seconds advance the engine, and a ContactLog on an object
// records its callbacks for counting. Motion of a single body is table-driven: BodyMotion applies
// a row's setup to a box that starts at y = 10, runs one second with the row's optional action at
// each fixed step, then calls its check. The other tests build their own scenes, some of them on
// Ground, whose default box is centred on the origin with its top at 0.5.
GameObject* Ground(Vector2 size = {10, 1}) {
    GameObject* g = GameObject::Create("Ground");
    g->AddComponent<BoxCollider2D>()->set_size(size);
    return g;
}

TEST_F(PhysicsTest, FallingCircleComesToRestOnStaticBox) {
    GameObject* ground = Ground();
    auto* groundLog = ground->AddComponent<ContactLog>();
    GameObject* coin = GameObject::Create("Coin");
    coin->transform()->set_position({0, 5, 0});
    auto* rb = coin->AddComponent<Rigidbody2D>();
    coin->AddComponent<CircleCollider2D>()->set_radius(0.5f);
    auto* coinLog = coin->AddComponent<ContactLog>();

    Seconds(3);
    // Ground top at 0.5, radius 0.5: the centre rests at 1 (within Box2D's skin).
    EXPECT_NEAR(coin->transform()->position().y, 1.0f, 0.03f);
    EXPECT_NEAR(coin->transform()->position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(rb->velocity().magnitude(), 0.0f, 0.05f);
    // One enter and no exit: a resting body must not lose and regain its contact from step to
    // step.
    EXPECT_EQ(coinLog->Count("center"), 1);
    EXPECT_EQ(coinLog->Count("cexit"), 0);
    EXPECT_EQ(groundLog->Count("center"), 1);
    // Normals point from the other collider towards the receiver.
    EXPECT_NEAR(coinLog->entries.front().normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(groundLog->entries.front().normal.y, -1.0f, 1e-3f);
    // The fall of 4 units takes about 0.9 of the 3 seconds, so far more than ten steps are left
    // for resting contact.
    EXPECT_GT(coinLog->Count("cstay"), 10);
    // Nothing triggers between solid shapes.
    EXPECT_EQ(coinLog->Count("enter"), 0);
}

TEST_F(PhysicsTest, CollisionExitWhenBodyLeavesAndWhenColliderIsDisabled) {
    Ground();
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->set_position({0, 1.5f, 0});
    auto* rb = ball->AddComponent<Rigidbody2D>();
    auto* col = ball->AddComponent<CircleCollider2D>();
    auto* log = ball->AddComponent<ContactLog>();
    Seconds(1);
    ASSERT_EQ(log->Count("center"), 1);
    // Thrown up at 8, the ball needs about 2 * 8 / 9.81 = 1.6 seconds to land, so it is in the air
    // after 0.3 and down again within the next 2.
    rb->set_velocity({0, 8});
    Seconds(0.3);
    EXPECT_EQ(log->Count("cexit"), 1);
    Seconds(2);  // falls back
    EXPECT_EQ(log->Count("center"), 2);
    // The exit has to be reported during this call, as no frame runs before the count is read.
    col->set_enabled(false);
    EXPECT_EQ(log->Count("cexit"), 2);
}

// One row of the motion table. each may be null, but setup and check are called without a test and
// must be set.
struct MotionCase {
    // Becomes part of the gtest name, so it must be unique and made of letters and digits.
    const char* name;
    std::function<void(Rigidbody2D*)> setup;  // before the second of simulation
    std::function<void(Rigidbody2D*)> each;   // at every fixed step
    std::function<void(Rigidbody2D*, Transform*)> check;
};

// Acts from the fixed update, so a force is renewed for each physics step however many steps a
// frame holds.
class PushOnFixedStep : public Behaviour {
  public:
    std::function<void(Rigidbody2D*)> each;
    void FixedUpdate() override {
        if (each) each(GetComponent<Rigidbody2D>());
    }
};

// gtest finds this by argument-dependent lookup and uses it to print the parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const MotionCase& c, std::ostream* os) {
    *os << c.name;
}

class BodyMotion : public PhysicsTest, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(BodyMotion, OneSecond) {
    const MotionCase& c = GetParam();
    GameObject* go = GameObject::Create("Body");
    go->transform()->set_position({0, 10, 0});
    auto* rb = go->AddComponent<Rigidbody2D>();
    auto* box = go->AddComponent<BoxCollider2D>();
    box->set_size({0.5f, 0.5f});
    go->AddComponent<PushOnFixedStep>()->each = c.each;
    // Runs before setup, so that velocities and impulses reach a body that has already been
    // through a frame. The per-step action is installed by now and does not wait for setup.
    Frames(1);
    c.setup(rb);
    Seconds(1);
    c.check(rb, go->transform());
}

const MotionCase kMotion[] = {
    {"GravityPullsDown", [](Rigidbody2D*) {}, nullptr,
     [](Rigidbody2D* rb, Transform* t) {
         // One second of gravity gives a speed of 9.81 and a drop of 0.5 * 9.81 = 4.9. The
         // tolerance leaves room for the frame before setup and for stepwise integration.
         EXPECT_NEAR(rb->velocity().y, -9.81f, 0.3f);
         EXPECT_NEAR(t->position().y, 10 - 0.5f * 9.81f, 0.3f);
     }},
    {"GravityScaleZeroFloats", [](Rigidbody2D* rb) { rb->set_gravityScale(0); }, nullptr,
     [](Rigidbody2D* rb, Transform* t) {
         EXPECT_NEAR(rb->velocity().y, 0, 1e-4f);
         EXPECT_NEAR(t->position().y, 10, 0.01f);
     }},
    {"VelocityMovesTheTransform",
     [](Rigidbody2D* rb) {
         rb->set_gravityScale(0);
         rb->set_velocity({-1.5f, 4});
     },
     nullptr,
     [](Rigidbody2D*, Transform* t) {
         EXPECT_NEAR(t->position().x, -1.5f, 0.02f);
         EXPECT_NEAR(t->position().y, 14, 0.02f);
     }},
    {"ForceAcceleratesTheGivenMass",
     [](Rigidbody2D* rb) {
         rb->set_gravityScale(0);
         rb->set_mass(2);
     },
     [](Rigidbody2D* rb) {
         // 80 / 2 = 40 units per second squared, so the speed is 40 after one second. One 0.02
         // step more or less changes it by 0.8, which the tolerance of 1 allows.
         rb->AddForce({80, 0});
     },
     [](Rigidbody2D* rb, Transform*) { EXPECT_NEAR(rb->velocity().x, 40, 1.0f); }},
    {"ImpulseIsInstant",
     [](Rigidbody2D* rb) {
         rb->set_gravityScale(0);
         rb->AddForce({0, 3}, ForceMode2D::Impulse);
     },
     nullptr, [](Rigidbody2D* rb, Transform*) { EXPECT_NEAR(rb->velocity().y, 3, 1e-3f); }},
    {"TorqueSpinsAndRotatesTheTransform",
     [](Rigidbody2D* rb) {
         rb->set_gravityScale(0);
         rb->set_angularDrag(0);
         rb->AddTorque(0.01f, ForceMode2D::Impulse);
     },
     nullptr,
     [](Rigidbody2D* rb, Transform* t) {
         EXPECT_GT(rb->angularVelocity(), 1.0f);
         // Compared as an angle difference, because the two may be a full turn apart for the same
         // pose.
         EXPECT_NEAR(Mathf::DeltaAngle(t->eulerAngles().z, rb->rotation()), 0, 0.01f);
         EXPECT_GT(rb->rotation(), 1.0f);
     }},
    {"FreezePositionXKeepsX",
     [](Rigidbody2D* rb) {
         rb->set_constraints(FreezePositionX | FreezeRotation);
         // Set after the freeze, so the constraint must also stop a velocity that is given later.
         rb->set_velocity({5, 0});
     },
     nullptr,
     [](Rigidbody2D* rb, Transform* t) {
         EXPECT_NEAR(t->position().x, 0, 1e-4f);
         // A free fall of about 4.9 ends near 5.1.
         EXPECT_LT(t->position().y, 6);  // still falls
         EXPECT_EQ(rb->velocity().x, 0);
     }},
    {"FreezeAllHoldsStill",
     [](Rigidbody2D* rb) {
         rb->set_constraints(FreezeAll);
         // Gravity tries the frozen position and this impulse the frozen rotation.
         rb->AddTorque(5, ForceMode2D::Impulse);
     },
     nullptr,
     [](Rigidbody2D*, Transform* t) {
         EXPECT_NEAR(t->position().y, 10, 1e-4f);
         EXPECT_NEAR(t->eulerAngles().z, 0, 1e-3f);
     }},
    {"KinematicIgnoresGravity",
     [](Rigidbody2D* rb) {
         // Clears the speed gained in the first frame, since a kinematic body goes on moving at
         // the velocity it has.
         rb->set_velocity({0, 0});
         rb->set_isKinematic(true);
     },
     nullptr, [](Rigidbody2D*, Transform* t) { EXPECT_NEAR(t->position().y, 10, 0.01f); }},
    {"MovePositionReachesTarget", [](Rigidbody2D* rb) { rb->set_isKinematic(true); },
     [](Rigidbody2D* rb) { rb->MovePosition(rb->position() + Vector2(0.1f, 0)); },
     [](Rigidbody2D* rb, Transform* t) {
         EXPECT_NEAR(t->position().x, 5.0f, 0.15f);  // 0.1 per step, 50 steps
         EXPECT_NEAR(rb->velocity().x, 0, 1e-4f);    // no velocity left behind
     }},
    {"NotSimulatedStays", [](Rigidbody2D* rb) { rb->set_simulated(false); }, nullptr,
     [](Rigidbody2D*, Transform* t) { EXPECT_NEAR(t->position().y, 10, 1e-4f); }},
};

INSTANTIATE_TEST_SUITE_P(Physics, BodyMotion, ::testing::ValuesIn(kMotion),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, KinematicSwitchMidFallStopsGravityAndKeepsPose) {
    GameObject* go = GameObject::Create("Body");
    go->transform()->set_position({0, 10, 0});
    auto* rb = go->AddComponent<Rigidbody2D>();
    go->AddComponent<CircleCollider2D>();
    Seconds(0.5);
    float y = go->transform()->position().y;
    // Half a second of falling covers about 0.5 * 9.81 * 0.25 = 1.2, which puts the body near 8.8.
    EXPECT_LT(y, 9.0f);
    rb->set_isKinematic(true);
    rb->set_velocity({0, 0});
    Seconds(0.5);
    EXPECT_NEAR(go->transform()->position().y, y, 1e-3f);
    rb->set_isKinematic(false);
    Seconds(0.2);
    EXPECT_LT(go->transform()->position().y, y - 0.05f);
}

TEST_F(PhysicsTest, TransformTeleportOfDynamicBodyIsKept) {
    GameObject* go = GameObject::Create("Body");
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->set_gravityScale(0);
    go->AddComponent<CircleCollider2D>();
    Frames(2);
    // Written to the transform and not to the body, so physics has to take over the new pose
    // before it writes its own back; otherwise the body would jump to its old place.
    go->transform()->set_position({7, -3, 2});
    Frames(2);
    EXPECT_NEAR(rb->position().x, 7, 1e-4f);
    EXPECT_NEAR(rb->position().y, -3, 1e-4f);
    EXPECT_EQ(go->transform()->position().z, 2);  // depth is the transform's own
}

TEST_F(PhysicsTest, DeactivatedBodyLeavesTheWorldAndComesBackAtItsTransform) {
    Ground();
    GameObject* go = GameObject::Create("Egg");
    go->transform()->set_position({0, 3, 0});
    go->AddComponent<Rigidbody2D>();
    go->AddComponent<CircleCollider2D>();
    auto* log = go->AddComponent<ContactLog>();
    Seconds(1.5);
    ASSERT_EQ(log->Count("center"), 1);
    go->SetActive(false);
    // Moved while inactive: the body must come back here and not at y = 1, where it was resting.
    // It then falls again, which gives the second enter.
    go->transform()->set_position({0, 3, 0});
    Seconds(0.5);
    EXPECT_NEAR(go->transform()->position().y, 3, 1e-4f);  // no simulation while inactive
    go->SetActive(true);
    Seconds(1.5);
    EXPECT_EQ(log->Count("center"), 2);
    EXPECT_NEAR(go->transform()->position().y, 1.0f, 0.03f);
}

TEST_F(PhysicsTest, EdgeColliderHoldsABody) {
    GameObject* floor = GameObject::Create("Floor");
    // A shallow V with its lowest point at y = -1. A ball of radius 0.25 touching both slopes has
    // its centre about 0.255 above that point, near -0.745, which lies between the bounds checked
    // below.
    floor->AddComponent<EdgeCollider2D>()->set_points({{-5, 0}, {0, -1}, {5, 0}});
    GameObject* go = GameObject::Create("Ball");
    go->transform()->set_position({0, 4, 0});
    go->AddComponent<Rigidbody2D>();
    go->AddComponent<CircleCollider2D>()->set_radius(0.25f);
    Seconds(3);
    EXPECT_NEAR(go->transform()->position().x, 0, 0.05f);  // rolls into the dip
    EXPECT_GT(go->transform()->position().y, -1.0f);
    EXPECT_LT(go->transform()->position().y, 0.0f);
}

}  // namespace
}  // namespace kq::test
