// Developer scene components that do nothing, kept so that scenes holding them still build.
#pragma once

#include "engine/core/Component.h"

namespace kq {

class T_Temp : public Behaviour {};
class Test_Folder_Script : public Behaviour {};
class DotTrailGameManager : public Behaviour {};

}  // namespace kq
