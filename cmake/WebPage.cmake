# The game as a web page: index.html (web/shell.html), index.js, index.wasm and index.data,
# which holds the resources under /share/twistwork and the fonts under /fonts.
target_sources(twistwork PRIVATE ${CMAKE_SOURCE_DIR}/app/web/Page.cpp)
set_target_properties(twistwork PROPERTIES OUTPUT_NAME index SUFFIX ".html")

# Chinese needs only the characters the language file uses: a subset of WenQuanYi Micro Hei
# instead of its 5 MB.
set(web_fonts ${CMAKE_BINARY_DIR}/web-fonts)
set(zh_font ${web_fonts}/WenQuanYiMicroHei-subset.ttf)
add_custom_command(OUTPUT ${zh_font}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${web_fonts}
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
          /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf ${web_fonts}
  COMMAND /usr/bin/python3 -m fontTools.subset /usr/share/fonts/truetype/wqy/wqy-microhei.ttc --font-number=0
          --text-file=${CMAKE_SOURCE_DIR}/assets/lang/Language_Zh.txt --unicodes=U+0020-007E,U+00A0-00FF,U+2026
          --layout-features=* --output-file=${zh_font}
  DEPENDS ${CMAKE_SOURCE_DIR}/assets/lang/Language_Zh.txt
  COMMENT "Fonts for the page")
add_custom_target(web_fonts DEPENDS ${zh_font})
add_dependencies(twistwork web_fonts)

# Written to a file: a "$" on a CMake command line does not reach emcc intact.
file(WRITE ${CMAKE_BINARY_DIR}/web-library-funcs.json "[\"$autoResumeAudioContext\",\"$dynCall\"]")
target_link_options(twistwork PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sMINIFY_HTML=0
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/web-library-funcs.json"
  "-sEXPORTED_FUNCTIONS=_main,_tw_run_line,_tw_dump,_tw_to_page,_tw_locate,_tw_persistent_folder_ready"
  "-sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString"
  -lidbfs.js
  # SHELL: keeps each flag with its value (CMake folds repeated options otherwise).
  "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/web/shell.html"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/share/twistwork"
  "SHELL:--preload-file ${web_fonts}@/fonts")
set_property(TARGET twistwork APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/shell.html)
