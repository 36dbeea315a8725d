// Local gallery picker and share sheet.
#include "engine/files/PersistentData.h"
#include "engine/kits/GalleryShare.h"
#include "engine/kits/LocalKit.h"
#include "engine/kits/Picture.h"

namespace kq::kits {
namespace {

namespace {

// Simulates picking a picture from a gallery and sharing text through a share sheet. A pick
// resolves to a configured path or to a generated PNG in the kit's data folder, and a share
// resolves to a result and a target name. Both choose and record the outcome during the call and
// post the callback for later. The share kit also keeps every request, so that they can be read
// back afterwards.
bool WritePicture(const std::string& path, const RgbaImage& picture) {
    const std::vector<std::uint8_t> png = EncodePng(picture);
    return !png.empty() && files::WriteFileAtomic(path, std::string(png.begin(), png.end()));
}

}  // namespace

class LocalGalleryKit : public GalleryKit, LocalKit {
  public:
    explicit LocalGalleryKit(std::shared_ptr<KitContext> context)
        : LocalKit(std::move(context), "gallery") {}

    // Cancel, a configured error and a picture that can't be produced all reach done as an empty
    // optional; only the log tells them apart. The title and MIME type are logged and do not
    // affect which file is returned.
    void PickImage(std::string title, std::string mimeType,
                   std::function<void(std::optional<std::string>)> done) override {
        enum class End { Picked, Cancelled, Failed };
        const End end = Choose(
            "pick", {{"success", End::Picked}, {"cancel", End::Cancelled}, {"error", End::Failed}},
            End::Picked);
        std::optional<std::string> path;
        if (end == End::Picked) path = PicturePath();
        Record("PickImage", "\"" + title + "\" " + mimeType + " -> " +
                                (path                    ? *path
                                 : end == End::Cancelled ? "cancel"
                                                         : "nothing (error)"));
        Post([path = std::move(path), done = std::move(done)] {
            if (done) done(path);
        });
    }

  private:
    std::optional<std::string> PicturePath() const {
        // A configured path is returned as it stands, without a check that the file exists, so a
        // test can also supply a path to nothing.
        if (auto configured = Context().Config().Value("gallery", "path")) return configured;
        const std::filesystem::path file = Context().KitFile("gallery-picture.png");
        if (file.empty()) {
            Warn("no data folder to put a picture in");
            return std::nullopt;
        }
        // The picture is written only when the file is absent, so later picks return the same
        // file, and one put there by hand under this name is kept.
        if (!files::Exists(file.string()) &&
            !WritePicture(file.string(), MakeStandInPicture(512, 512, 0x2E8B57))) {
            Warn("cannot write " + file.string());
            return std::nullopt;
        }
        return file.string();
    }
};

class LocalShareKit : public ShareKit, LocalKit {
  public:
    explicit LocalShareKit(std::shared_ptr<KitContext> context)
        : LocalKit(std::move(context), "share") {}

    void Share(ShareRequest request,
               std::function<void(ShareResult, const std::string&)> done) override {
        // Several setting words lead to the same result: "cancel" counts as not shared, and
        // "error" as unknown.
        const ShareResult result = Choose("share",
                                          {{"shared", ShareResult::Shared},
                                           {"success", ShareResult::Shared},
                                           {"notshared", ShareResult::NotShared},
                                           {"cancel", ShareResult::NotShared},
                                           {"unknown", ShareResult::Unknown},
                                           {"error", ShareResult::Unknown}},
                                          ShareResult::Shared);
        std::string target;
        // The target stays empty unless the text was shared. A package named in the request wins
        // over the configured target.
        if (result == ShareResult::Shared) {
            target = request.targetPackage.empty()
                         ? Context().Text("share", "target", "local.share-sheet")
                         : request.targetPackage;
        }
        // Indexed by the numeric value of ShareResult, so the names must stay in the enum's order,
        // and a new enum value needs an entry here.
        static constexpr const char* kNames[] = {"unknown", "shared", "not shared"};
        Record("Share", (request.targetPackage.empty() ? "sheet" : "to " + request.targetPackage) +
                            ", subject \"" + request.subject + "\", text \"" + request.text +
                            "\" -> " + kNames[static_cast<int>(result)] +
                            (target.empty() ? "" : " via " + target));
        // Kept for each outcome, not just for shared ones. The move must follow the log line and
        // the target choice, which both read the request.
        requests_.push_back(std::move(request));
        Post([result, target = std::move(target), done = std::move(done)] {
            if (done) done(result, target);
        });
    }

    const std::vector<ShareRequest>& Requests() const override { return requests_; }

  private:
    std::vector<ShareRequest> requests_;
};

}  // namespace

std::unique_ptr<GalleryKit> MakeLocalGalleryKit(std::shared_ptr<KitContext> context) {
    return std::make_unique<LocalGalleryKit>(std::move(context));
}

std::unique_ptr<ShareKit> MakeLocalShareKit(std::shared_ptr<KitContext> context) {
    return std::make_unique<LocalShareKit>(std::move(context));
}

}  // namespace kq::kits
