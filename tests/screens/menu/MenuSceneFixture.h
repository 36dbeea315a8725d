// The games-menu scene tests' fixture: a fresh world and data folder, the real local service with
// a signed-up user, the screen texts of a language, and the scene stepped frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "services/ApiHandler.h"
#include "services/Overlay.h"
#include "tests/support/DataFolder.h"
#include "tests/support/LocalService.h"
#include "tests/support/ServiceData.h"

namespace kq::test {

class MenuOverlay : public Overlay {
  public:
    void OpenLoading() override {
        loading = true;
        ++opened;
    }
    void CloseLoading() override { loading = false; }
    void Error(const std::string& title, const std::string& msg) override {
        errors.push_back({title, msg});
    }
    bool loading = false;
    int opened = 0;
    std::vector<std::pair<std::string, std::string>> errors;
};

// The active object of that name (or at that /path from a root), as a script finds it; null when
// there is none.
GameObject* Find(const std::string& name);
// "Name/child/path" below the first object of that name, inactive ones included.
GameObject* FindPath(const std::string& path);

class MenuSceneTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Service options (faults) for the next StartService; call before it.
    virtual std::vector<std::string> ServiceArgs() { return {}; }

    bool StartService();
    // Signs up a fresh user through the app's client and stores the session as a sign-in does.
    bool SignUp(const std::string& name = "Layla Haddad");
    // Chooses a language (1 English, 2 Arabic) and loads its screen texts.
    bool LoadTexts(int languageInd, const std::string& direction);
    // Loads the menu scene and steps until its start-up has finished.
    bool OpenMenu(double seconds = 10.0);
    bool StepUntil(const std::function<bool()>& done, double seconds = 10.0);
    void StepFrames(int frames);
    // Taps the centre of an object: press, then release after `holdSeconds` (moving by `drag`
    // reference pixels on the way when given).
    void Press(GameObject* object, double holdSeconds, float dragY = 0);
    // Request lines of the service log that contain `path`.
    int ServiceRequests(const std::string& path) const;
    // Runs SQL on the service's database (the training plan of the day).
    bool ServiceSql(const std::string& sql);
    std::string Today() const;

    // Draws offscreen at 540 x 960 from now on (for screenshots).
    static void Headless();
    // Steps `frames` frames, then saves the screen as `folder`/`name` in the test's folder and
    // returns the path.
    std::string Shoot(const std::string& folder, const std::string& name, int frames = 20);

    static std::string TextOf(const std::string& objectName);
    static bool ActiveObject(const std::string& objectName);

    std::unique_ptr<testing::DataFolder> data;
    std::unique_ptr<kq::testing::LocalService> service;
    ApiHandler* api = nullptr;
    MenuOverlay overlay;
    std::string dir;
    std::string email;
    std::vector<std::string> log;

  private:
    int hook_ = 0;
    int listener_ = 0;
};

}  // namespace kq::test
