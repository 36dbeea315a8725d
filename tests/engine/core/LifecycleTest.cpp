// Lifecycle order, activation, deferred destroy, Ref nulling, instantiation and singletons.
#include "CoreFixture.h"

using namespace kq;
using namespace kq::testing;
using V = std::vector<std::string>;

namespace {

// The active flag is set between BeginBuild and EndBuild, before the object can wake, so an object
// built with active false leaves this helper with nothing in the call log. With active true, Awake
// and OnEnable have already run by the time the pointer is returned.
GameObject* Built(const std::string& name, bool active, Transform* parent = nullptr) {
    Engine::BeginBuild();
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<Recorder>();
    go->SetActive(active);
    Engine::EndBuild();
    return go;
}

// The first copy to wake claims the static pointer and persists across scenes. A later copy sees
// the pointer taken and marks its own object for destruction. Both statics outlive a test, so a
// test that uses them has to reset them first.
struct Single : Behaviour {
    static inline Single* instance = nullptr;
    static inline int updates = 0;
    void Awake() override {
        // The early return keeps a later copy from replacing the pointer or marking itself
        // persistent.
        if (instance && instance != this) {
            Destroy(gameObject());
            return;
        }
        instance = this;
        DontDestroyOnLoad(gameObject());
    }
    void Update() override { ++updates; }
    void OnDestroy() override {
        // Only the holder clears the pointer. Without this check, the teardown of a rejected copy
        // would wipe the pointer to the copy that stays.
        if (instance == this) instance = nullptr;
    }
};

}  // namespace

