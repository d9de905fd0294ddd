# The game as a web page in build-web/page, which holds only what is served: index.html
# (web/shell.html), index.js, index.wasm, index.data (the resources under /share/twistwork and
# the fonts under /fonts), the web app manifest, its icons and the offline service worker.
target_sources(twistwork PRIVATE ${CMAKE_SOURCE_DIR}/app/web/Page.cpp)
set(web_page ${CMAKE_BINARY_DIR}/page)
set_target_properties(twistwork PROPERTIES OUTPUT_NAME index SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${web_page})

# The fonts carry only the characters the language files use: DejaVu is 1.5 MB whole and
# WenQuanYi Micro Hei 5 MB. Latin-1 stays for names and numbers made at run time.
set(web_fonts ${CMAKE_BINARY_DIR}/web-fonts)
set(web_text ${web_fonts}/text.txt)
set(zh_font ${web_fonts}/WenQuanYiMicroHei-subset.ttf)
set(sans_font ${web_fonts}/DejaVuSans.ttf)
set(bold_font ${web_fonts}/DejaVuSans-Bold.ttf)
set(font_subset /usr/bin/python3 -m fontTools.subset --unicodes=U+0020-007E,U+00A0-00FF,U+2026
    --text-file=${web_text} --layout-features=*)
add_custom_command(OUTPUT ${zh_font} ${sans_font} ${bold_font}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${web_fonts}
  COMMAND ${CMAKE_COMMAND} -E cat ${CMAKE_SOURCE_DIR}/assets/lang/Language_En.txt
          ${CMAKE_SOURCE_DIR}/assets/lang/Language_Zh.txt > ${web_text}
  COMMAND ${font_subset} /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf --output-file=${sans_font}
  COMMAND ${font_subset} /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf --output-file=${bold_font}
  COMMAND ${font_subset} /usr/share/fonts/truetype/wqy/wqy-microhei.ttc --font-number=0 --output-file=${zh_font}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${web_text}
  DEPENDS ${CMAKE_SOURCE_DIR}/assets/lang/Language_En.txt ${CMAKE_SOURCE_DIR}/assets/lang/Language_Zh.txt
  COMMENT "Fonts for the page")
add_custom_target(web_fonts DEPENDS ${zh_font} ${sans_font} ${bold_font})
add_dependencies(twistwork web_fonts)

# The sound effects as Ogg Vorbis rather than WAV: a tenth of the download.
file(GLOB web_wavs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/sounds/*.wav)
set(web_sounds ${CMAKE_BINARY_DIR}/web-sounds)
set(web_oggs "")
foreach(wav IN LISTS web_wavs)
  get_filename_component(stem ${wav} NAME_WE)
  list(APPEND web_oggs ${web_sounds}/${stem}.ogg)
endforeach()
add_custom_command(OUTPUT ${web_oggs}
  COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tools/web/wav_to_ogg.py ${web_sounds} ${web_wavs}
  DEPENDS ${web_wavs} ${CMAKE_SOURCE_DIR}/tools/web/wav_to_ogg.py
  COMMENT "Sounds for the page")
add_custom_target(web_sounds DEPENDS ${web_oggs})
add_dependencies(twistwork web_sounds)

# Written to a file: a "$" on a CMake command line does not reach emcc intact.
file(WRITE ${CMAKE_BINARY_DIR}/web-library-funcs.json "[\"$autoResumeAudioContext\",\"$dynCall\"]")
target_link_options(twistwork PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sMINIFY_HTML=0
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/web-library-funcs.json"
  "-sEXPORTED_FUNCTIONS=_main,_tw_run_line,_tw_dump,_tw_to_page,_tw_locate,_tw_persistent_folder_ready,_tw_persistent_folder_refused_write,_tw_back,_tw_page_shown"
  "-sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString"
  -lidbfs.js
  # SHELL: keeps each flag with its value (CMake folds repeated options otherwise).
  "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/web/shell.html"
  "SHELL:--exclude-file *.wav"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/share/twistwork"
  "SHELL:--preload-file ${web_sounds}@/share/twistwork/sounds"
  "SHELL:--preload-file ${web_fonts}@/fonts")
set_property(TARGET twistwork APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/shell.html)

# The manifest, icons and service worker beside the page; the worker's version is the build's
# files' digest, so that every new build replaces the files a phone keeps.
add_custom_command(TARGET twistwork POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR}/web -DPAGE=${web_page} -P ${CMAKE_SOURCE_DIR}/cmake/WebPageFiles.cmake
  VERBATIM)
