// The gallery picker and the share sheet.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kq::kits {

class KitContext;

class GalleryKit {
  public:
    virtual ~GalleryKit() = default;
    // Calls back with the picked picture's file path, or nothing when the user cancelled.
    virtual void PickImage(std::string title, std::string mimeType,
                           std::function<void(std::optional<std::string> path)> done) = 0;
};

// Outcome (kit "gallery"): pick success|cancel|error; value path (the file to return).
// Without a path, a generated PNG is written to <data folder>/kits/gallery-picture.png.
std::unique_ptr<GalleryKit> MakeLocalGalleryKit(std::shared_ptr<KitContext> context);

enum class ShareResult { Unknown, Shared, NotShared };

struct ShareRequest {
    std::string subject;
    std::string text;
    std::string title;          // of the chooser
    std::string targetPackage;  // a direct share, for instance "com.whatsapp"; empty: the sheet
    std::vector<std::string> files;
};

class ShareKit {
  public:
    virtual ~ShareKit() = default;
    // Calls back with the result and the app the text went to (empty when none).
    virtual void Share(ShareRequest request,
                       std::function<void(ShareResult result, const std::string& target)> done) = 0;
    // Every request made, in order.
    virtual const std::vector<ShareRequest>& Requests() const = 0;
};

// Outcome (kit "share"): share shared|notshared|unknown (success = shared, cancel = notshared);
// value target: the app picked in the sheet.
std::unique_ptr<ShareKit> MakeLocalShareKit(std::shared_ptr<KitContext> context);

}  // namespace kq::kits
