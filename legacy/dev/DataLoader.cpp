// The JSON loader: the scene's document until a download replaces it, then its "country".
#include "legacy/dev/DataLoader.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/text/Case.h"

namespace kq {

// Fetches a JSON document, falls back to the one already held if the download fails, and writes
// its "country" to the label in upper case.
void DataLoader::Start() {
    StartCoroutine(Load());
}

Routine DataLoader::Load() {
    Debug::Log(JsonDataString);
    auto op = HttpClient::Main().Send(HttpRequest::Get(OriginalJsonSite));
    co_await op;
    if (op->response().isHttpSuccess())
        JsonDataString = op->response().body;
    else
        Debug::LogWarning("DataLoader: the download failed; showing the document it had");
    // With exceptions turned off, malformed text gives a discarded value, which the next test
    // catches together with non-objects and a missing key.
    const auto document = nlohmann::json::parse(JsonDataString, nullptr, false);
    if (document.is_discarded() || !document.is_object() || !document.contains("country")) {
        Debug::LogWarning("DataLoader: the document has no \"country\"");
        co_return;
    }
    // dump() gives JSON text, so a value of any type works and a string keeps its quotation marks.
    const std::string country = document["country"].dump();
    Debug::Log("country " + country);
    if (Text* t = CountryName.get()) t->set_text(text::ToUpper(country));
}

}  // namespace kq
