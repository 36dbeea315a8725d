// A server's picture address into image widgets: only web addresses are fetched, the pixels become
// one sprite of the whole picture with its pivot at the lower left.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace kq::legacy {

// `address` may carry URL escapes. A refused address or a failed download leaves the images as
// they are. `pause`: seconds waited after the download before the images change.
Routine FetchPicture(std::string address, std::vector<Ref<Image>> images, float pause = 0);

}  // namespace kq::legacy
