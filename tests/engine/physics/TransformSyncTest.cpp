// A body that has moved under the simulation for a while still takes up every change made to its
// transform, or to the transforms above and below it, at the next step.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "PhysicsFixture.h"

namespace kq::test {
namespace {

struct Mover {
    GameObject* holder;  // a plain parent, or null
    GameObject* body;    // moving right under the simulation
    GameObject* part;    // a box of the body's, 2 to its right
    Rigidbody2D* rb;
};

Mover MakeMover(bool held) {
    Mover m;
    m.holder = held ? GameObject::Create("Holder") : nullptr;
    m.body = GameObject::Create("Body", held ? m.holder->transform() : nullptr);
    m.rb = m.body->AddComponent<Rigidbody2D>();
    m.rb->set_gravityScale(0);
    m.rb->set_velocity({1, 0});
    auto* circle = m.body->AddComponent<CircleCollider2D>();
    circle->set_radius(0.5f);
    circle->set_isTrigger(true);
    m.part = GameObject::Create("Part", m.body->transform());
    m.part->transform()->set_localPosition({2, 0, 0});
    m.part->AddComponent<BoxCollider2D>()->set_size({0.5f, 0.5f});
    return m;
}

// Which of the mover's objects a query at `offset` from the body finds.
std::string Under(const Mover& m, Vector2 offset) {
    Vector2 at = Vector2(m.body->transform()->position()) + offset;
    std::string names;
    for (Collider2D* c : Physics2D::OverlapPointAll(at)) names += c->gameObject()->name + " ";
    return names;
}

struct SyncCase {
    const char* name;
    bool held;  // the body under a holder, else at the root
    std::function<void(Mover&)> change;
    std::function<void(Mover&)> check;
};

const SyncCase kCases[] = {
    {"BodyScaled", false,
     [](Mover& m) {
         m.body->transform()->set_localScale({3, 3, 1});
     },
     [](Mover& m) {
         EXPECT_EQ(Under(m, {1.2f, 0}), "Body ");
         EXPECT_EQ(Under(m, {6, 0}), "Part ");
     }},
    {"BodyTurned", false,
     [](Mover& m) {
         m.body->transform()->set_localEulerAngles({0, 0, 90});
     },
     [](Mover& m) {
         EXPECT_NEAR(m.rb->rotation(), 90, 1e-3f);
         EXPECT_EQ(Under(m, {0, 2}), "Part ");
         EXPECT_EQ(Under(m, {2, 0}), "");
     }},
    {"BodyPlacedByItsTransform", false,
     [](Mover& m) {
         m.body->transform()->set_position({-20, 5, 0});
     },
     [](Mover& m) {
         EXPECT_NEAR(m.rb->position().x, -20, 0.6f);  // and on from there
         EXPECT_NEAR(m.rb->position().y, 5, 1e-4f);
         EXPECT_EQ(Under(m, {2, 0}), "Part ");
     }},
    {"HolderMoved", true,
     [](Mover& m) {
         m.holder->transform()->set_position({0, 10, 0});
     },
     [](Mover& m) {
         EXPECT_NEAR(m.rb->position().y, 10, 1e-4f);
         EXPECT_EQ(Under(m, {0, 0}), "Body ");
         EXPECT_EQ(Under(m, {2, 0}), "Part ");
     }},
    {"HolderScaled", true,
     [](Mover& m) {
         m.holder->transform()->set_localScale({2, 2, 1});
     },
     [](Mover& m) {
         EXPECT_EQ(Under(m, {0.8f, 0}), "Body ");
         EXPECT_EQ(Under(m, {4, 0}), "Part ");
         EXPECT_EQ(Under(m, {2, 0}), "");
     }},
    {"PartMoved", false,
     [](Mover& m) {
         m.part->transform()->set_localPosition({0, -2, 0});
     },
     [](Mover& m) {
         EXPECT_EQ(Under(m, {0, -2}), "Part ");
         EXPECT_EQ(Under(m, {2, 0}), "");
     }},
    {"BodyTakenOutOfItsHolder", true,
     [](Mover& m) {
         m.holder->transform()->set_position({0, 10, 0});
         m.body->transform()->SetParent(nullptr, false);
     },
     [](Mover& m) {
         EXPECT_NEAR(m.rb->position().y, 0, 1e-4f);
         EXPECT_EQ(Under(m, {2, 0}), "Part ");
     }},
    {"BodyMovedInBox2dAlone", false,
     [](Mover& m) {
         m.rb->body()->SetTransform({0, -7}, 0);
     },
     [](Mover& m) {
         EXPECT_NEAR(m.body->transform()->position().y, -7, 1e-4f);
         EXPECT_EQ(Under(m, {2, 0}), "Part ");
     }},
};

void PrintTo(const SyncCase& c, std::ostream* os) {
    *os << c.name;
}

class TransformSync : public PhysicsTest, public ::testing::WithParamInterface<SyncCase> {};

TEST_P(TransformSync, ChangeReachesTheWorld) {
    Mover m = MakeMover(GetParam().held);
    PhysicsTest::Seconds(0.5);
    ASSERT_GT(m.rb->position().x, 0.3f);
    ASSERT_EQ(Under(m, {2, 0}), "Part ");
    GetParam().change(m);
    PhysicsTest::Frames(2);
    GetParam().check(m);
    // And it goes on moving with the change kept.
    PhysicsTest::Seconds(0.5);
    GetParam().check(m);
}

INSTANTIATE_TEST_SUITE_P(Physics, TransformSync, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kq::test
