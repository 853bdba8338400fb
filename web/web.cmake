# The browser build of the program (included from the top CMakeLists.txt when
# configured with emcmake; scripts/web does that). It writes index.html with
# its .js, .wasm and .data beside it into VELMORA_WEB_OUTPUT, a folder any
# static web server can serve.
set(VELMORA_WEB_DATA "" CACHE PATH "The game's files for the page: assets/ and content/ (scripts/web stages them)")
set(VELMORA_WEB_OUTPUT "${CMAKE_SOURCE_DIR}/build-web" CACHE PATH "Where the page is written")
if(NOT VELMORA_WEB_DATA)
  message(FATAL_ERROR "VELMORA_WEB_DATA is not set: build the web version with scripts/web")
endif()

set(browser ${CMAKE_SOURCE_DIR}/engine/platform/browser)
set_target_properties(velmora PROPERTIES
  OUTPUT_NAME index
  SUFFIX .html
  RUNTIME_OUTPUT_DIRECTORY ${VELMORA_WEB_OUTPUT}
  LINK_DEPENDS "${browser}/library.js;${browser}/pre.js;${CMAKE_SOURCE_DIR}/web/shell.html;${VELMORA_WEB_DATA}/.staged")
target_link_options(velmora PRIVATE
  "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/web/shell.html"
  "SHELL:--js-library ${browser}/library.js"
  "SHELL:--pre-js ${browser}/pre.js"
  "SHELL:--preload-file ${VELMORA_WEB_DATA}/assets@/game/assets"
  "SHELL:--preload-file ${VELMORA_WEB_DATA}/content@/game/content"
  -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=134217728
  # FS: tests and curious players can read the save from the console.
  -sEXPORTED_RUNTIME_METHODS=ccall,FS
  -sENVIRONMENT=web
  # Debian's emscripten cannot run its HTML minifier; the page is small anyway.
  -sMINIFY_HTML=0)
