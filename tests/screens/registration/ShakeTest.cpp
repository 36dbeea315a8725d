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

TEST_F(ShakeTest, MovesTenUnitsForThreeLoopsAndComesBackToRest) {
    const float y = label->transform()->localPosition().y;
    ShowingError(label, "Wrong password");
    EXPECT_EQ(label->text(), "Wrong password");
    float most = Run(0.25f);
    EXPECT_GT(most, 8.0f);
    EXPECT_LE(most, 10.01f);
    Run(0.2f);
    EXPECT_FLOAT_EQ(label->transform()->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(label->transform()->localPosition().y, y);
}

TEST_F(ShakeTest, ASecondShakeRestartsFromRest) {
    ShowingError(label, "first");
    Run(0.05f);
    EXPECT_NE(label->transform()->localPosition().x, 0.0f);
    ShowingError(label, "second");
    EXPECT_FLOAT_EQ(label->transform()->localPosition().x, 0.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(label->transform()->localPosition().x, 0.0f);
    EXPECT_EQ(label->text(), "second");
}

}  // namespace
}  // namespace kq
