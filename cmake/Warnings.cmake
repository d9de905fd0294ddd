# Every target of ours gets the same strict warnings; library headers come in as SYSTEM.
add_library(tw_warnings INTERFACE)
target_compile_options(tw_warnings INTERFACE -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
  -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough)
if(TW_WERROR)
  # GCC 12 reports std::string copies at -O3 as overlapping (its bug 105329): keep the warning
  # visible but not fatal.
  target_compile_options(tw_warnings INTERFACE -Werror -Wno-error=restrict)
endif()
