# The game as a page of static files (emcmake cmake, from ./web.sh): the
# page in page/ (index.html, .js, .wasm and .data with GameData and the two
# IPA fonts), and a test page in test-page/ that plays a key script as the
# replay tool does and hands back its trace (tests/web/).
find_path(STB_INCLUDE_DIR stb_image.h PATHS /usr/include/stb REQUIRED
  NO_CMAKE_FIND_ROOT_PATH)
set(NIGHTESCAPE_FONT_DIR /usr/share/fonts/opentype CACHE PATH
  "Where the IPA Gothic and Mincho files are")
# Asyncify keeps the game's loop a loop: each present and each wait hands
# the browser its turn and comes back. Its stack holds the game's frames
# under a present (a fade inside a scene step inside the frame loop).
option(NIGHTESCAPE_ASYNCIFY "Build the page with Asyncify" ON)

# WebAssembly's vector instructions (every browser of the last years has
# them) for the renderer's and the mixer's loops.
add_compile_options(-msimd128)

add_subdirectory(src)
add_subdirectory(tools/replay)

# The two fonts, cut down to the characters GameData and the game's own
# texts hold (subset_fonts.py), are a few hundred kilobytes of the page's
# download instead of fourteen megabytes.
find_program(DEBIAN_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
file(GLOB_RECURSE page_texts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/game/GameData/*.txt
  ${CMAKE_SOURCE_DIR}/game/GameData/*.csv ${CMAKE_SOURCE_DIR}/src/*.cpp
  ${CMAKE_SOURCE_DIR}/src/*.h)
set(page_fonts ${CMAKE_BINARY_DIR}/fonts)
add_custom_command(OUTPUT ${page_fonts}/ipag.ttf ${page_fonts}/ipam.ttf
  COMMAND ${DEBIAN_PYTHON} ${CMAKE_SOURCE_DIR}/src/platform/web/subset_fonts.py
    ${CMAKE_SOURCE_DIR} ${NIGHTESCAPE_FONT_DIR} ${page_fonts}
  DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/subset_fonts.py ${page_texts}
  COMMENT "Cutting the fonts down to the page's characters")
add_custom_target(page_fonts DEPENDS ${page_fonts}/ipag.ttf ${page_fonts}/ipam.ttf)
file(GLOB_RECURSE page_data CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/game/GameData/*)

set(page_link_options
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sEXIT_RUNTIME=1
  -sFORCE_FILESYSTEM=1 -lidbfs.js -sEXPORTED_RUNTIME_METHODS=FS
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/game/GameData@/game/GameData"
  "SHELL:--preload-file ${page_fonts}@/fonts")
if(NIGHTESCAPE_ASYNCIFY)
  # Asyncify rewrites every function that might lie under a wait, and any
  # call through a pointer might: that takes in the renderer, the decoders
  # and the allocator, which never wait and are the hottest code of a
  # frame. asyncify_remove.json names them (wildcards over the wasm's
  # function names) and keeps them as they are.
  list(APPEND page_link_options -sASYNCIFY=1 -sASYNCIFY_STACK_SIZE=262144
    -sASYNCIFY_REMOVE=@${CMAKE_CURRENT_LIST_DIR}/asyncify_remove.json)
else()
  # bench/web only: the test page's unpaced run, which never yields.
  target_compile_definitions(platform PRIVATE NIGHTESCAPE_PAGE_WITHOUT_ASYNCIFY)
endif()

target_link_options(nightescape PRIVATE ${page_link_options})
set_target_properties(nightescape PROPERTIES SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/page)
set_property(TARGET nightescape APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/platform/web/page_glue.js
  ${CMAKE_SOURCE_DIR}/src/platform/web/asyncify_remove.json ${page_data}
  ${page_fonts}/ipag.ttf ${page_fonts}/ipam.ttf)
add_dependencies(nightescape page_fonts)
# The page around the script (@PAGE_SCRIPT@ names it).
set(PAGE_SCRIPT nightescape.js)
configure_file(${CMAKE_SOURCE_DIR}/src/platform/web/page.html.in
  ${CMAKE_BINARY_DIR}/page/index.html @ONLY)

add_executable(nightescape-replay-page ${CMAKE_SOURCE_DIR}/tests/web/replay_page.cpp)
target_link_libraries(nightescape-replay-page PRIVATE replay replay_input platform)
target_link_options(nightescape-replay-page PRIVATE ${page_link_options}
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/tests/game/runs@/runs"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/tests/web/replay_page.js")
set_target_properties(nightescape-replay-page PROPERTIES OUTPUT_NAME replay
  SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/test-page)
set(PAGE_SCRIPT replay.js)
configure_file(${CMAKE_SOURCE_DIR}/src/platform/web/page.html.in
  ${CMAKE_BINARY_DIR}/test-page/replay.html @ONLY)
set_property(TARGET nightescape-replay-page APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_SOURCE_DIR}/tests/web/replay_page.js
  ${CMAKE_SOURCE_DIR}/src/platform/web/page_glue.js
  ${CMAKE_SOURCE_DIR}/src/platform/web/asyncify_remove.json ${page_data}
  ${page_fonts}/ipag.ttf ${page_fonts}/ipam.ttf)
add_dependencies(nightescape-replay-page page_fonts)
