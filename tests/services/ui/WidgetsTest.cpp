// The small shared widgets on a headless scene: password eye, circular fill, spinner and the
// no-connection panel's texts.
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/net/Reachability.h"
#include "engine/ui/UIFactory.h"
#include "services/ui/CircleFillHandler.h"
#include "services/ui/CommanCanvas.h"
#include "services/ui/CommanResources.h"
#include "services/ui/NoConnectionHandler.h"
#include "services/ui/PasswordShowHandler.h"
#include "services/ui/RotateObj.h"

namespace kq::test {
namespace {

// Checks four shared widgets by building each in code, setting its public fields or calling it,
// stepping frames and reading back what it shows. The frames matter: a changed field such as
// fillValue is read by the widget during a step, not when it is assigned. Angles are first brought
// into one positive turn, so -90 and 270 compare as the same rotation.
float Angle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

TEST_F(UiTest, PasswordEyeShowsAndMasksAndTwiceReturnsToTheStart) {
    // Created before the handler, since the eye's two icons are compared with the ones held here.
    CommanResources* res = CreateCommanResources();
    Canvas* canvas = ui::CreateCanvas("Screen");
    InputField* field = ui::CreateInputField(canvas->transform(), "Password", "Password");
    field->set_contentType(InputField::ContentType::Password);
    field->set_text("secret");
    auto* eyeHandler = field->gameObject()->AddComponent<PasswordShowHandler>();
    eyeHandler->eye = ui::CreateImage(field->transform(), "Eye", Color::white());
    StepFrames(1);

    eyeHandler->ClickToEye();
    EXPECT_EQ(field->contentType(), InputField::ContentType::Standard);
    EXPECT_EQ(eyeHandler->eye->sprite, res->showPasswordIcon);
    EXPECT_EQ(field->textComponent->text(), "secret");
    eyeHandler->ClickToEye();
    EXPECT_EQ(field->contentType(), InputField::ContentType::Password);
    EXPECT_EQ(eyeHandler->eye->sprite, res->hidePasswordIcon);
    // The six letters of "secret" show as six asterisks; what is read is the displayed component,
    // not the field's own text.
    EXPECT_EQ(field->textComponent->text(), "******");
}

TEST_F(UiTest, CircleFillTurnsTheHandleToTheFillsEnd) {
    Canvas* canvas = ui::CreateCanvas("Screen");
    Image* circle = ui::CreateImage(canvas->transform(), "Circle", Color::white());
    circle->type = Image::Type::Filled;
    auto* fill = circle->gameObject()->AddComponent<CircleFillHandler>();
    fill->circleFillImage = circle;
    fill->fillHandler = ui::CreateRect("Handle", circle->transform());
    fill->handlerEdgeImage = ui::CreateRect("Edge", circle->transform());
    // A percentage: 25 becomes a fill amount of 0.25.
    fill->fillValue = 25;
    StepFrames(1);
    EXPECT_FLOAT_EQ(circle->fillAmount(), 0.25f);
    // A quarter of the circle turns the handle by -90 degrees, which Angle gives as 270. The edge
    // image turns by the same amount the other way, to +90.
    EXPECT_NEAR(Angle(fill->fillHandler->localEulerAngles().z), 270.0f, 0.01f);
    EXPECT_NEAR(Angle(fill->handlerEdgeImage->localEulerAngles().z), 90.0f, 0.01f);
    fill->fillValue = 100;
    StepFrames(1);
    EXPECT_FLOAT_EQ(circle->fillAmount(), 1.0f);
}

TEST_F(UiTest, SpinnerTurnsByFrameNotByTime) {
    GameObject* go = GameObject::Create("Spinner");
    auto* spin = go->AddComponent<RotateObj>();
    spin->dir = {0, 0, 1};
    spin->speed = 5;
    // Three frames at speed 5 make 15 degrees.
    StepFrames(3, 1.0 / 60.0);
    EXPECT_NEAR(Angle(go->transform()->localEulerAngles().z), 15.0f, 0.01f);
    // These frames are twelve times as long, yet add only another 15 degrees. A turn scaled by
    // time would go twelve times as far here.
    StepFrames(3, 0.2);
    EXPECT_NEAR(Angle(go->transform()->localEulerAngles().z), 30.0f, 0.01f);
}

TEST_F(UiTest, NoConnectionPanelTakesTheScreenTextsWhenItShows) {
    CommanCanvas* overlay = CreateCommanCanvas();
    auto* texts = overlay->internetConnectionPanel->GetComponent<NoConnectionHandler>();
    // Fatal, because the pointer is dereferenced below.
    ASSERT_NE(texts, nullptr);
    // Shown before the texts are there: the scene's own texts stay.
    Reachability::ForceOffline(true);
    StepFrames(1);
    ASSERT_TRUE(overlay->internetConnectionPanel->activeInHierarchy());
    EXPECT_EQ(texts->oppsText->text(), "OOPS!");
    EXPECT_EQ(texts->noInternetText->text(), "No internet connection");
    // The panel takes its texts when it shows, so the connection has to come back for a frame and
    // drop again before the loaded texts can appear.
    Reachability::ForceOffline(false);
    StepFrames(1);

    LoadScreenTexts("Statement");
    Reachability::ForceOffline(true);
    StepFrames(1);
    EXPECT_EQ(texts->oppsText->text(), "Whoops");
    EXPECT_EQ(texts->noInternetText->text(), "You are offline");
    EXPECT_EQ(texts->noInternetText2->text(), "We wait for the connection");
}

}  // namespace
}  // namespace kq::test
