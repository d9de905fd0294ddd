# The browser build links static WebAssembly libraries from one prefix (scripts/web-deps), by
# path: emcc's own ports would be downloaded, and nothing may be.
set(TW_WEB_PREFIX "$ENV{HOME}/.cache/twistwork-web/prefix" CACHE PATH "Libraries built by scripts/web-deps")
foreach(lib SDL2_ttf SDL2_mixer SDL2_image SDL2 freetype crypto)
  if(NOT EXISTS ${TW_WEB_PREFIX}/lib/lib${lib}.a)
    message(FATAL_ERROR "${TW_WEB_PREFIX}/lib/lib${lib}.a missing: run scripts/web-deps")
  endif()
endforeach()

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE ${TW_WEB_PREFIX}/include/SDL2)
# The satellites before SDL itself and freetype after SDL_ttf, as static linking wants.
target_link_libraries(PkgConfig::SDL2 INTERFACE ${TW_WEB_PREFIX}/lib/libSDL2_ttf.a ${TW_WEB_PREFIX}/lib/libSDL2_mixer.a
  ${TW_WEB_PREFIX}/lib/libSDL2_image.a ${TW_WEB_PREFIX}/lib/libSDL2.a ${TW_WEB_PREFIX}/lib/libfreetype.a)

add_library(OpenSSL::Crypto INTERFACE IMPORTED)
target_include_directories(OpenSSL::Crypto INTERFACE ${TW_WEB_PREFIX}/include)
target_link_libraries(OpenSSL::Crypto INTERFACE ${TW_WEB_PREFIX}/lib/libcrypto.a)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${TW_WEB_PREFIX}/include)

# The game reads damaged files by catching what the JSON reader throws.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
