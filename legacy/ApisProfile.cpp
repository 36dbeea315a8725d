// The older client's profile requests: the profile into the menu's labels, the avatar upload,
// the personal details, the password change and the reset by phone number.
#include "engine/core/Log.h"
#include "engine/net/Url.h"
#include "engine/store/PlayerPrefs.h"
#include "legacy/APIsManager.h"
#include "legacy/LegacyPicture.h"
#include "legacy/Panels.h"
#include "services/records/AccountRecords.h"

namespace kq {

using legacy::Show;

namespace {

// Sends the signed-in user's account requests as coroutines and puts the answers into labels,
// toggles and the manager's own fields. A routine builds its request through Request, awaits
// SendLegacy, which fills a shared LegacyReply, and then decides from that reply what to change.
// Both password routines hand over to SignOutAfterPassword once the service answers "success", so
// the screen change and sign-out live in one place. UserProfile also leaves userEmail and
// avatarIndex on the manager. Labels written through SetLabel may be missing: an empty reference
// is skipped.
void SetLabel(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.get()) t->set_text(text);
}

}  // namespace

// The address language and session token are read at the moment of the call, so a request belongs
// to the session and language current when it is built, not when it is sent. jsonBody is moved
// into the builder.
HttpRequest APIsManager::Request(const LegacyRow& row, std::string jsonBody,
                                 const std::string& query) const {
    return BuildLegacyRequest(LegacyAddress(basicURL, row, LanguageId(), query), row, sessionToken,
                              std::move(jsonBody));
}

// The closing routine is started beside this one, not awaited: the panels change after a fixed
// 0.25 seconds even if it is still running. An empty closing is allowed and skips straight to the
// wait.
Routine APIsManager::SignOutAfterPassword(CoroutineResponse closing) {
    if (closing) StartCoroutine(closing());
    co_await WaitForSeconds{0.25f};
    Show(aPIDataPanel, true);
    Show(signinPanel, true);
    Show(mainMenuPanel, false);
    LogOut();
}

// The unnamed string argument is ignored. A lost connection, an unreadable body or a status other
// than "success" returns before any label, toggle or field is touched, so the earlier values stay
// on screen.
Routine APIsManager::UserProfile(Ref<Text> userNameText, Ref<Text> userAgeText, std::string,
                                 Ref<Text> userEmailText, Ref<Toggle> maleToggle,
                                 Ref<Toggle> femaleToggle, Ref<Image> userAvatar) {
    auto reply = std::make_shared<LegacyReply>();
    co_await SendLegacy(Request(legacy_rows::kUserProfile), legacy_rows::kUserProfile, reply);
    SuccessResponseParams answer;
    if (reply->connectionFailed() || !kq::json::FromJson(reply->body(), answer) ||
        answer.status != "success")
        co_return;
    const UserProfileData& d = answer.data;
    SetLabel(userNameText, d.name);
    // An age of zero or less counts as not given: 0 shows a blank label, 34 shows "34".
    SetLabel(userAgeText, d.age <= 0 ? "" : std::to_string(d.age));
    // An empty gender clears both toggles, while a text other than "male" or "female" leaves both
    // as they were.
    if (d.gender == "male") {
        if (Toggle* t = maleToggle.get()) t->set_isOn(true);
    } else if (d.gender == "female") {
        if (Toggle* t = femaleToggle.get()) t->set_isOn(true);
    } else if (d.gender.empty()) {
        if (Toggle* t = maleToggle.get()) t->set_isOn(false);
        if (Toggle* t = femaleToggle.get()) t->set_isOn(false);
    }
    SetLabel(userEmailText, d.email);
    // Has to follow the SetLabel call above, since the address is read back from the label; read
    // earlier, it would be the previous text. Without a label the record's value is used.
    userEmail = userEmailText.get() ? userEmailText->text() : d.email;
    avatarIndex = d.avatar_index;
    // With no picture address the image keeps what it shows; avatarIndex has already been stored
    // by then.
    if (d.user_avatar.empty()) co_return;
    std::vector<Ref<Image>> targets{userAvatar};
    co_await legacy::FetchPicture(d.user_avatar, std::move(targets));
}

