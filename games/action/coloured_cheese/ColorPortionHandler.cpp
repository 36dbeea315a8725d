// A colour portion: nothing runs on it; the mouse reads its record.
#include "games/action/coloured_cheese/ColorPortionHandler.h"
