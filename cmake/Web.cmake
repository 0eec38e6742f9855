# The game as a page, built with emscripten: one folder, page/, that any static server can serve as it is.
#
# The libraries come from scripts/web-libraries, in build/web-libraries or in $DUSTWELL_WEB_LIBRARIES; fmt and toml++
# are taken as headers.

if(DEFINED ENV{DUSTWELL_WEB_LIBRARIES})
  set(web_libraries_default $ENV{DUSTWELL_WEB_LIBRARIES})
else()
  set(web_libraries_default ${PROJECT_SOURCE_DIR}/build/web-libraries)
endif()
set(DUSTWELL_WEB_LIBRARIES ${web_libraries_default} CACHE PATH "Where scripts/web-libraries put the web's libraries")
set(web_prefix ${DUSTWELL_WEB_LIBRARIES}/prefix)
if(NOT EXISTS ${web_prefix}/lib/pkgconfig/sdl2.pc)
  message(FATAL_ERROR "No libraries for the web in ${DUSTWELL_WEB_LIBRARIES}: run scripts/web-libraries first")
endif()

# Only the libraries built for the page, never the desktop's.
set(ENV{PKG_CONFIG_LIBDIR} ${web_prefix}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
list(APPEND CMAKE_FIND_ROOT_PATH ${web_prefix})
list(APPEND CMAKE_PREFIX_PATH ${web_prefix})

add_library(fmt::fmt INTERFACE IMPORTED)
target_include_directories(fmt::fmt SYSTEM INTERFACE ${web_prefix}/include)
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)
add_library(tomlplusplus::tomlplusplus INTERFACE IMPORTED)
target_include_directories(tomlplusplus::tomlplusplus SYSTEM INTERFACE ${web_prefix}/include)

# The rules catch a damaged save as an exception; the browser's loop keeps the stack as it was, so these are
# JavaScript's exceptions, which a return to the browser passes through without running destructors.
target_compile_options(dustwell_options INTERFACE -fexceptions)
target_link_options(dustwell_options INTERFACE -fexceptions)

find_program(DUSTWELL_FONT_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED
             DOC "A Python with fontTools, to cut the fonts down to the characters the game writes")

# The fonts of every page, each cut down to the characters that the texts and the code write.
set(web_fonts ${PROJECT_BINARY_DIR}/fonts)
file(GLOB web_texts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/I18n/*.txt)
file(GLOB_RECURSE web_code CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
add_custom_command(
  OUTPUT ${web_fonts}/stamp
  COMMAND ${DUSTWELL_FONT_PYTHON} ${PROJECT_SOURCE_DIR}/tools/web/subset_fonts.py --out ${web_fonts}
          --texts ${PROJECT_SOURCE_DIR}/assets/I18n --code ${PROJECT_SOURCE_DIR}/src
  COMMAND ${CMAKE_COMMAND} -E touch ${web_fonts}/stamp
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/web/subset_fonts.py ${web_texts} ${web_code}
  COMMENT "Cutting the fonts down to the characters the game writes"
  VERBATIM)
add_custom_target(web_fonts DEPENDS ${web_fonts}/stamp)

# SDL's sound calls these from its inline JavaScript, which can't ask for them itself. A file keeps their "$" from the
# shell.
file(WRITE ${PROJECT_BINARY_DIR}/sdl_library_functions.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")

# dustwell_page(<target> FOLDER <folder> HTML <file>)
#
# Makes <target> a page of its own in <folder> of the build tree: <file> as index.html, <target>.js, .wasm, and .data
# with the assets and the fonts.
function(dustwell_page target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER;HTML" "")
  set(page ${PROJECT_BINARY_DIR}/${arg_FOLDER})
  add_dependencies(${target} web_fonts)

  file(GLOB_RECURSE assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web_fonts}/stamp ${assets})
  set_target_properties(${target} PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${page})
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=128MB
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_BINARY_DIR}/sdl_library_functions.json
    -sEXPORTED_RUNTIME_METHODS=[FS]
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${web_fonts}/files@/fonts")
  # The page around the game, copied again whenever it changes.
  set(icon ${PROJECT_SOURCE_DIR}/assets/art/title/app_icon.svg)
  add_custom_command(
    OUTPUT ${page}/index.html ${page}/icon.svg
    COMMAND ${CMAKE_COMMAND} -E copy ${arg_HTML} ${page}/index.html
    COMMAND ${CMAKE_COMMAND} -E copy ${icon} ${page}/icon.svg
    DEPENDS ${arg_HTML} ${icon}
    VERBATIM)
  add_custom_target(${target}_shell ALL DEPENDS ${page}/index.html ${page}/icon.svg)
  add_dependencies(${target} ${target}_shell)
endfunction()