Routine APIsManager::UploadAvatar(std::shared_ptr<const RgbaImage> userAvatar, int avatarindex) {
    MultipartForm form;
    form.AddField("avatar_index", std::to_string(avatarindex));
    std::string error;
    std::vector<std::uint8_t> jpeg =
        userAvatar ? EncodeJpeg(*userAvatar, 75, &error) : std::vector<std::uint8_t>{};
    // A null picture and a failed encoding both arrive here as an empty vector, so one test stops
    // the upload before a request is built. The log line tells the two apart.
    if (jpeg.empty()) {
        Debug::Log("avatar not encoded: " + (userAvatar ? error : std::string("no picture")));
        co_return;
    }
    form.AddFile("avatar", "avatar.jpg", "image/jpeg", std::string(jpeg.begin(), jpeg.end()));
    HttpRequest request = Request(legacy_rows::kUploadAvatar);
    // Request was called without a JSON body; the multipart form is attached to the finished
    // request afterwards, so address and token still come from the common path.
    request.SetMultipart(std::move(form));
    auto reply = std::make_shared<LegacyReply>();
    // Sent at once, online or not; only the log hears of it.
    co_await SendLegacy(std::move(request), legacy_rows::kUploadAvatar, reply);
    Debug::Log(WithoutSecrets(reply->body()));
    // The outcome is taken from the connection and the HTTP status; the body is logged above but
    // not parsed.
    if (reply->connectionFailed() || !reply->response().isHttpSuccess())
        Debug::Log("avatar upload failed: " +
                   (reply->connectionFailed()
                        ? reply->response().error
                        : "HTTP " + std::to_string(reply->response().status)));
    else
        Debug::Log("Uploaded Successfully");
}

Routine APIsManager::EditPersonalInfo(std::string updatedName, std::string updatedAge,
                                      std::string updatedGender,
                                      std::shared_ptr<const RgbaImage> userAvatar) {
    EditInfo form;
    form.name = updatedName;
    form.age = updatedAge;
    form.gender = updatedGender;
    form.avatar = userAvatar;
    auto reply = std::make_shared<LegacyReply>();
    co_await SendLegacy(Request(legacy_rows::kEditInfo, LegacyBody(form)), legacy_rows::kEditInfo,
                        reply);
    // Nothing on screen: the menu shows the new values itself.
    Debug::Log(reply->connectionFailed() ? reply->response().error : WithoutSecrets(reply->body()));
}

// A lost connection ends the routine quietly, with no alert and no sign-out. A refusal shows the
// alert with the service's message and keeps the user signed in; passwordResetResponse runs only
// after a success.
Routine APIsManager::NewPasswordSet(std::string oldPassword, std::string newPassword,
                                    std::string confirmPassword,
                                    CoroutineResponse passwordResetResponse,
                                    Ref<Text> InvalidPasswordText,
                                    Ref<GameObject> wrongPassAlertObj) {
    NewPassword form;
    form.old_password = oldPassword;
    form.password = newPassword;
    form.password_confirmation = confirmPassword;
    form.language_id = LanguageId();
    auto reply = std::make_shared<LegacyReply>();
    co_await SendLegacy(Request(legacy_rows::kNewPassword, LegacyBody(form)),
                        legacy_rows::kNewPassword, reply);
    if (reply->connectionFailed()) co_return;
    // The parse result is dropped on purpose, because the branch below looks at status alone: a
    // body that does not set it to "success" ends in the alert.
    SuccessResponseParams answer;
    (void)kq::json::FromJson(reply->body(), answer);
    if (answer.status != "success") {
        Show(wrongPassAlertObj, true);
        SetLabel(InvalidPasswordText, answer.message);
        co_return;
    }
    co_await SignOutAfterPassword(std::move(passwordResetResponse));
}

Routine APIsManager::PasswordResetByPhone(Ref<Text> passwordResponseText,
                                          CoroutineResponse passwordResetResponse,
                                          Ref<GameObject> wrongPassAlertObj) {
    LoadingPanelDisplay("");
    NewPassword form;
    form.language_id = LanguageId();
    auto reply = std::make_shared<LegacyReply>();
    co_await SendLegacy(Request(legacy_rows::kResetByPhone, LegacyBody(form)),
                        legacy_rows::kResetByPhone, reply);
    SuccessResponseParams answer;
    // Keeps three failures apart for the label below: a readable refusal shows the service's
    // message, a lost connection shows the transport error, and an answer that cannot be parsed
    // shows an empty text.
    const bool read =
        !reply->connectionFailed() && static_cast<bool>(kq::json::FromJson(reply->body(), answer));
    if (!read || answer.status != "success") {
        // A refusal or no answer: the loading panel opened for the request goes.
        Show(loadingPanel, false);
        Show(wrongPassAlertObj, true);
        SetLabel(
            passwordResponseText,
            read ? answer.message : (reply->connectionFailed() ? reply->response().error : ""));
        co_return;
    }
    // The same message goes to the caller's label and to the manager's own response object, and
    // both are filled before SignOutAfterPassword starts switching panels.
    SetLabel(passwordResponseText, answer.message);
    Show(signInSuccessResponseObj, true);
    SetLabel(signInResponseText, answer.message);
    co_await SignOutAfterPassword(std::move(passwordResetResponse));
}

}  // namespace kq
