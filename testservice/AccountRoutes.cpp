// Account endpoints: sign-in, social sign-in, sign-up, password, profile, avatar, log-out,
// deletion.
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/kits/LocalIdentities.h"
#include "testservice/Handlers.h"
#include "testservice/Secrets.h"

namespace kq::service {

namespace {

// These handlers serve the account requests, and AccountRoutes at the end binds them to their
// paths. A handler reads the body, lets the body's language replace the call's where it has one,
// checks the fields, changes the users table and answers with a label in that language. Refusals
// leave either as a thrown HttpError with errors per field or, for the two sign-ins, as a 401
// answer with its own message fields. Login, SocialLogin and SignUp end in SignedIn, which issues
// the token. Work that must follow the database change, such as forgetting tokens or removing an
// old avatar file, is registered with AfterCommit or placed after an explicit commit.
constexpr size_t kMinPassword = 7;
// The longest name, phone and country code an account keeps, in characters; the same for a
// sign-up and an edit, so that no answer that shows an account grows without bound.
constexpr size_t kMaxName = 200, kMaxPhone = 40, kMaxCountry = 8;

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. An e with an
// acute accent is C3 A9: C3 counts, A9 does not, so the result is 1.
size_t Characters(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

// The first of the account's texts that is too long, with the label of its refusal; "" when none.
std::string TooLongField(const std::string& name, const std::string& phone,
                         const std::string& country) {
    // The returned text doubles as the key in the errors object, so it has to be the field's name
    // in the request.
    if (Characters(name) > kMaxName) return "name";
    if (Characters(phone) > kMaxPhone) return "option_phone_number";
    if (Characters(country) > kMaxCountry) return "country_code";
    return "";
}

// Builds the shape in which a field maps to a list of messages, for example {"email": ["..."]},
// the same shape SignUp fills by hand for several fields.
Json FieldErrors(const std::string& field, const std::string& message) {
    Json errors = Json::object();
    errors[field] = Json::array({message});
    return errors;
}

// The app sends the language of these requests in the body ("language_id"), not in the query:
// a language the service has replaces the query's (or the default).
void TakeBodyLanguage(Call& call, int language_id) {
    // An id the content does not have is ignored without an error, so a body without a usable
    // language keeps the call's language.
    if (call.service.content().HasLanguage(language_id)) call.language = language_id;
}

// Changes only ASCII letters, as SQLite's built-in lower() does. The two must agree, because the
// queries compare lower(email) with a value lowered here.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return text;
}

// The shared end of each successful sign-in. The profile is assigned before IssueToken receives
// the same object; in the other order the assignment would overwrite what IssueToken had put
// there.
Reply SignedIn(Call& call, std::int64_t user_id, bool remember, const std::string& message) {
    SuccessResponseParams answer;
    answer.status = "success";
    answer.message = message;
    answer.data = ProfileOf(call, user_id);
    IssueToken(call, user_id, remember, answer.data);
    return Answer(answer);
}

// The comparison ignores ASCII case. Sign-up passes 0 as except_user to leave out no account; an
// edit passes the user's own id, so that keeping the address or changing only its case is not
// refused.
bool EmailTaken(Call& call, const std::string& email, std::int64_t except_user) {
    return call.Db()
        .QueryOne("SELECT id FROM users WHERE lower(email) = ?1 AND id <> ?2",
                  {Lower(email), except_user})
        .has_value();
}

// The picture type of an uploaded avatar from its first bytes; empty when it is not JPEG or PNG.
std::string PictureType(const std::string& data) {
    // The length is tested first, so the comparison has all the bytes it looks at. The name and
    // declared type of the upload play no part.
    if (data.size() > 3 && data.compare(0, 3, "\xFF\xD8\xFF") == 0) return "jpg";
    if (data.size() > 8 && data.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) return "png";
    return "";
}

// Saves the avatar under a fresh name and returns it; the old file is removed by the caller
// after the change is committed to the user.
std::string SaveAvatar(Call& call, std::int64_t user_id, const std::string& data) {
    // The type is worked out here again although SignUp has already checked it, because
    // UploadAvatar relies on this check and the type also gives the file its extension.
    std::string type = PictureType(data);
    if (type.empty())
        throw HttpError{422, "The avatar must be a JPEG or PNG picture.",
                        FieldErrors("avatar", "The avatar must be a JPEG or PNG picture.")};
    // For user 42 this gives "42-", sixteen characters of a new token and ".jpg" or ".png". A
    // fresh name means the old picture is not overwritten while the user's row still points to it.
    std::string name = std::to_string(user_id) + "-" + NewToken().substr(0, 16) + "." + type;
    std::string path = call.service.AvatarDir() + "/" + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    // A short write counts as a failure, so the name of a cut-off picture never reaches the user's
    // row. The handle is closed on this path too, if it was opened.
    if (!f || std::fwrite(data.data(), 1, data.size(), f) != data.size()) {
        if (f) std::fclose(f);
        throw std::runtime_error("cannot write the avatar file");
    }
    std::fclose(f);
    return name;
}

void RemoveAvatar(Call& call, const std::string& name) {
    // With an empty name the path would be the avatar folder itself.
    if (name.empty()) return;
    // The error code makes removal a best effort: the change is already committed, so a file that
    // is gone or cannot be removed must not turn the answer into an error.
    std::error_code ec;
    std::filesystem::remove(call.service.AvatarDir() + "/" + name, ec);
}

Reply Login(Call& call) {
    Require(call, {"email", "password"});
    auto in = ReadBody<LogInSystem>(call);
    TakeBodyLanguage(call, in.language_id);
    const Content& content = call.service.content();
    auto row = call.Db().QueryOne(
        "SELECT id, password_hash FROM users WHERE lower(email) = ?1 AND demo = 0",
        {Lower(in.email)});
    // Demo accounts are left out by the query. An account without a password hash, as SocialLogin
    // inserts it, is answered like an unknown address, and VerifyPassword is not called for it.
    if (!row || row->IsNull(1)) {
        SuccessResponseParams refusal;
        refusal.status = "error";
        refusal.message = content.Label(call.language, "login_unknown_email");
        refusal.wrongeEmailMessage = refusal.message;
        return Answer(refusal, 401);
    }
    // This refusal differs from the one above in the field that carries the message, so the app
    // can show it beside the password instead of the e-mail.
    if (!VerifyPassword(row->Text(1), in.password)) {
        SuccessResponseParams refusal;
        refusal.status = "error";
        refusal.message = content.Label(call.language, "login_wrong_password");
        refusal.wrongePasswordMessage = refusal.message;
        return Answer(refusal, 401);
    }
    return SignedIn(call, row->Int(0), in.remeber_me, content.Label(call.language, "login_done"));
}

struct LocalProvider {
    std::string_view platform, userId, tokenPrefix;
};

Reply SocialLogin(Call& call) {
    Require(call, {"platform", "token", "platform_id"});
    auto in = ReadBody<SocialLogInData>(call);
    TakeBodyLanguage(call, in.language_id);
    namespace local = kq::kits::local;
    // The table is static, so the pointer taken into it below stays valid after the loop.
    static const LocalProvider providers[] = {
        {"facebook", local::kFacebookUserId, local::kFacebookTokenPrefix},
        {"google", local::kGoogleUserId, local::kGoogleIdTokenPrefix},
        {"apple", local::kAppleUserId, local::kAppleIdentityTokenPrefix},
    };
    // Stays null for a platform that is not in the table. The condition below tests for null
    // first, and only then reads the provider's fields.
    const LocalProvider* provider = nullptr;
    for (const auto& p : providers)
        if (p.platform == in.platform) provider = &p;
    const Content& content = call.service.content();
    // Only the identities of the local sign-in kits, with a token made for that identity.
    if (!provider || in.platform_id != provider->userId ||
        !kq::kits::local::TokenNamesUser(in.token, provider->tokenPrefix, provider->userId)) {
        SuccessResponseParams refusal;
        refusal.status = "error";
        refusal.message = content.Label(call.language, "social_refused");
        refusal.errorMessage = refusal.message;
        refusal.errors.provider_id = {refusal.message};
        return Answer(refusal, 401);
    }
    // An account is found by the platform together with the platform's id, not by its e-mail, so a
    // changed address still leads to the same account.
    auto row = call.Db().QueryOne("SELECT id FROM users WHERE provider = ?1 AND provider_id = ?2",
                                  {in.platform, in.platform_id});
    std::int64_t user_id = 0;
    if (row) {
        user_id = row->Int(0);
    } else {
        // An address that is malformed or already belongs to another account is dropped rather
        // than refused: the sign-in goes on and the new account is stored with an empty e-mail.
        std::string email = ValidEmail(in.email) && !EmailTaken(call, in.email, 0) ? in.email : "";
        call.Db().Run(
            "INSERT INTO users (name, email, language_id, provider, provider_id, country_code) "
            "VALUES (?1, ?2, ?3, ?4, ?5, 'UAE')",
            {in.name, email, std::int64_t(call.language), in.platform, in.platform_id});
        // Read straight after the INSERT, because a later insert on the same connection would
        // change it. The welcome notice belongs to this branch, so signing in again does not
        // repeat it.
        user_id = call.Db().LastInsertId();
        Notify(call, user_id, "welcome", 0, 0);
    }
    return SignedIn(call, user_id, true, content.Label(call.language, "login_done"));
}

// A sign-up field from the form, or from the JSON body the older client sends (texts, and
// numbers such as language_id written as their decimal text).
std::string SignUpField(const Call& call, const Json& json, const std::string& name) {
    // For a form request SignUp leaves json null, so this one test chooses between the two
    // sources.
    if (!json.is_object()) return FormField(call.req, name);
    auto it = json.find(name);
    // A missing key and an explicit null both count as an empty field; required fields are refused
    // later, with their own messages.
    if (it == json.end() || it->is_null()) return "";
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<long long>());
    // Fractions, booleans, arrays and objects end here instead of being turned into text.
    throw HttpError{422, "A field has the wrong type: " + name};
}

Reply SignUp(Call& call) {
    const auto& req = call.req;
    Json json;
    // Tests only the start of the header, so "application/json; charset=utf-8" is accepted as
    // well.
    if (req.get_header_value("Content-Type").rfind("application/json", 0) == 0) {
        // With exceptions turned off, a body that does not parse gives a discarded value, which is
        // no object, so it gets the same 400 answer as a JSON list or number.
        json = Json::parse(req.body, nullptr, false);
        if (!json.is_object()) throw HttpError{400, "The body must be a JSON object."};
    }
    auto field = [&](const char* key) { return SignUpField(call, json, key); };
    std::string name = field("name"), email = field("email");
    std::string password = field("password");
    std::string confirmation = field("password_confirmation");
    std::string country = field("country_code"), phone = field("option_phone_number");
    // The older client signs up with an e-mail and a password only: the name is the address's
    // local part until the user changes it.
    if (json.is_object() && name.empty()) name = email.substr(0, email.find('@'));
    // An empty or non-numeric field becomes 0, which replaces the language only if the content has
    // a language 0. This runs before the first label is looked up, so that the errors come in the
    // right language.
    TakeBodyLanguage(call, std::atoi(field("language_id").c_str()));
    const Content& content = call.service.content();
    auto label = [&](const char* key) { return content.Label(call.language, key); };

    // Problems are gathered over the following checks and thrown together, so the app can mark
    // several fields from one answer.
    Json errors = Json::object();
    if (name.empty()) errors["name"] = Json::array({label("signup_no_name")});
    if (email.empty())
        errors["email"] = Json::array({label("signup_no_email")});
    else if (!ValidEmail(email))
        errors["email"] = Json::array({label("signup_bad_email")});
    if (password.size() < kMinPassword)
        errors["password"] = Json::array({label("signup_short_password")});
    else if (password != confirmation)
        errors["password"] = Json::array({label("signup_unmatched_password")});
    if (!TooLongField(name, phone, country).empty())
        errors["name"] = Json::array({label("signup_too_long")});
    std::string avatar;
    // A browser form sends a part with an empty file name when no file was chosen; that counts as
    // no avatar.
    if (req.has_file("avatar") && !req.get_file_value("avatar").filename.empty()) {
        avatar = req.get_file_value("avatar").content;
        if (PictureType(avatar).empty())
            errors["avatar"] = Json::array({label("signup_bad_avatar")});
    }
    // Thrown before the hashing, so a refused form does not cost that time.
    if (!errors.empty()) throw HttpError{422, label("signup_refused"), errors};
    // Hashing is slow on purpose: done before the store is locked.
    std::string hash = HashPassword(password);
    // An empty hash is HashPassword's sign of failure and must not be stored as a password.
    if (hash.empty()) throw std::runtime_error("password hashing failed");
    // Asked separately from the checks above because it needs the database, which must not be in
    // use while the password is hashed.
    if (EmailTaken(call, email, 0))
        throw HttpError{422, label("signup_refused"),
                        FieldErrors("email", label("signup_email_taken"))};
    call.Db().Run(
        "INSERT INTO users (name, email, password_hash, phone, country_code, language_id) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
        {name, email, hash, phone, country.empty() ? std::string("UAE") : country,
         std::int64_t(call.language)});
    std::int64_t user_id = call.Db().LastInsertId();
    // The row has to exist first, because the file's name begins with the new user's id.
    if (!avatar.empty())
        call.Db().Run("UPDATE users SET avatar_file = ?1 WHERE id = ?2",
                      {SaveAvatar(call, user_id, avatar), user_id});
    Notify(call, user_id, "welcome", 0, 0);
    return SignedIn(call, user_id, true, label("signup_done"));
}

Reply ResetPassword(Call& call) {
    Require(call, {"email"});
    auto in = ReadBody<SignUpSystem>(call);
    TakeBodyLanguage(call, in.language_id);
    // Only the form of the address is judged here; whether it has an account is never looked up.
    if (!ValidEmail(in.email)) {
        std::string message = call.service.content().Label(call.language, "signup_bad_email");
        throw HttpError{422, message, FieldErrors("email", message)};
    }
    // The same answer whether or not the address has an account, so it cannot be probed.
    call.Db().Run("INSERT INTO password_resets (email) VALUES (?1)", {Lower(in.email)});
    SuccessResponseParams answer;
    answer.status = "success";
    answer.message = call.service.content().Label(call.language, "reset_no_mail");
    return Answer(answer);
}

Reply ChangePassword(Call& call) {
    Require(call, {"old_password", "password", "password_confirmation"});
    auto in = ReadBody<NewPassword>(call);
    TakeBodyLanguage(call, in.language_id);
    const Content& content = call.service.content();
    auto row = call.Db().QueryOne("SELECT password_hash FROM users WHERE id = ?1", {call.user_id});
    // An account without a stored password is refused in the same way as a wrong old one, so this
    // route cannot give a first password to an account made by social sign-in.
    if (!row || row->IsNull(0) || !VerifyPassword(row->Text(0), in.old_password)) {
        std::string message = content.Label(call.language, "password_wrong_old");
        throw HttpError{422, message, FieldErrors("password", message)};
    }
    // Both faults share one refusal. When the password is short and also differs from its
    // confirmation, the message is about the length.
    if (in.password.size() < kMinPassword || in.password != in.password_confirmation) {
        std::string message = content.Label(call.language, in.password.size() < kMinPassword
                                                               ? "signup_short_password"
                                                               : "signup_unmatched_password");
        throw HttpError{422, message, FieldErrors("password", message)};
    }
    std::string hash = HashPassword(in.password);
    if (hash.empty()) throw std::runtime_error("password hashing failed");
    call.Db().Run("UPDATE users SET password_hash = ?1 WHERE id = ?2", {hash, call.user_id});
    // Other sessions end with the old password; this one goes on.
    std::string header = call.req.get_header_value("Authorization");
    // The authorization header is "Bearer " and the token, so dropping seven characters leaves the
    // token. Tokens are stored by digest, and the row with this request's digest is the one that
    // is kept.
    call.Db().Run("DELETE FROM tokens WHERE user_id = ?1 AND token_hash <> ?2",
                  {call.user_id, TokenDigest(header.substr(7))});
    // The callback copies the user id and refers to the service's token store, so it does not
    // depend on the call object.
    call.AfterCommit(
        [&tokens = call.service.tokens(), user = call.user_id] { tokens.ForgetUser(user); });
    SuccessResponseParams answer;
    answer.status = "success";
    answer.message = content.Label(call.language, "password_changed");
    answer.data = ProfileOf(call, call.user_id);
    return Answer(answer);
}

Reply EditInfoRoute(Call& call) {
    auto in = ReadBody<EditInfo>(call);
    const Content& content = call.service.content();
    // The lengths are checked before the first update. The returned field name becomes the key of
    // the error, so the app can mark the right input.
    if (std::string field = TooLongField(in.name, in.option_phone_number, in.country_code);
        !field.empty()) {
        std::string message = content.Label(call.language, "signup_too_long");
        throw HttpError{422, message, FieldErrors(field, message)};
    }
    Database& db = call.Db();
    // An empty field means unchanged here and for the fields below, so a client may send only what
    // it wants to alter.
    if (!in.email.empty()) {
        if (!ValidEmail(in.email)) {
            std::string message = content.Label(call.language, "signup_bad_email");
            throw HttpError{422, message, FieldErrors("email", message)};
        }
        if (EmailTaken(call, in.email, call.user_id)) {
            std::string message = content.Label(call.language, "signup_email_taken");
            throw HttpError{422, message, FieldErrors("email", message)};
        }
        // The address is stored as typed; case is ignored only when addresses are compared.
        db.Run("UPDATE users SET email = ?1 WHERE id = ?2", {in.email, call.user_id});
    }
    if (!in.name.empty())
        db.Run("UPDATE users SET name = ?1 WHERE id = ?2", {in.name, call.user_id});
    if (!in.age.empty()) {
        // At most three digits keeps the value between 0 and 999, so the conversion cannot
        // overflow; a sign, a space or a point is refused.
        if (in.age.size() > 3 || in.age.find_first_not_of("0123456789") != std::string::npos)
            throw HttpError{422, content.Label(call.language, "edit_bad_age"),
                            FieldErrors("age", content.Label(call.language, "edit_bad_age"))};
        db.Run("UPDATE users SET age = ?1 WHERE id = ?2",
               {std::int64_t(std::atoi(in.age.c_str())), call.user_id});
    }
    // Other values, the empty one included, are passed over without an error and leave the stored
    // gender.
    if (in.gender == "male" || in.gender == "female")
        db.Run("UPDATE users SET gender = ?1 WHERE id = ?2", {in.gender, call.user_id});
    if (!in.country_code.empty())
        db.Run("UPDATE users SET country_code = ?1 WHERE id = ?2", {in.country_code, call.user_id});
    // An empty number leaves the stored one: the older client sends the field empty on every save.
    if (!in.option_phone_number.empty())
        db.Run("UPDATE users SET phone = ?1 WHERE id = ?2", {in.option_phone_number, call.user_id});
    EditProfileResponse answer;
    answer.status = "success";
    answer.message = content.Label(call.language, "profile_saved");
    answer.user = ProfileOf(call, call.user_id);
    return Answer(answer);
}

Reply UploadAvatar(Call& call) {
    const auto& req = call.req;
    std::string index = FormField(req, "avatar_index");
    bool has_file = req.has_file("avatar") && !req.get_file_value("avatar").filename.empty();
    if (!has_file && index.empty())
        throw HttpError{422, "The avatar field is required.",
                        FieldErrors("avatar", "The avatar field is required.")};
    // Four digits at most limits the index to 9999, so the conversion below cannot overflow.
    if (!index.empty() &&
        (index.size() > 4 || index.find_first_not_of("0123456789") != std::string::npos))
        throw HttpError{422, "avatar_index must be a whole number.",
                        FieldErrors("avatar", "avatar_index must be a whole number.")};
    // Read before the update, which overwrites the only record of the old file's name.
    auto old = call.Db().QueryOne("SELECT avatar_file FROM users WHERE id = ?1", {call.user_id});
    std::string old_file = old ? old->Text(0) : "";
    // An upload without a file stores an empty file name, so choosing an index also gives up the
    // earlier picture. A file sent without an index stores index 0.
    std::string file =
        has_file ? SaveAvatar(call, call.user_id, req.get_file_value("avatar").content) : "";
    call.Db().Run("UPDATE users SET avatar_file = ?1, avatar_index = ?2 WHERE id = ?3",
                  {file, std::int64_t(std::atoi(index.c_str())), call.user_id});
    SuccessResponseParams answer;
    answer.status = "success";
    answer.message = call.service.content().Label(call.language, "avatar_saved");
    answer.data = ProfileOf(call, call.user_id);
    Reply reply = Answer(answer);
    // The order matters. The reply is built first, so a failure there comes before anything is
    // final; the old file goes only after the commit, because until then the stored row still
    // names it.
    call.tx->Commit();
    RemoveAvatar(call, old_file);
    return reply;
}

Reply UserProfile(Call& call) {
    SuccessResponseParams answer;
    answer.status = "success";
    answer.data = ProfileOf(call, call.user_id);
    // A user without a reminder row gets the reminders part with its initial values.
    if (auto row = call.Db().QueryOne(
            "SELECT time, time_zone, dates FROM reminders WHERE user_id = ?1", {call.user_id})) {
        answer.reminders.time = row->Text(0);
        answer.reminders.time_zone = row->Text(1);
        // The dates are kept as JSON text. Text that does not parse is no array and gives no
        // dates, and entries that are not strings are skipped, so a damaged row does not fail the
        // whole profile.
        Json dates = Json::parse(row->Text(2), nullptr, false);
        if (dates.is_array())
            for (const auto& d : dates)
                if (d.is_string()) answer.reminders.dates.push_back(d.get<std::string>());
    }
    return Answer(answer);
}

Reply Logout(Call& call) {
    std::string header = call.req.get_header_value("Authorization");
    const std::string digest = TokenDigest(header.substr(7));
    // Only the token of this request is removed; the user's other sessions go on.
    call.Db().Run("DELETE FROM tokens WHERE token_hash = ?1", {digest});
    // The digest is captured by value because the callback may run after this function has
    // returned.
    call.AfterCommit([&tokens = call.service.tokens(), digest] { tokens.Forget(digest); });
    return Success(nullptr, call.service.content().Label(call.language, "logged_out"));
}

constexpr size_t kMaxLeavingFeedback = 2000;

Reply DeleteAccount(Call& call) {
    auto in = ReadBody<AccountDeletionData>(call);
    // Characters, not bytes: an Arabic reason is as long as an English one of as many letters.
    size_t characters =
        std::count_if(in.leaving_feedback.begin(), in.leaving_feedback.end(),
                      [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    // Exactly 2000 characters are still accepted. The check comes before the first write.
    if (characters > kMaxLeavingFeedback)
        throw HttpError{422, "The reason for leaving may be at most " +
                                 std::to_string(kMaxLeavingFeedback) + " characters long."};
    // The file's name must be read before the user's row is deleted.
    auto row = call.Db().QueryOne("SELECT avatar_file FROM users WHERE id = ?1", {call.user_id});
    // The reason is stored without the user's id, so the row does not say whose account it was.
    call.Db().Run("INSERT INTO deletion_feedback (leaving_feedback) VALUES (?1)",
                  {in.leaving_feedback});
    call.Db().Run("DELETE FROM users WHERE id = ?1", {call.user_id});
    // Registered ahead of the explicit commit below, so that it is in place when the commit
    // happens.
    call.AfterCommit(
        [&tokens = call.service.tokens(), user = call.user_id] { tokens.ForgetUser(user); });
    Reply reply = Success(nullptr, call.service.content().Label(call.language, "account_deleted"));
    call.tx->Commit();
    // The file is removed last: if the commit throws, the account still stands and still has its
    // picture.
    if (row) RemoveAvatar(call, row->Text(0));
    return reply;
}

}  // namespace

// The handlers that read call.user_id or the Authorization header are those with true in the third
// place, so a new handler that needs either must have it too. The two reset paths differ:
// reset-password only records a request for an address, while reset-password-api changes the
// password of a signed-in user. SignUp is entered as a form but also reads a JSON body itself.
std::vector<Route> AccountRoutes() {
    return {
        {"POST", "login", false, Body::Json, Login},
        {"POST", "sociallogin", false, Body::Json, SocialLogin},
        {"POST", "signup", false, Body::Form, SignUp},
        {"POST", "reset-password", false, Body::Json, ResetPassword},
        {"POST", "reset-password-api", true, Body::Json, ChangePassword},
        {"POST", "edit-info", true, Body::Json, EditInfoRoute},
        {"POST", "upload-avatar", true, Body::Form, UploadAvatar},
        {"GET", "user", true, Body::None, UserProfile},
        {"POST", "logout", true, Body::None, Logout},
        {"POST", "delete-user-account-and-feedback", true, Body::Json, DeleteAccount},
    };
}

}  // namespace kq::service
