// The random spawner in a headless scene: copies on free points of its circle, and a circle that
// is full ends each try after the bound instead of searching for ever.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "games/memory/choose_once/Spawner.h"

namespace kq {
namespace {

class SpawnerTest : public ::testing::Test {
  protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
    static Prefab Minion(bool collider) {
        return [collider]() -> GameObject* {
            GameObject* go = GameObject::Create("Minion");
            if (collider) go->AddComponent<CircleCollider2D>()->set_radius(0.5f);
            return go;
        };
    }
};

TEST_F(SpawnerTest, CopiesLandOnFreePointsInsideTheCircle) {
    GameObject* root = GameObject::Create("Spawner");
    auto* s = root->AddComponent<Spawner>();
    s->minion = Minion(true);
    Engine::Step(1.0 / 60);
    EXPECT_EQ(s->spawned, 10);
    ASSERT_EQ(root->transform()->childCount(), 10);
    for (int i = 0; i < 10; ++i) {
        Transform* a = root->transform()->GetChild(i);
        const Vector3 p = a->position();
        EXPECT_LE(p.x * p.x + p.y * p.y, 25.0f * 25.0f + 1e-3f);
        EXPECT_EQ(p.z, 0.0f);
        // Each was drawn clear of the copies before it (collider 0.5 + clearance 0.75).
        for (int j = 0; j < i; ++j) {
            const Vector3 q = root->transform()->GetChild(j)->position();
            EXPECT_GE((p - q).magnitude(), 0.75f + 0.5f - 1e-3f) << i << " " << j;
        }
    }
}

TEST_F(SpawnerTest, AFullCircleSkipsEveryCopyAfterTheBound) {
    GameObject* wall = GameObject::Create("Wall");
    wall->AddComponent<CircleCollider2D>()->set_radius(30.0f);
    int draws = 0;
    const auto found = FindFreePoint(
        25.0f,
        [&] {
            return ++draws, Vector2{0.3f, 0.1f};
        },
        [](Vector2 p) { return Physics2D::OverlapCircle(p, Spawner::kClearance) == nullptr; },
        Spawner::kMaxDraws);
    EXPECT_FALSE(found);
    EXPECT_EQ(draws, Spawner::kMaxDraws);

    GameObject* root = GameObject::Create("Spawner");
    auto* s = root->AddComponent<Spawner>();
    s->minion = Minion(false);
    Engine::Step(1.0 / 60);  // ends: no endless search
    EXPECT_EQ(s->spawned, 0);
    EXPECT_EQ(s->skipped, 10);
    EXPECT_EQ(root->transform()->childCount(), 0);
}

}  // namespace
}  // namespace kq
