// A fresh world per test and a component that records the contact callbacks it receives.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace kq::test {

// Gives each physics test a freshly reset engine and a component that logs contact callbacks in
// the order they arrive. While the test steps frames, the engine calls the ContactLog overrides,
// and each of them adds a ContactEntry that the test counts or reads afterwards. Trigger callbacks
// have no contact points, so their normal stays at its default.
struct ContactEntry {
    std::string what;   // "enter", "stay", "exit" (collisions: "center", "cstay", "cexit")
    std::string other;  // name of the other object
    long step;          // fixed step it came in (-1 outside a step)
    Vector2 normal;     // first contact normal of a collision
};

class ContactLog : public Behaviour {
  public:
    std::vector<ContactEntry> entries;
    // Optional. Runs on trigger enter only, after the entry is stored, so a handler already finds
    // it in entries.
    std::function<void(Collider2D*)> onEnter;

    int Count(const std::string& what) const {
        int n = 0;
        for (auto& e : entries) n += e.what == what;
        return n;
    }
    void OnTriggerEnter2D(Collider2D* other) override {
        Add("enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay2D(Collider2D* other) override { Add("stay", other); }
    void OnTriggerExit2D(Collider2D* other) override { Add("exit", other); }
    void OnCollisionEnter2D(Collision2D* c) override { Add("center", c->collider, c); }
    void OnCollisionStay2D(Collision2D* c) override { Add("cstay", c->collider, c); }
    void OnCollisionExit2D(Collision2D* c) override { Add("cexit", c->collider, c); }

  private:
    void Add(const char* what, Collider2D* other, Collision2D* c = nullptr) {
        // Fixed time divided by the step length gives the step number. Rounding absorbs
        // floating-point error: a quotient of 2.9999 still counts as step 3.
        long step =
            Time::inFixedTimeStep ? std::lround(Time::fixedTime / Time::fixedDeltaTime) : -1;
        // A collision may come without contact points, so the first is read only if there is one.
        Vector2 n = c && !c->contacts.empty() ? c->contacts[0].normal : Vector2();
        // The name is stored as a string of its own, so the entry stays readable after the other
        // object is destroyed.
        entries.push_back({what, other->gameObject()->name, step, n});
    }
};

class PhysicsTest : public ::testing::Test {
  public:
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Step(1.0 / 60);
    }
    // Rounds to whole frames, so 0.3 seconds are 18 frames even if the product falls just below
    // 18.
    static void Seconds(double s) { Frames(int(std::lround(s * 60))); }

  protected:
    void SetUp() override {
        Engine::Reset();
        Physics2D::ResetSettings();
    }
    // Resets again after the test, so that settings it changed do not reach tests outside this
    // fixture.
    void TearDown() override {
        Engine::Reset();
        Physics2D::ResetSettings();
    }
};

}  // namespace kq::test
