// Point, circle and ray queries with layer masks, and shapes that follow their transforms.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace kq::test {
namespace {

// Four 2 x 2 boxes on the x axis: Hidden over -6..-4, Slot and Plain both over -1..1, Trigger over
// 4..6. The probe points, radii and ray lengths in the tests are worked out from these edges, so
// moving or resizing a box changes what they prove.
class PhysicsQueryTest : public PhysicsTest {
  protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        LayerMask::SetLayerName(9, "9-Seq");
        plain = Box("Plain", {0, 0}, 0);
        slot = Box("Slot", {0, 0}, 9);
        trigger = Box("Trigger", {5, 0}, 0);
        trigger->GetComponent<BoxCollider2D>()->set_isTrigger(true);
        hidden = Box("Hidden", {-5, 0}, 2);  // "Ignore Raycast"
        // Slot and Plain share x and y, so only their depth tells them apart: the lower z is
        // listed first by the point queries.
        plain->transform()->set_position({0, 0, 1});
        slot->transform()->set_position({0, 0, -1});
    }
    static GameObject* Box(const char* name, Vector2 at, int layer) {
        GameObject* go = GameObject::Create(name);
        go->layer = layer;
        go->transform()->set_position(at);
        go->AddComponent<BoxCollider2D>()->set_size({2, 2});
        return go;
    }
    // Keeps the order the query returned, so comparing the string checks the sorting as well as
    // the set of hits. No hits give an empty string.
    static std::string Names(const std::vector<Collider2D*>& hits) {
        std::string s;
        for (Collider2D* c : hits) s += (s.empty() ? "" : ",") + c->gameObject()->name;
        return s;
    }
    GameObject *plain, *slot, *trigger, *hidden;
};

TEST_F(PhysicsQueryTest, PointQueriesFilterByMask) {
    // The name resolves because SetUp has given it to layer 9.
    int seq = LayerMask::GetMask({"9-Seq"});
    EXPECT_EQ(seq, 1 << 9);
    // 0.9 and 1.1 fall on either side of the box edges at 1, and a mask of 0 selects no layer at
    // all.
    struct Row {
        Vector2 point;
        int mask;
        std::string expected;
    } rows[] = {
        {{0, 0}, Physics2D::DefaultRaycastLayers, "Slot,Plain"},  // nearest to the camera first
        {{0, 0}, seq, "Slot"},
        {{0, 0}, LayerMask::GetMask({"Default"}), "Plain"},
        {{0.9f, 0.9f}, Physics2D::AllLayers, "Slot,Plain"},
        {{1.1f, 0}, Physics2D::AllLayers, ""},
        {{5, 0}, Physics2D::DefaultRaycastLayers, "Trigger"},
        {{-5, 0}, Physics2D::DefaultRaycastLayers, ""},  // the Ignore Raycast layer is left out
        {{-5, 0}, Physics2D::AllLayers, "Hidden"},
        {{0, 0}, 0, ""},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Names(Physics2D::OverlapPointAll(r.point, r.mask)), r.expected)
            << r.point.x << "," << r.point.y << " mask " << r.mask;
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, seq)->gameObject(), slot);
}

TEST_F(PhysicsQueryTest, TriggersOnlyWhenQueriesHitTriggers) {
    EXPECT_NE(Physics2D::OverlapPoint({5, 0}), nullptr);
    // A static setting, so it governs every query below, whatever its shape.
    Physics2D::queriesHitTriggers = false;
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), nullptr);
    // Spans 2.5..4.5, past the trigger's edge at 4, so only the setting can keep it from being
    // found.
    EXPECT_EQ(Physics2D::OverlapCircle({3.5f, 0}, 1.0f), nullptr);
    // Ends at x 5.5, inside the trigger, and well short of the boxes at the origin.
    EXPECT_FALSE(Physics2D::Raycast({10, 0}, {-1, 0}, 4.5f));
}

TEST_F(PhysicsQueryTest, CircleQueriesReachByRadius) {
    // Spans 2.5..3.5, wholly in the gap between 1 and 4. A radius of 1.2 reaches 4.2 but not back
    // to 1.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({3, 0}, 0.5f)), "");
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({3, 0}, 1.2f)), "Trigger");
    // Spans 0.8..4.2 and so touches both sides. The order is by depth, not distance: Slot at z -1,
    // Trigger between, Plain at z 1.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({2.5f, 0}, 1.7f, Physics2D::DefaultRaycastLayers)),
              "Slot,Trigger,Plain");
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({2.5f, 0}, 1.7f, LayerMask::GetMask({"9-Seq"}))),
              "Slot");
}

