# dustwell_library(<folder> [EXCEPT <subfolder>] [USES <library>...])
#
# Makes a library of the sources under <folder>, named after it ("platform/sdl" gives platform_sdl). Its headers are
# included as "<folder>/x.h", through a link in an include directory of its own: a library that is not named in USES,
# directly or through another, is not on the include path, so including from it fails the build.
function(dustwell_library folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCEPT" "USES")
  string(REPLACE "/" "_" name ${folder})

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
  if(arg_EXCEPT)
    list(FILTER sources EXCLUDE REGEX "^${folder}/${arg_EXCEPT}/")
  endif()

  set(include_directory ${PROJECT_BINARY_DIR}/include/${name})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${include_directory}/${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${include_directory}/${folder} SYMBOLIC)

  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${include_directory})
  target_link_libraries(${name} PUBLIC dustwell_options ${arg_USES})
endfunction()
