# The test build runs under ASan and UBSan so that a stale routine frame or a freed tween
# target shows up as a failure rather than as a rare crash on a player's phone.
if(TW_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
