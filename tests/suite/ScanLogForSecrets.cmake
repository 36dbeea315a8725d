# Fails when the test log shows a secret in the clear. Redacted forms ("Bearer ***", "password=***")
# are fine.
if(NOT EXISTS "${LOG}")
  message(STATUS "no test log at ${LOG}: nothing to scan")
  return()
endif()
set(patterns
  "Bearer [A-Za-z0-9_.-][A-Za-z0-9_.-][A-Za-z0-9_.-]"
  "\"password\" *: *\"[^*\"]"
  "\"access_token\" *: *\"[^*\"]"
  "[?&]password=[^*&\" ]"
  "Authorization: [A-Za-z]+ [^*]")
set(found "")
foreach(pattern IN LISTS patterns)
  file(STRINGS "${LOG}" hits REGEX "${pattern}")
  foreach(hit IN LISTS hits)
    string(SUBSTRING "${hit}" 0 300 shown)
    string(APPEND found "\n  ${shown}")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "the test log shows secrets in the clear:${found}")
endif()
message(STATUS "test log scanned: no secrets")