TEST_F(PhysicsQueryTest, RaycastFindsNearestAndStartsInsideColliders) {
    RaycastHit2D hit = Physics2D::Raycast({-3, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject(), slot);  // same entry point; unordered between the two
    // From -3 to the left edge at -1. The normal points back towards the start of the ray.
    EXPECT_NEAR(hit.distance, 2, 0.02f);
    EXPECT_NEAR(hit.point.x, -1, 0.02f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-3f);

    // Dropping a tile over a slot: a ray of no direction from its position, masked to the slot
    // layer, is a point probe that finds the slot under it.
    RaycastHit2D under =
        Physics2D::Raycast({0.5f, 0.5f}, {0, 0}, 1.0f, LayerMask::GetMask({"9-Seq"}));
    ASSERT_TRUE(under);
    EXPECT_EQ(under.collider->gameObject(), slot);
    EXPECT_EQ(under.distance, 0);
    EXPECT_EQ(
        Physics2D::RaycastAll({0.5f, 0.5f}, {0, 0}, 0, Physics2D::DefaultRaycastLayers).size(),
        2u);  // Slot and Plain both lie under the point
    // 2.5 lies between the boxes, so the probe misses although it is given a length of 1.
    EXPECT_FALSE(Physics2D::Raycast({2.5f, 0}, {0, 0}, 1.0f, LayerMask::GetMask({"9-Seq"})));
    EXPECT_FALSE(
        Physics2D::Raycast({0.5f, 0.5f}, {0, 0}, -1.0f));  // a negative length finds nothing
    // An infinite length is accepted, and a start inside the collider counts as a hit at distance
    // 0 even when the ray has a direction.
    under = Physics2D::Raycast({0.5f, 0.5f}, {0, 1}, std::numeric_limits<float>::infinity(),
                               LayerMask::GetMask({"9-Seq"}));
    ASSERT_TRUE(under);
    EXPECT_EQ(under.collider->gameObject(), slot);
    EXPECT_EQ(under.distance, 0);

    EXPECT_FALSE(Physics2D::Raycast({-3, 0}, {1, 0}, 1.5f));  // too short
    // Entry distances are 4, 9, 9 and 14. The two in the middle tie, so only the ends of the list
    // are checked by name.
    auto all = Physics2D::RaycastAll({-10, 0}, {1, 0}, 100, Physics2D::AllLayers);
    ASSERT_EQ(all.size(), 4u);  // Hidden, Slot, Plain, Trigger in order of distance
    EXPECT_EQ(all.front().collider->gameObject(), hidden);
    EXPECT_EQ(all.back().collider->gameObject(), trigger);
    EXPECT_EQ(Physics2D::RaycastAll({-10, 0}, {1, 0}, 100, Physics2D::DefaultRaycastLayers).size(),
              3u);
}

TEST_F(PhysicsQueryTest, ShapesFollowTheirTransformBeforeAnyStep) {
    // Moved, scaled and rotated by the transform (as a drag or a tween does), queried in the same
    // frame.
    trigger->transform()->set_position({20, 0, 0});
    // No step runs between the move and this query, so the query itself has to see the new
    // position.
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), nullptr);
    EXPECT_NE(Physics2D::OverlapPoint({20, 0}), nullptr);
    trigger->transform()->set_localScale({3, 1, 1});
    // Scaled by 3 in x, the box spans 17..23 but is still only 1 high on either side of its
    // centre.
    EXPECT_NE(Physics2D::OverlapPoint({22.5f, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({20, 1.5f}), nullptr);
    trigger->transform()->set_eulerAngles({0, 0, 90});
    // The quarter turn swaps the extents: 2 wide and 6 tall, which the bounds below confirm.
    EXPECT_NE(Physics2D::OverlapPoint({20, 2.5f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({22.5f, 0}), nullptr);
    Bounds b = trigger->GetComponent<BoxCollider2D>()->bounds();
    EXPECT_NEAR(b.size.x, 2, 1e-3f);
    EXPECT_NEAR(b.size.y, 6, 1e-3f);
}

TEST_F(PhysicsQueryTest, PolygonFollowsMirroringAndOffsetMovesShapes) {
    GameObject* piece = GameObject::Create("Piece");
    piece->transform()->set_position({0, 10, 0});
    auto* poly = piece->AddComponent<PolygonCollider2D>();
    poly->set_points({{0, 0}, {2, 0}, {0, 2}});
    // The piece stands at y 10, so this is local (0.5, 0.5), inside the triangle.
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 10.5f}), poly);
    EXPECT_EQ(Physics2D::OverlapPoint({-0.5f, 10.5f}), nullptr);
    piece->transform()->set_localScale({-1, 1, 1});  // mirrored
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 10.5f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({-0.5f, 10.5f}), poly);
    piece->transform()->set_localScale({1, 1, 1});
    // The scale was put back to 1 first, as two mirrorings would cancel out.
    piece->transform()->set_localEulerAngles({0, 180, 0});  // mirrored by a half turn about y
    EXPECT_EQ(Physics2D::OverlapPoint({-0.5f, 10.5f}), poly);

    // A concave outline is split into convex pieces without filling the notch.
    poly->set_points({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
    piece->transform()->set_localEulerAngles({0, 0, 0});
    // Local y 2.5 is above the notch floor at 1: x 0.5 and 2.5 are in the arms, 1.5 in the gap
    // between them.
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 12.5f}), poly);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 12.5f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({2.5f, 12.5f}), poly);

    auto* box = plain->GetComponent<BoxCollider2D>();
    // The offset moves the shape while the object stays at the origin. The Default mask keeps
    // Slot, still there, out of both checks.
    box->set_offset({0, -25});
    EXPECT_NE(Physics2D::OverlapPoint({0, -25}, LayerMask::GetMask({"Default"})), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, LayerMask::GetMask({"Default"})), nullptr);
}

TEST_F(PhysicsQueryTest, InactiveAndDisabledCollidersAreNotFound) {
    slot->SetActive(false);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), "Plain");
    // Switches off the component alone; its object stays active.
    plain->GetComponent<BoxCollider2D>()->set_enabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    slot->SetActive(true);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), "Slot");
    // Plain's collider is still disabled, so Slot is the only one left to find here.
    Object::Destroy(slot);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);  // at once, before the end of the frame
}

}  // namespace
}  // namespace kq::test
