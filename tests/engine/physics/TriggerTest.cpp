// Trigger contacts: enter, stay each fixed step, exit, and the cases that must not produce them.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace kq::test {
namespace {

// Moves its object by `velocity` units per second of frame time, as a tween or a script would.
class TransformMover : public Behaviour {
  public:
    Vector2 velocity;
    void Update() override {
        transform()->set_position(transform()->position() + Vector3(velocity * Time::deltaTime));
    }
};

struct Setup {
    bool aTrigger = false;
    bool aBody = true;  // a kinematic Rigidbody2D on A
    Vector2 aSize{1, 1};
    Vector2 bSize{2, 2};
    int aLayer = 0, bLayer = 0;
};

// Refs: a case may destroy either side, and its checks then find it null.
struct World {
    Ref<GameObject> a, b;
    Ref<ContactLog> la, lb;
    Ref<ContactLog> first;  // the side that heard an enter first
    int enters = 0;         // enters heard by either side's callback
};

World Build(const Setup& s) {
    World w;
    w.a = GameObject::Create("A");
    w.a->layer = s.aLayer;
    w.a->transform()->set_position({-5, 0, 0});
    if (s.aBody) w.a->AddComponent<Rigidbody2D>()->set_bodyType(RigidbodyType2D::Kinematic);
    auto* ca = w.a->AddComponent<BoxCollider2D>();
    ca->set_size(s.aSize);
    ca->set_isTrigger(s.aTrigger);
    w.la = w.a->AddComponent<ContactLog>();

    w.b = GameObject::Create("B");
    w.b->layer = s.bLayer;
    auto* cb = w.b->AddComponent<BoxCollider2D>();
    cb->set_size(s.bSize);
    cb->set_isTrigger(true);
    w.lb = w.b->AddComponent<ContactLog>();
    return w;
}

void MoveA(World& w, float x) {
    w.a->transform()->set_position({x, 0, 0});
}

void EnterStayExit(World& w) {
    Engine::Step(1.0 / 60);
    MoveA(w, 0);
    PhysicsTest::Seconds(0.5);
    MoveA(w, -5);
    PhysicsTest::Seconds(0.1);
}

// Stays follow the enter on every fixed step without a gap, and the exit on the step after the
// last.
void ExpectContiguous(const ContactLog& log) {
    for (size_t i = 1; i < log.entries.size(); ++i) {
        const auto& prev = log.entries[i - 1];
        const auto& e = log.entries[i];
        if (prev.what == "exit") continue;
        EXPECT_EQ(e.step, prev.step + 1)
            << e.what << " of " << log.gameObject()->name << " at " << i;
    }
}

struct Counts {
    int enter, exit;
};

struct TriggerCase {
    const char* name;
    Setup setup;
    std::function<void(World&)> run;
    Counts a, b;
    std::function<void(World&)> check;  // further checks, when the counts do not say it all
};

void PrintTo(const TriggerCase& c, std::ostream* os) {
    *os << c.name;
}

class TriggerCases : public PhysicsTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerCases, ContactsAsExpected) {
    const TriggerCase& c = GetParam();
    World w = Build(c.setup);
    c.run(w);
    // -1: left to the case's own check.
    if (c.a.enter >= 0) {
        EXPECT_EQ(w.la->Count("enter"), c.a.enter) << "A enters";
    }
    if (c.a.exit >= 0) {
        EXPECT_EQ(w.la->Count("exit"), c.a.exit) << "A exits";
    }
    if (c.b.enter >= 0) {
        EXPECT_EQ(w.lb->Count("enter"), c.b.enter) << "B enters";
    }
    if (c.b.exit >= 0) {
        EXPECT_EQ(w.lb->Count("exit"), c.b.exit) << "B exits";
    }
    if (c.check) c.check(w);
}

