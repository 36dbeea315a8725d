// The trigger overlap test gives Box2D's own answer for every pair of shapes, most of all for pairs
// that just touch or just miss.
#include "engine/physics/Overlap.h"

#include <gtest/gtest.h>

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace kq::test {
namespace {

// Compares the engine's overlap test with b2TestOverlap on thousands of random shape pairs from a
// fixed seed, and then with cases worked out by hand. Make draws a shape and a pose, the main test
// slides half of the pairs until they nearly touch, and Box2D, ShapesOverlap and QuickOverlap are
// then asked about the same pair. ShapesOverlap must match Box2D each time, while QuickOverlap may
// answer Unsure but must answer alike when the shapes are swapped. A Placed owns its shape, so
// pointers taken from it are valid only while it lives.
struct Placed {
    std::unique_ptr<b2Shape> shape;
    b2Transform xf;
};

std::unique_ptr<b2Shape> Circle(float radius, b2Vec2 centre) {
    auto s = std::make_unique<b2CircleShape>();
    s->m_radius = radius;
    s->m_p = centre;
    return s;
}

std::unique_ptr<b2Shape> Box(float hx, float hy, b2Vec2 centre, float angle) {
    auto s = std::make_unique<b2PolygonShape>();
    // SetAsBox takes half extents, so hx = 2 makes a box 4 wide.
    s->SetAsBox(hx, hy, centre, angle);
    return s;
}

std::unique_ptr<b2Shape> Triangle(std::mt19937& rng) {
    std::uniform_real_distribution<float> u(-1.5f, 1.5f);
    auto s = std::make_unique<b2PolygonShape>();
    b2Vec2 v[3] = {{u(rng), u(rng)}, {u(rng), u(rng)}, {u(rng), u(rng)}};
    float area = b2Cross(v[1] - v[0], v[2] - v[0]);
    // Nearly collinear points do not make a usable polygon, so they are replaced by a fixed
    // triangle at v[0], whose cross product is 0.9 * 0.9 = 0.81. The value named area is twice the
    // triangle's area.
    if (std::fabs(area) < 0.1f) v[2] = v[0] + b2Vec2(0.5f, 0.9f), v[1] = v[0] + b2Vec2(0.9f, 0);
    s->Set(v, 3);
    return s;
}

std::unique_ptr<b2Shape> Edge(std::mt19937& rng) {
    std::uniform_real_distribution<float> u(-1.5f, 1.5f);
    auto s = std::make_unique<b2EdgeShape>();
    // The + 2 puts the second end at x between 0.5 and 3.5 against -1.5 to 1.5 for the first, so a
    // very short edge is unlikely.
    s->SetTwoSided({u(rng), u(rng)}, {u(rng) + 2, u(rng)});
    return s;
}

// A random shape of the given kind, placed at a random pose around `at`.
Placed Make(const std::string& kind, std::mt19937& rng, b2Vec2 at) {
    std::uniform_real_distribution<float> u(-1, 1), r(0.05f, 2.0f), angle(-b2_pi, b2_pi);
    Placed p;
    if (kind == "circle")
        p.shape = Circle(r(rng), {u(rng), u(rng)});
    else if (kind == "box")
        p.shape = Box(r(rng), r(rng), {u(rng), u(rng)}, angle(rng));
    else if (kind == "triangle")
        p.shape = Triangle(rng);
    else
        p.shape = Edge(rng);
    // Circles and boxes already sit off their own origin, so this angle also swings them around
    // the given point.
    p.xf.Set(at, angle(rng));
    return p;
}

TEST(PhysicsOverlap, AgreesWithBox2dOnEveryKindOfPair) {
    const std::vector<std::string> kinds = {"circle", "box", "triangle", "edge"};
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> spread(-3.0f, 3.0f), far(-2000.0f, 2000.0f);
    for (const std::string& ka : kinds)
        for (const std::string& kb : kinds) {
            int overlaps = 0, misses = 0, disagreements = 0, asymmetric = 0, unsure = 0;
            // The remainder of i by 4 picks the kind of pair: 0 is far from the origin, 1 and 3
            // are slid together near it, and 2 stays at random near it. The last group is the 1000
            // pairs in which unsure answers are counted.
            for (int i = 0; i < 4000; ++i) {
                // Near the origin, and far from it where floats are coarse.
                b2Vec2 base = i % 4 == 0 ? b2Vec2(far(rng), far(rng)) : b2Vec2(0, 0);
                Placed a = Make(ka, rng, base);
                Placed b = Make(kb, rng, base + b2Vec2(spread(rng), spread(rng)));
                // Half the pairs slid along the line between them until they all but touch, so
                // that the edge of touching is tried from both sides.
                if (i % 2 == 1) {
                    b2DistanceInput in;
                    in.proxyA.Set(a.shape.get(), 0);
                    in.proxyB.Set(b.shape.get(), 0);
                    in.transformA = a.xf;
                    in.transformB = b.xf;
                    // Measures between the rounded surfaces instead of the core shapes, so the
                    // distance is the gap that is really left to close.
                    in.useRadii = true;
                    b2SimplexCache cache;
                    // b2Distance reads the cache as a warm start, so it must be marked empty
                    // before the first call.
                    cache.count = 0;
                    b2DistanceOutput out;
                    b2Distance(&out, &cache, &in);
                    b2Vec2 d = out.pointB - out.pointA;
                    // Overlapping pairs report distance 0 and stay where they are; the length test
                    // keeps the division below from dividing by zero.
                    if (out.distance > 0 && d.Length() > 0) {
                        // Gives 0, 1 or 2 millionths with either sign. b moves towards a by the
                        // gap plus this nudge, so a positive value leaves a slight overlap and a
                        // negative one a slight gap.
                        float nudge = (i % 8 < 4 ? -1.0f : 1.0f) * float(i % 3) * 1e-6f;
                        b.xf.p -= ((out.distance + nudge) / d.Length()) * d;
                    }
                }
                bool expected = b2TestOverlap(a.shape.get(), 0, b.shape.get(), 0, a.xf, b.xf);
                bool got = ShapesOverlap(a.shape.get(), 0, b.shape.get(), 0, a.xf, b.xf);
                Overlap quick = QuickOverlap(a.shape.get(), 0, b.shape.get(), 0, a.xf, b.xf);
                (expected ? overlaps : misses)++;
                disagreements += expected != got;
                asymmetric += quick != QuickOverlap(b.shape.get(), 0, a.shape.get(), 0, b.xf, a.xf);
                if (i % 4 == 2) unsure += quick == Overlap::Unsure;  // placed at random near 0
            }
            EXPECT_EQ(disagreements, 0) << ka << " with " << kb;
            EXPECT_EQ(asymmetric, 0) << ka << " with " << kb;
            // Circles with circles or polygons placed at random (1000 pairs) are mostly answered
            // without Box2D's iteration.
            if (ka == "circle" && kb != "edge") {
                EXPECT_LT(unsure, 100) << ka << " with " << kb;
            }
            // Both answers were really tried.
            EXPECT_GT(overlaps, 400) << ka << " with " << kb;
            EXPECT_GT(misses, 400) << ka << " with " << kb;
        }
}

TEST(PhysicsOverlap, PlainCases) {
    b2Transform at0, at;
    at0.SetIdentity();
    auto unit = Circle(0.5f, {0, 0});
    auto box = Box(2, 2, {0, 0}, 0);
    // The moving circle has radius 0.5. Two such circles touch at distance 1, so 1.2 misses and
    // (0.9, 0.1), about 0.91, hits. The box side is at 2, so a centre at 2.6 misses by 0.1. From
    // the corner (2, 2) the point (2.4, 2.4) is 0.57 away and misses, while (2.3, 2.3) is 0.42
    // away and hits.
    struct Case {
        const char* what;
        const b2Shape* other;
        b2Vec2 where;
        bool overlap;
    } cases[] = {
        {"circles apart", unit.get(), {1.2f, 0}, false},
        {"circles crossing", unit.get(), {0.9f, 0.1f}, true},
        {"circle inside a box", box.get(), {0.3f, -0.4f}, true},
        {"circle beside a side", box.get(), {2.6f, 0}, false},
        {"circle over a side", box.get(), {2.4f, 1.0f}, true},
        {"circle off a corner", box.get(), {2.4f, 2.4f}, false},
        {"circle on a corner", box.get(), {2.3f, 2.3f}, true},
    };
    for (const Case& c : cases) {
        // The angle must not change the answer, because the circle is centred on its own origin.
        at.Set(c.where, 0.3f);
        EXPECT_EQ(ShapesOverlap(unit.get(), 0, c.other, 0, at, at0), c.overlap) << c.what;
        EXPECT_EQ(ShapesOverlap(c.other, 0, unit.get(), 0, at0, at), c.overlap) << c.what;
    }
}

}  // namespace
}  // namespace kq::test
