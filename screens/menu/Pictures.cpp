#include "tools/pictures/PictureSet.h"