TEST_F(CoreTest, ObjectsWakeInOrderAndStartBeforeTheirFirstUpdate) {
    struct Case {
        const char* label;
        bool active;
        V afterBuild;
        V afterOneFrame;
    };
    const Case cases[] = {
        {"active",
         true,
         {"A.Awake", "A.OnEnable"},
         {"A.Awake", "A.OnEnable", "A.Start", "A.Update"}},
        {"inactive", false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Objects from the previous case must go before the next one is built, or the old A would
        // also log its Update. The call log is emptied separately.
        Engine::Reset();
        Calls().clear();
        Built("A", c.active);
        EXPECT_EQ(Calls(), c.afterBuild);
        Frames(1);
        EXPECT_EQ(Calls(), c.afterOneFrame);
    }
}

// Three objects share one build, which shows how calls are grouped: Awake and OnEnable run as a
// pair for each object, while Start and Update run as separate passes over all objects.
TEST_F(CoreTest, AllAwakesOfABuildRunBeforeAnyStartInCreationOrder) {
    Engine::BeginBuild();
    for (const char* n : {"A", "B", "C"}) GameObject::Create(n)->AddComponent<Recorder>();
    Engine::EndBuild();
    Frames(1);
    EXPECT_EQ(Calls(), (V{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "C.Awake", "C.OnEnable",
                          "A.Start", "B.Start", "C.Start", "A.Update", "B.Update", "C.Update"}));
}

TEST_F(CoreTest, InactiveObjectWakesWhenFirstActivatedAndTogglesEnableEachTime) {
    GameObject* a = Built("A", false);
    Frames(2);
    EXPECT_TRUE(Calls().empty());
    // Activation outside a build wakes the object inside SetActive itself, since the log is
    // checked before another frame is stepped. Start still waits for the next frame.
    a->SetActive(true);
    EXPECT_EQ(Calls(), (V{"A.Awake", "A.OnEnable"}));
    Frames(1);
    // Switching off and on between two frames still logs both edges. Awake and Start are not
    // repeated, so the frame that follows adds only an Update.
    a->SetActive(false);
    a->SetActive(true);
    Frames(1);
    EXPECT_EQ(Calls(), (V{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.OnDisable",
                          "A.OnEnable", "A.Update"}));
}

TEST_F(CoreTest, ChildFollowsTheActivityOfItsParent) {
    GameObject* parent = Built("P", true);
    GameObject* child = Built("C", true, parent->transform());
    // Drops the wake-up calls of the two builds so that only the toggling below is compared.
    Calls().clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag stays set while the parent is off, and that is why it comes back
    // without a SetActive call of its own.
    EXPECT_TRUE(child->activeSelf());
    parent->SetActive(true);
    // The parent is notified before the child in both directions; switching off does not reverse
    // the order.
    EXPECT_EQ(Calls(), (V{"P.OnDisable", "C.OnDisable", "P.OnEnable", "C.OnEnable"}));
}

TEST_F(CoreTest, InstantiatedDuringUpdateWakesAtOnceAndStartsNextFrameSeeingLaterValues) {
    struct Spawner : Behaviour {
        Recorder* spawned = nullptr;
        void Update() override {
            // Update runs every frame, so this guard limits the test to one spawned object.
            if (spawned) return;
            GameObject* go = Instantiate([] {
                GameObject* g = GameObject::Create("S");
                g->AddComponent<Recorder>();
                return g;
            });
            spawned = go->GetComponent<Recorder>();
            Calls().push_back("after-instantiate");
            spawned->value = 7;  // set after Instantiate returns: Start must see it
        }
    };
    Built("A", true)->AddComponent<Spawner>();
    Frames(1);
    EXPECT_EQ(CallsOf("S."), (V{"S.Awake", "S.OnEnable"}));
    // Works on a copy of the log, so the iterators below stay valid whatever is logged later.
    auto all = Calls();
    auto at = std::find(all.begin(), all.end(), "after-instantiate");
    ASSERT_NE(at, all.end());
    // The entry just before the marker must be the spawned object's last wake-up call. Stepping
    // back one is valid because A's own wake-up calls are already in the log.
    EXPECT_EQ(*(at - 1), "S.OnEnable");  // woke inside Instantiate
    Frames(1);
    EXPECT_EQ(CallsOf("S."), (V{"S.Awake", "S.OnEnable", "S.Start", "S.Update"}));
    auto* s = GameObject::Find("S")->GetComponent<Recorder>();
    // The value was set in frame 1 after Instantiate returned and Start ran in frame 2, so the
    // copy taken by Start holds 7.
    EXPECT_EQ(s->startValue, 7);
}

TEST_F(CoreTest, DestroyMarksAtOnceAndFreesAtTheEndOfTheFrame) {
    GameObject* parent = Built("P", true);
    GameObject* child = Built("C", true, parent->transform());
    // These handles compare equal to null as soon as their target is marked. The one to the
    // child's component shows that marking a parent reaches its children and their components too.
    Ref<GameObject> parentRef = parent;
    Ref<Recorder> childRecorder = child->GetComponent<Recorder>();
    Frames(1);
    Calls().clear();

    Object::Destroy(parent);
    EXPECT_EQ(parentRef, nullptr);
    EXPECT_EQ(childRecorder, nullptr);
    EXPECT_EQ(GameObject::Find("P"), nullptr);
    EXPECT_EQ(GameObject::Find("C"), nullptr);
    EXPECT_TRUE(Calls().empty());  // teardown waits for the end of the frame
    EXPECT_THROW((void)childRecorder->value, NullReferenceError);

    // Counted after Destroy but before the frame ends, so both marked objects are still included.
    // The frame then removes parent and child, which gives the difference of 2.
    size_t before = Engine::objectCount();
    Frames(1);
    // Teardown finishes one object before it turns to the next: the parent's OnDisable and
    // OnDestroy both come before the child's OnDisable.
    EXPECT_EQ(Calls(), (V{"P.OnDisable", "P.OnDestroy", "C.OnDisable", "C.OnDestroy"}));
    EXPECT_EQ(Engine::objectCount(), before - 2);
}

TEST_F(CoreTest, DestroyDuringUpdateStopsCallbacksOfLaterObjectsThatFrame) {
    struct Killer : Behaviour {
        Ref<GameObject> victim;
        void Update() override { Destroy(victim); }
    };
    // K gets a build of its own ahead of V, because creation order decides which of them updates
    // first.
    Engine::BeginBuild();
    Killer* killer = GameObject::Create("K")->AddComponent<Killer>();
    Engine::EndBuild();
    killer->victim = Built("V", true);
    Frames(
        1);  // V woke and started in frame 1, but K (first in order) destroys it before its Update
    EXPECT_EQ(CallsOf("V."), (V{"V.Awake", "V.OnEnable", "V.Start", "V.OnDisable", "V.OnDestroy"}));
}

TEST_F(CoreTest, DelayedDestroyWaitsScaledSeconds) {
    GameObject* a = Built("A", true);
    Ref<GameObject> ref = a;
    Object::Destroy(a, 0.5f);
    // At 60 frames a second the delay of 0.5 s is 30 frames. After 29 frames (0.483 s) the object
    // must still live, and after 31 (0.517 s) it must be gone, which leaves a frame of slack for
    // rounding on either side.
    Frames(29);
    EXPECT_NE(ref, nullptr);
    Frames(2);
    EXPECT_EQ(ref, nullptr);
}

TEST_F(CoreTest, SecondSingletonCopyDestroysItselfAndDoesNothingElse) {
    Single::instance = nullptr;
    Single::updates = 0;
    // Both copies wake at the end of the same build in creation order, so the first one claims the
    // pointer.
    Engine::BeginBuild();
    Single* first = GameObject::Create("first")->AddComponent<Single>();
    GameObject::Create("second")->AddComponent<Single>();
    Engine::EndBuild();
    Frames(1);
    EXPECT_EQ(Single::instance, first);
    // The counter is shared by both copies, so a total of 1 after one frame means the second copy
    // never updated.
    EXPECT_EQ(Single::updates, 1);
    EXPECT_EQ(GameObject::Find("second"), nullptr);
}

TEST_F(CoreTest, DisabledBehaviourGetsNoUpdateAndStartsWhenEnabled) {
    GameObject* a = Built("A", true);
    auto* r = a->GetComponent<Recorder>();
    // OnEnable was already logged when the build ended, so disabling adds an OnDisable. Start has
    // not run yet and stays pending until the component is enabled again.
    r->set_enabled(false);
    Frames(2);
    EXPECT_EQ(Calls(), (V{"A.Awake", "A.OnEnable", "A.OnDisable"}));
    r->set_enabled(true);
    Frames(1);
    EXPECT_EQ(Calls(),
              (V{"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnEnable", "A.Start", "A.Update"}));
}

TEST_F(CoreTest, AnExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    // T is built before A, so the exception is thrown before A's turn and A's Update shows that
    // the frame continued.
    Built("T", true)->AddComponent<Thrower>();
    Built("A", true);
    Frames(1);
    EXPECT_EQ(CallsOf("A.Update").size(), 1u);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

TEST_F(CoreTest, FindsByNamePathAndTagSkipInactiveObjects) {
    GameObject* root = GameObject::Create("Root");
    GameObject* panel = GameObject::Create("Panel", root->transform());
    GameObject* label = GameObject::Create("Label", panel->transform());
    label->tag = "ST";
    EXPECT_EQ(GameObject::Find("Label"), label);
    EXPECT_EQ(GameObject::Find("/Root/Panel/Label"), label);
    EXPECT_EQ(GameObject::Find("Root/Panel"), panel);
    // A path given to a transform is relative to that transform, so it leaves out Root.
    EXPECT_EQ(root->transform()->Find("Panel/Label"), label->transform());
    EXPECT_EQ(GameObject::FindWithTag("ST"), label);
    // Only the middle object is switched off. Label keeps its own flag but is no longer active in
    // the hierarchy, which is enough to hide it from the global lookups.
    panel->SetActive(false);
    EXPECT_EQ(GameObject::Find("Label"), nullptr);
    EXPECT_EQ(GameObject::Find("/Root/Panel/Label"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("ST"), nullptr);
    EXPECT_EQ(root->transform()->Find("Panel/Label"),
              label->transform());  // children by name see all
}

TEST_F(CoreTest, SiblingIndexAndReparentingKeepWorldPlacement) {
    GameObject* a = GameObject::Create("A");
    a->transform()->set_position({10, 0, 0});
    a->transform()->set_localScale({2, 2, 1});
    GameObject* b = GameObject::Create("B");
    b->transform()->set_position({12, 4, 0});
    // Reparenting keeps the world position and recomputes the local one: (12 - 10) / 2 = 1 and (4
    // - 0) / 2 = 2, with the parent at x 10 and scaled by 2.
    b->transform()->SetParent(a->transform());
    EXPECT_NEAR(b->transform()->localPosition().x, 1.0f, 1e-5);
    EXPECT_NEAR(b->transform()->localPosition().y, 2.0f, 1e-5);
    EXPECT_NEAR(b->transform()->position().x, 12.0f, 1e-5);
    // The local offset (1, 2) is scaled to (2, 4), turned by 90 degrees to (-4, 2) and added to
    // the parent's (10, 0), which gives (6, 2).
    a->transform()->set_localEulerAngles({0, 0, 90});
    EXPECT_NEAR(b->transform()->position().x, 10 - 4, 1e-4);  // rotated with its parent
    EXPECT_NEAR(b->transform()->position().y, 2, 1e-4);

    GameObject* c = GameObject::Create("C", a->transform());
    GameObject* d = GameObject::Create("D", a->transform());
    // The children were B, C, D. Moving D to the front makes them D, B, C, so C ends at index 2.
    d->transform()->SetSiblingIndex(0);
    EXPECT_EQ(a->transform()->GetChild(0), d->transform());
    EXPECT_EQ(c->transform()->GetSiblingIndex(), 2);
    EXPECT_EQ(a->transform()->GetChild(5), nullptr);  // logged, not a crash
    EXPECT_FALSE(errors.empty());
}
