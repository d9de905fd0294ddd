# Every target of ours gets the same strict warnings; library headers come in as SYSTEM.
add_library(tw_warnings INTERFACE)
target_compile_options(tw_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow=local
  -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough)
if(TW_WERROR)
  target_compile_options(tw_warnings INTERFACE -Werror)
endif()
