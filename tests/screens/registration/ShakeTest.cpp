// The field-message shake on a headless scene, frame by frame.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIFactory.h"
#include "screens/registration/ShakeText.h"

namespace kq {
namespace {

class ShakeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        Canvas* canvas = ui::CreateCanvas("Canvas");
        label = ui::CreateText(canvas->transform(), "Message", "", 40, {600, 80}, {0, -200});
    }
    void TearDown() override { Engine::Reset(); }
    // Steps `seconds` of 60 fps frames; returns the largest |local x| seen.
    float Run(float seconds) {
        float most = 0;
        for (int i = 0; i < int(seconds * 60); ++i) {
            Engine::Step(1.0 / 60.0);
            most = std::max(most, std::fabs(label->transform()->localPosition().x));
        }
        return most;
    }
    Text* label = nullptr;
};

TEST_F(ShakeTest, ShakesTenUnitsAboutItsOwnPlaceAndComesBackThere) {
    // A label at the centre, and one that its page placed to the left.
    for (float x : {0.0f, -215.0f}) {
        SCOPED_TRACE(x);
        label = ui::CreateText(GameObject::Find("Canvas")->transform(), "Placed", "", 40, {600, 80},
                               {0, -200});
        label->transform()->set_localPosition({x, -200, 0});
        const Vector3 home = label->transform()->localPosition();
        ResetShake(label);  // a label never shaken stays where it is
        EXPECT_EQ(label->transform()->localPosition().x, x);
        ShowingError(label, "Wrong password");
        EXPECT_EQ(label->text(), "Wrong password");
        float most = 0;
        for (int i = 0; i < 15; ++i) {
            Engine::Step(1.0 / 60.0);
            most = std::max(most, std::fabs(label->transform()->localPosition().x - x));
        }
        EXPECT_GT(most, 8.0f);
        EXPECT_LE(most, 10.01f);
        Run(0.3f);
        EXPECT_FLOAT_EQ(label->transform()->localPosition().x, home.x);
        EXPECT_FLOAT_EQ(label->transform()->localPosition().y, home.y);

        // Stopped half-way by a second shake, or by a reset: back home every time.
        ShowingError(label, "first");
        Run(0.05f);
        EXPECT_NE(label->transform()->localPosition().x, x);
        ShowingError(label, "second");
        EXPECT_FLOAT_EQ(label->transform()->localPosition().x, x);
        Run(0.05f);
        ResetShake(label);
        EXPECT_FLOAT_EQ(label->transform()->localPosition().x, x);
        ShowingError(label, "third");
        Run(0.5f);
        EXPECT_FLOAT_EQ(label->transform()->localPosition().x, x);
        EXPECT_EQ(label->text(), "third");
    }
}

}  // namespace
}  // namespace kq
