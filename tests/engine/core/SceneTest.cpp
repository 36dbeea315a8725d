// Scene loading: persistent objects survive, scene objects are torn down, routines end with them.
#include "CoreFixture.h"
#include "engine/core/Resources.h"

#include <filesystem>
#include <fstream>

using namespace kq;
using namespace kq::testing;
using V = std::vector<std::string>;

namespace {
Routine CountForever(int* n) {
    for (;;) {
        // Waits before counting, so the count is still 0 when Start returns. The pointer leads
        // into the Runner itself, so the routine must not outlive that component.
        co_await nullptr;
        ++*n;
    }
}
struct Runner : Behaviour {
    int count = 0;
    void Start() override { StartCoroutine(CountForever(&count)); }
};
}  // namespace

TEST_F(CoreTest, LoadSceneTakesEffectAtTheEndOfTheFrame) {
    // Build indices follow the order of registration: First becomes 0 and Second becomes 1, the
    // number loaded further down.
    SceneManager::AddScene("First", [] { GameObject::Create("A")->AddComponent<Recorder>(); });
    SceneManager::AddScene("Second", [] { GameObject::Create("B")->AddComponent<Recorder>(); });
    SceneManager::LoadScene("First");
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);

    Engine::BeginBuild();
    GameObject* keeper = GameObject::Create("Keep");
    keeper->AddComponent<Recorder>();
    // Marked while First is the active scene, so that the later change to Second leaves this
    // object alone.
    Object::DontDestroyOnLoad(keeper);
    Engine::EndBuild();
    Ref<Runner> runner = GameObject::Find("A")->AddComponent<Runner>();
    Frames(3);
    int counted = runner->count;
    EXPECT_GT(counted, 0);
    Calls().clear();

    SceneManager::LoadScene(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "First");  // not yet
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Second");
    // The old scene still gets its full Update in the frame of the change. Its teardown comes
    // next, and only then does the new scene wake. B.Start is absent because it waits for the next
    // frame.
    EXPECT_EQ(Calls(), (V{"A.Update", "Keep.Update", "A.OnDisable", "A.OnDestroy", "B.Awake",
                          "B.OnEnable"}));
    EXPECT_EQ(runner, nullptr);
    EXPECT_NE(GameObject::Find("Keep"), nullptr);
    Frames(2);
    // One update comes from the frame of the scene change and two from the frames after it, so the
    // persistent object missed none.
    EXPECT_EQ(CallsOf("Keep.Update").size(), 3u);
}

TEST_F(CoreTest, LoadSceneAsyncCompletesAndUnknownScenesAreRefused) {
    SceneManager::AddScene("Only", [] { GameObject::Create("X"); });
    auto op = SceneManager::LoadSceneAsync("Only");
    EXPECT_FALSE(op->isDone);
    Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_NE(GameObject::Find("X"), nullptr);

    auto missing = SceneManager::LoadSceneAsync("Nowhere");
    // A refused load is reported as done at once, so code waiting on it does not hang.
    EXPECT_TRUE(missing->isDone);
    SceneManager::LoadScene(9);
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Only");
    // One error for the unknown name and one for the unknown index.
    EXPECT_EQ(errors.size(), 2u);
}

TEST(ResourcesTest, FolderEntriesComeInNaturalOrderAndPathsStayInside) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs at the same time from sharing a folder.
    fs::path root = fs::temp_directory_path() / ("kq-res-" + std::to_string(::getpid()));
    fs::create_directories(root / "Levels");
    for (const char* n : {"10", "2", "1", "level11", "level9"})
        std::ofstream(root / "Levels" / (std::string(n) + ".txt")) << n;
    // The root is shared by the whole process, so the old value is kept and put back at the end.
    std::string old = Resources::Root();
    Resources::SetRoot(root.string());
    std::vector<std::string> names;
    for (auto& t : Resources::LoadAllText("Levels")) names.push_back(t.name);
    // Digit runs are compared as numbers, so 2 comes before 10 and level9 before level11, where
    // plain text order would reverse both. The names come without their extension.
    EXPECT_EQ(names, (V{"1", "2", "10", "level9", "level11"}));
    auto one = Resources::LoadText("Levels/10");
    ASSERT_TRUE(one);
    EXPECT_EQ(one->text, "10");
    EXPECT_FALSE(Resources::LoadText("../etc/passwd"));
    EXPECT_FALSE(Resources::LoadText("/etc/passwd"));
    Resources::SetRoot(old);
    fs::remove_all(root);
}

TEST(NaturalLessTest, ComparesDigitRunsByValue) {
    EXPECT_TRUE(NaturalLess("a2", "a10"));
    EXPECT_FALSE(NaturalLess("a10", "a2"));
    EXPECT_TRUE(NaturalLess("a", "a1"));
    EXPECT_TRUE(NaturalLess("x09", "x10"));
    // Equal strings must compare false both ways, as sorting algorithms require of a less-than
    // function.
    EXPECT_FALSE(NaturalLess("same", "same"));
}
