// One offered-prize tile.
#include "screens/menu/OfferPrizeElementHandler.h"

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "services/ApiHandler.h"
#include "services/ui/CommanResources.h"
#include "services/ui/UiKit.h"

namespace kq {

// Shows a prize's value and symbol at once and its picture when the download ends, with the loader
// visible in between.
void OfferPrizeElementHandler::SetData(const PrizeData& prizeData) {
    kit::Show(prizesText.get(), prizeData.value + " " + prizeData.symbol);
    if (loader.get()) loader->SetActive(true);
    if (CommanResources* res = CommanResources::Instance.get())
        res->prizesImages.push_back(banner.get() ? banner->sprite : nullptr);
    ApiHandler* api = ApiHandler::Instance();
    if (!api) {
        if (loader.get()) loader->SetActive(false);
        return;
    }
    // The download may end after the tile is gone, so the callback holds a Ref instead of this and
    // stops when it gives null.
    Ref<OfferPrizeElementHandler> self(this);
    api->DownloadImageFromUrl(prizeData.image, [self](bool ok, std::shared_ptr<RgbaImage> picture) {
        OfferPrizeElementHandler* h = self.get();
        if (!h) return;
        if (h->loader.get()) h->loader->SetActive(false);
        // On a failed or empty download the banner keeps its present sprite; the loader is already
        // hidden by then.
        if (!ok || !picture || picture->empty() || !h->banner.get()) return;
        h->banner->sprite = Sprite::Create(
            Texture2D::FromPixels(picture->width, picture->height, picture->pixels.data()));
    });
}

}  // namespace kq
