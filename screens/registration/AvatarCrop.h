// The square avatar crop: the largest centred square of a picture, resampled to 256 x 256.
#pragma once

#include <functional>
#include <memory>

#include "engine/net/Picture.h"

namespace kq {

inline constexpr int kAvatarSize = 256;

// Bilinear resample to the given size, sampling at pixel corners (x / width, y / height).
RgbaImage ScalePicture(const RgbaImage& source, int width, int height);
// Calls back (true, the 256 x 256 avatar), or (false, none) for an empty picture.
void CropAvatar(const RgbaImage& picture,
                std::function<void(bool ok, std::shared_ptr<const RgbaImage>)> done);

}  // namespace kq