const TriggerCase kCases[] = {
    {"EnterStayExit",
     {},
     EnterStayExit,
     {1, 1},
     {1, 1},
     [](World& w) {
         // 0.5 s of overlap at 50 steps per second: an enter and 24 or 25 stays.
         EXPECT_GE(w.la->Count("stay"), 23);
         EXPECT_EQ(w.la->Count("stay"), w.lb->Count("stay"));
         ExpectContiguous(*w.la);
         ExpectContiguous(*w.lb);
         EXPECT_EQ(w.la->entries.front().other, "B");
         EXPECT_EQ(w.lb->entries.front().other, "A");
     }},
    {"TriggerAgainstTrigger",
     {.aTrigger = true},
     EnterStayExit,
     {1, 1},
     {1, 1},
     [](World& w) { ExpectContiguous(*w.la); }},
    {"FastTransformMoverThroughThinTrigger",
     {.aSize = {2, 2}, .bSize = {20, 200}},
     [](World& w) {
         MoveA(w, -300);
         w.a->AddComponent<TransformMover>()->velocity = {500, 0};
         PhysicsTest::Seconds(1.3);
         EXPECT_GT(w.a->transform()->position().x, 300.0f);
     },
     {1, 1},
     {1, 1},
     nullptr},
    {"SweptMoverAt1500UnitsPerSecond",
     {.aSize = {2, 2}, .bSize = {20, 200}},
     [](World& w) {
         // 50 units a step at 60 frames per second: only the sweep along its path sees the trigger.
         MoveA(w, -900);
         w.a->AddComponent<TransformMover>()->velocity = {1500, 0};
         PhysicsTest::Seconds(1.3);
     },
     {1, 1},
     {1, 1},
     nullptr},
    {"DestroyOneSideInsideCallback",
     {},
     [](World& w) {
         // Whoever hears the enter first destroys the other.
         w.la->onEnter = [&w](Collider2D*) {
             ++w.enters;
             if (!w.first) w.first = w.la;
             Object::Destroy(w.b);
         };
         w.lb->onEnter = [&w](Collider2D*) {
             ++w.enters;
             if (!w.first) w.first = w.lb;
             Object::Destroy(w.a);
         };
         Engine::Step(1.0 / 60);
         MoveA(w, 0);
         PhysicsTest::Seconds(0.2);
     },
     {-1, -1},
     {-1, -1},
     [](World& w) {
         ASSERT_TRUE(w.first);
         // The survivor heard enter, then exit when the other was torn down at the end of that
         // frame; the destroyed side heard nothing, not even its own enter of the same dispatch.
         EXPECT_FALSE(w.a && w.b) << "one side is destroyed";
         EXPECT_EQ(w.enters, 1);
         ASSERT_EQ(w.first->entries.size(), 2u);
         EXPECT_EQ(w.first->entries[0].what, "enter");
         EXPECT_EQ(w.first->entries[1].what, "exit");
         EXPECT_EQ(w.first->entries[1].step, -1);
     }},
    {"ColliderDisabledThenReenabledWhileOverlapping",
     {},
     [](World& w) {
         Engine::Step(1.0 / 60);
         MoveA(w, 0);
         PhysicsTest::Seconds(0.2);
         w.b->GetComponent<BoxCollider2D>()->set_enabled(false);
         PhysicsTest::Seconds(0.2);
         w.b->GetComponent<BoxCollider2D>()->set_enabled(true);
         PhysicsTest::Seconds(0.2);
     },
     {2, 1},
     {2, 1},
     [](World& w) {
         // The exit comes when the collider is switched off, and no stay while it is off.
         auto& e = w.la->entries;
         auto exit = std::find_if(e.begin(), e.end(), [](auto& x) { return x.what == "exit"; });
         ASSERT_NE(exit, e.end());
         EXPECT_EQ(exit->step, -1);
         EXPECT_EQ((exit + 1)->what, "enter");
     }},
    {"IgnoredLayerPair",
     {.aLayer = 8, .bLayer = 9},
     [](World& w) {
         Physics2D::IgnoreLayerCollision(8, 9);
         EnterStayExit(w);
     },
     {0, 0},
     {0, 0},
     [](World& w) { EXPECT_TRUE(w.la->entries.empty()); }},
    {"NoRigidbodyOnEitherSide", {.aBody = false}, EnterStayExit, {0, 0}, {0, 0}, nullptr},
    {"NothingWhileTimeScaleIsZero",
     {},
     [](World& w) {
         Time::timeScale = 0;
         Engine::Step(1.0 / 60);
         MoveA(w, 0);
         PhysicsTest::Seconds(0.5);
         EXPECT_TRUE(w.la->entries.empty());
         EXPECT_TRUE(w.lb->entries.empty());
         Time::timeScale = 1;
         PhysicsTest::Frames(3);
     },
     {1, 0},
     {1, 0},
     nullptr},
};

