// Percent-encoding, the URL-encoded form, request headers and the redaction of secrets.
#include "engine/net/Url.h"

#include <gtest/gtest.h>

#include "engine/net/HttpRequest.h"

namespace kq {
namespace {

// Pins down how text is escaped into URLs and forms, how it is read back, and what is hidden in
// logged text. Tables pair an input with its exact output, and the escaping rows are also run
// backwards, so an escape and its inverse are held to the same row. Query and path escapes must
// agree, while the form escape writes a space as +, which UnescapeUrl turns back only when its
// second argument is true.
TEST(Url, EscapesEverythingButUnreservedBytes) {
    struct Case {
        std::string text, query, form;
    };
    // The last row gives its length because it starts with a NUL byte, which would otherwise end
    // the string at once. Non-ASCII text is escaped byte by byte, so the two UTF-8 bytes C3 A9
    // become %C3%A9.
    const std::vector<Case> cases = {
        {"", "", ""},
        {"abcXYZ019-._~", "abcXYZ019-._~", "abcXYZ019-._~"},
        {"a b", "a%20b", "a+b"},
        {"a+b&c=d", "a%2Bb%26c%3Dd", "a%2Bb%26c%3Dd"},
        {"/?#%", "%2F%3F%23%25", "%2F%3F%23%25"},
        {"\xC3\xA9", "%C3%A9", "%C3%A9"},
        {std::string("\0\x7F\xFF", 3), "%00%7F%FF", "%00%7F%FF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EscapeQueryValue(c.text), c.query);
        EXPECT_EQ(EscapePathSegment(c.text), c.query);
        EXPECT_EQ(EscapeFormValue(c.text), c.form);
        EXPECT_EQ(UnescapeUrl(c.query), c.text);
        EXPECT_EQ(UnescapeUrl(c.form, true), c.text);
    }
}

// An escape needs two hex digits; anything else is kept as it stands and does not spoil what
// follows. In "%4g%41" the first part stays because g is no hex digit, while %41 still becomes A.
TEST(Url, UnescapeKeepsMalformedEscapes) {
    EXPECT_EQ(UnescapeUrl("100%"), "100%");
    EXPECT_EQ(UnescapeUrl("%zz%4"), "%zz%4");
    EXPECT_EQ(UnescapeUrl("%4g%41"), "%4gA");
    EXPECT_EQ(UnescapeUrl("a+b"), "a+b");
    EXPECT_EQ(UnescapeUrl("a+b", true), "a b");
    EXPECT_EQ(UnescapeUrl("https%3A%2F%2Fhost%2Fa%20b.png"), "https://host/a b.png");
}

TEST(Url, EveryByteRoundTrips) {
    std::string all;
    // The counter is an int because an 8-bit one would wrap from 255 to 0 and never end the loop.
    for (int b = 0; b < 256; ++b) all += char(b);
    EXPECT_EQ(UnescapeUrl(EscapeQueryValue(all)), all);
    EXPECT_EQ(UnescapeUrl(EscapeFormValue(all), true), all);
}

TEST(Url, FormEncodesFieldsInOrder) {
    UrlEncodedForm form;
    EXPECT_EQ(form.Encode(), "");
    // b is added before a to show that the fields keep their order of adding and are not sorted.
    form.Add("b", "2").Add("a", "x y").Add("pass word", "&=");
    EXPECT_EQ(form.Encode(), "b=2&a=x+y&pass+word=%26%3D");
}

TEST(HttpRequestTest, HeadersReplaceCaseInsensitively) {
    HttpRequest request = HttpRequest::Get("http://h/");
    request.SetHeader("Content-Type", "a").SetHeader("X-A", "1").SetHeader("content-type", "b");
    // Three calls leave two headers, since the second content-type replaces the first despite its
    // different case.
    ASSERT_EQ(request.headers().size(), 2u);
    EXPECT_EQ(FindHeader(request.headers(), "CONTENT-TYPE").value_or(""), "b");
    request.RemoveHeader("x-a");
    EXPECT_FALSE(FindHeader(request.headers(), "X-A"));
    EXPECT_EQ(HttpRequest("patch", "http://h/").method(), "PATCH");
}

TEST(Redaction, SecretNames) {
    for (const char* name : {"Authorization", "authorization", "password", "password_confirmation",
                             "old_password", "access_token", "token", "Cookie"})
        EXPECT_TRUE(IsSecretName(name)) << name;
    for (const char* name : {"email", "language_id", "name", "Content-Type", "avatar"})
        EXPECT_FALSE(IsSecretName(name)) << name;
}

TEST(Redaction, UrlsLoseSecretValuesOnly) {
    // Only the value becomes ***, while the name keeps its spelling. pass%77ord reads as password
    // once %77 is decoded to w, so names have to be unescaped before they are judged. A bare token
    // without = has no value to hide.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"https://h/api/auth/user?language_id=1", "https://h/api/auth/user?language_id=1"},
        {"https://h/p?token=abc&x=1", "https://h/p?token=***&x=1"},
        {"https://h/p?x=1&access_token=abc", "https://h/p?x=1&access_token=***"},
        {"https://h/p?PassWord=abc#frag", "https://h/p?PassWord=***#frag"},
        {"https://h/p?pass%77ord=abc", "https://h/p?pass%77ord=***"},
        {"https://user:pw@h/p?a=1", "https://***@h/p?a=1"},
        {"https://h/p?flag&token", "https://h/p?flag&token"},
        {"not a url", "not a url"},
    };
    for (const auto& [url, redacted] : cases) EXPECT_EQ(RedactUrl(url), redacted);
}

TEST(Redaction, DescriptionHidesSecretHeadersAndFields) {
    MultipartForm parts;
    parts.AddField("password", "hunter2")
        .AddField("name", "Zoë")
        .AddFile("avatar", "avatar.dat", "", std::string(10, 'x'));
    HttpRequest multipart = HttpRequest::Post("https://h/signup?token=t0k")
                                .SetHeader("Authorization", "Bearer abc")
                                .SetMultipart(parts);
    std::string text = multipart.DescribeForLog();
    // One secret for each place: hunter2 in a form field, abc in a header and t0k in the URL.
    for (const char* secret : {"hunter2", "abc", "t0k"})
        EXPECT_EQ(text.find(secret), std::string::npos) << text;
    EXPECT_NE(text.find("name=Zoë"), std::string::npos) << text;
    // A file is described by name, type and size; the type was given as empty, hence the gap
    // between the commas.
    EXPECT_NE(text.find("avatar (avatar.dat, , 10 bytes)"), std::string::npos) << text;
}

}  // namespace
}  // namespace kq
