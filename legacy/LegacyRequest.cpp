// The older client's request pattern.
#include "legacy/LegacyRequest.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "legacy/APIsManager.h"

namespace kq {

namespace {

using Tree = nlohmann::ordered_json;

// Names match whole, case included. WithoutSecrets knows no others, so a new secret field shows in
// the log until its name is added here.
bool IsSecretKey(const std::string& key) {
    return key == "password" || key == "password_confirmation" || key == "old_password" ||
           key == "token" || key == "access_token" || key == "device_dui";
}

// Edits the tree in place: a listed member goes with all it holds, other values are searched in
// turn. {"data":{"token":"x","id":3}} becomes {"data":{"id":3}}.
void Strip(Tree& node) {
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end();) {
            if (IsSecretKey(it.key())) {
                // erase returns the place of the next member; stepping on as well would skip it.
                it = node.erase(it);
            } else {
                Strip(it.value());
                ++it;
            }
        }
    } else if (node.is_array()) {
        for (auto& item : node) Strip(item);
    }
}

}  // namespace

std::string LegacyAddress(const std::string& base, const LegacyRow& row, int languageId,
                          const std::string& query) {
    std::string address = base + row.path;
    if (row.languageQuery) address += "?language_id=" + std::to_string(languageId);
    // A path can bring its own "?", as "get-ad?screen=end_score" does, and then the query joins
    // with "&".
    if (!query.empty()) address += (address.find('?') == std::string::npos ? "?" : "&") + query;
    return address;
}

HttpRequest BuildLegacyRequest(const std::string& address, const LegacyRow& row,
                               const std::string& sessionToken, std::string jsonBody) {
    HttpRequest request(row.method, address);
    if (row.headers & kLegacyContentType) request.SetHeader("Content-Type", "application/json");
    if (row.headers & kLegacyRequestedWith) request.SetHeader("X-Requested-With", "XMLHttpRequest");
    // The token goes out as given, with no scheme word before it.
    if (row.headers & kLegacyAuthorization) request.SetHeader("Authorization", sessionToken);
    if (!jsonBody.empty()) request.SetBody(std::move(jsonBody));
    return request;
}

std::string WithoutSecrets(std::string_view jsonText) {
    if (jsonText.empty()) return "";
    // With exceptions off, bad JSON gives a discarded value instead of a throw.
    Tree tree = Tree::parse(jsonText, nullptr, false);
    if (tree.is_discarded()) return "(a body that is not JSON)";
    Strip(tree);
    return tree.dump(-1, ' ', false, Tree::error_handler_t::replace);
}

bool LegacyOffline() {
    return APIsManager::interNetConnBool;
}

Routine SendLegacy(HttpRequest request, LegacyRow row, std::shared_ptr<LegacyReply> out) {
    if (row.waitsOffline) co_await WaitWhile{[] { return LegacyOffline(); }};
    // The log line is built while the request is still whole; Send takes it over below.
    std::string line = request.method() + " " + RedactUrl(request.url());
    if (!request.body().empty()) line += " " + WithoutSecrets(request.body());
    Debug::Log(line);
    std::shared_ptr<HttpOperation> op = HttpClient::Main().Send(std::move(request));
    co_await op;
    const HttpResponse& response = op->response();
    if (response.connectionError)
        Debug::Log("Error While Sending: " + response.error);
    else if (response.body.size() > 2000)  // the screen texts: their size says enough
        Debug::Log(RedactUrl(op->request().url()) + " answered " + std::to_string(response.status) +
                   " with " + std::to_string(response.body.size()) + " bytes");
    else
        Debug::Log(RedactUrl(op->request().url()) + " answered " + std::to_string(response.status) +
                   ": " + WithoutSecrets(response.body));
    // Set last: a fresh reply has a null `op` until here, which LegacyFailureText reads as no
    // connection. response() and body() need it set, so call them only after this routine has
    // finished.
    out->op = op;
}

}  // namespace kq