INSTANTIATE_TEST_SUITE_P(Physics, TriggerCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A trigger on a child reaches the components of the body's object too.
TEST_F(PhysicsTest, ChildColliderReportsToItsBodyObject) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->set_position({-5, 0, 0});
    parent->AddComponent<Rigidbody2D>()->set_bodyType(RigidbodyType2D::Kinematic);
    auto* parentLog = parent->AddComponent<ContactLog>();
    GameObject* child = GameObject::Create("Child", parent->transform());
    child->AddComponent<CircleCollider2D>()->set_radius(0.5f);
    auto* childLog = child->AddComponent<ContactLog>();
    GameObject* zone = GameObject::Create("Zone");
    zone->AddComponent<BoxCollider2D>()->set_isTrigger(true);
    Frames(2);
    parent->transform()->set_position({0, 0, 0});
    Frames(3);
    EXPECT_EQ(parentLog->Count("enter"), 1);
    EXPECT_EQ(childLog->Count("enter"), 1);
}

// The pairs a world game relies on, each as a falling dynamic body meeting its partner: a trigger
// circle against the trigger boxes under a kinematic body moved by its transform (meteor and a
// row of bullets), a trigger circle against a static solid box (meteor and ground), and solid
// circles against a static and a kinematic solid box (coin and ground, coin and cannon).
TEST_F(PhysicsTest, WorldGamePairsMeet) {
    struct Case {
        const char* name;
        bool fallerTrigger;
        RigidbodyType2D partner;  // Static: no body at all
        bool partnerTrigger;
        bool partnerMoves;  // moved up into the faller by its transform each frame
        const char* expected;
    } cases[] = {
        {"meteor/bullets", true, RigidbodyType2D::Kinematic, true, true, "enter"},
        {"meteor/ground", true, RigidbodyType2D::Static, false, false, "enter"},
        {"coin/ground", false, RigidbodyType2D::Static, false, false, "center"},
        {"coin/cannon", false, RigidbodyType2D::Kinematic, false, false, "center"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        Physics2D::ResetSettings();
        GameObject* faller = GameObject::Create("Faller");
        faller->transform()->set_position({0, 1, 0});
        faller->AddComponent<Rigidbody2D>();
        auto* circle = faller->AddComponent<CircleCollider2D>();
        circle->set_radius(0.25f);
        circle->set_isTrigger(c.fallerTrigger);
        auto* log = faller->AddComponent<ContactLog>();
        GameObject* partner = GameObject::Create("Partner");
        partner->transform()->set_position({0, -1, 0});
        if (c.partner == RigidbodyType2D::Kinematic)
            partner->AddComponent<Rigidbody2D>()->set_bodyType(RigidbodyType2D::Kinematic);
        // The partner's shapes on a child, as bullets sit under their row.
        GameObject* shape = GameObject::Create("PartnerShape", partner->transform());
        auto* box = shape->AddComponent<BoxCollider2D>();
        box->set_size({2, 0.2f});
        box->set_isTrigger(c.partnerTrigger);
        if (c.partnerMoves) partner->AddComponent<TransformMover>()->velocity = {0, 10};
        Seconds(1.0);
        EXPECT_GE(log->Count(c.expected), 1);
    }
}

// Angular velocity reads in degrees a second; a torque works in radians a second squared.
TEST_F(PhysicsTest, AngularVelocityIsInDegreesPerSecond) {
    GameObject* spinner = GameObject::Create("Spinner");
    auto* rb = spinner->AddComponent<Rigidbody2D>();
    rb->set_gravityScale(0);
    rb->set_angularDrag(0);
    spinner->AddComponent<CircleCollider2D>()->set_radius(0.5f);
    rb->set_angularVelocity(90);
    Seconds(1.0);
    EXPECT_NEAR(rb->angularVelocity(), 90, 1);
    EXPECT_NEAR(std::fmod(spinner->transform()->eulerAngles().z + 360.0f, 360.0f), 90, 3);
}

}  // namespace
}  // namespace kq::test
