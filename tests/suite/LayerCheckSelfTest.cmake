# The layer check on a small tree of its own: it names every include that runs against the layers
# and none of the others. Usage: cmake -DCHECK=<LayerCheck.cmake> -DWORK=<scratch folder> -P ...
cmake_minimum_required(VERSION 3.25)
set(bad
  "engine/core/A.h|services/GlobalScript.h"
  "services/B.cpp|framework/GameShell.h"
  "framework/C.cpp|screens/menu/AdsManager.h"
  "screens/menu/D.cpp|games/numbers/fish/Fish.h"
  "games/numbers/fish/E.cpp|screens/menu/MenuScene.h"
  "screens/menu/F.cpp|screens/registration/DomainHandler.h"
  "screens/menu/G.cpp|legacy/FacebookManager.h"
  "services/H.cpp|testservice/Service.h"
  "framework/I.cpp|app/Program.h")
set(good
  "engine/core/J.cpp|engine/core/Log.h"
  "services/K.cpp|engine/core/Log.h"
  "framework/L.cpp|services/GlobalScript.h"
  "screens/menu/M.cpp|screens/menu/MenuRules.h"
  "games/numbers/fish/N.cpp|framework/GameShell.h"
  "app/O.cpp|screens/menu/MenuScene.h"
  "legacy/P.cpp|services/GlobalScript.h"
  "testservice/Q.cpp|screens/menu/MenuScene.h"
  "services/R.cpp|Local.h")
file(REMOVE_RECURSE "${WORK}")
foreach(entry IN LISTS bad good)
  string(REPLACE "|" ";" pair "${entry}")
  list(GET pair 0 file)
  list(GET pair 1 header)
  file(WRITE "${WORK}/${file}" "// case\n#include <vector>\n  #  include \"${header}\"\n")
endforeach()
execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${WORK} -P "${CHECK}" RESULT_VARIABLE result
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE "${WORK}")
set(problems "")
if(result EQUAL 0)
  string(APPEND problems "\n  the check passed a tree with upward includes")
endif()
foreach(entry IN LISTS bad good)
  string(REPLACE "|" ";" pair "${entry}")
  list(GET pair 0 file)
  list(GET pair 1 header)
  string(FIND "${err}" "${file} includes ${header}" at)
  if(entry IN_LIST bad AND at EQUAL -1)
    string(APPEND problems "\n  not reported: ${file} -> ${header}")
  elseif(entry IN_LIST good AND NOT at EQUAL -1)
    string(APPEND problems "\n  wrongly reported: ${file} -> ${header}")
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "the layer check misjudges:${problems}\n${err}")
endif()
message(STATUS "the layer check judges every case right")
