# dustwell_library(<folder> [FOLDERS <folder>...] [USES <library>...])
#
# Makes a library of the sources under <folder>, named after it ("platform/sdl" gives platform_sdl). Its headers are
# included as "<folder>/x.h", through a link in an include directory of its own: a library that is not named in USES,
# directly or through another, is not on the include path, so including from it fails the build. With FOLDERS, the
# library is made of those folders instead, each linked on its own, and <folder> only gives it its name.
function(dustwell_library folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES")
  string(REPLACE "/" "_" name ${folder})
  if(NOT arg_FOLDERS)
    set(arg_FOLDERS ${folder})
  endif()

  set(include_directory ${PROJECT_BINARY_DIR}/include/${name})
  set(sources)
  foreach(part IN LISTS arg_FOLDERS)
    file(GLOB_RECURSE part_sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${part}/*.cpp)
    list(APPEND sources ${part_sources})
    cmake_path(GET part PARENT_PATH parent)
    file(MAKE_DIRECTORY ${include_directory}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${part} ${include_directory}/${part} SYMBOLIC)
  endforeach()

  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${include_directory})
  target_link_libraries(${name} PUBLIC dustwell_options ${arg_USES})
endfunction()

# dustwell_withhold(<library> HEADERS <header>... BECAUSE <reason>)
#
# Keeps headers of a library that <library> uses from <library>'s own files: each is shadowed, on <library>'s private
# include path, by a stand-in that stops the build with the reason. It is how an arrow inside one library is drawn.
function(dustwell_withhold library)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "BECAUSE" "HEADERS")
  set(directory ${PROJECT_BINARY_DIR}/withheld/${library})
  foreach(header IN LISTS arg_HEADERS)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/src/${header})
      message(FATAL_ERROR "dustwell_withhold: no header src/${header}")
    endif()
    file(CONFIGURE OUTPUT ${directory}/${header} CONTENT "#error \"${library} may not include ${header}: ${arg_BECAUSE}\"\n")
  endforeach()
  target_include_directories(${library} BEFORE PRIVATE ${directory})
endfunction()

# dustwell_forbid_include(<library> OWN <header> FORBIDDEN <header>...)
#
# Proves the arrows that the include paths enforce: a file of <library> that includes a FORBIDDEN header must not
# compile. Each test builds a one-line file with <library>'s include path and passes when that build fails. One more
# file, which includes the library's OWN header, must compile, so that the others fail for the right reason.
function(dustwell_forbid_include library)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "OWN" "FORBIDDEN")
  set(directory ${PROJECT_BINARY_DIR}/include_probes)
  foreach(header IN ITEMS ${arg_OWN} ${arg_FORBIDDEN})
    # A header that is gone would fail to compile from anywhere, and prove nothing.
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/src/${header} AND NOT header MATCHES "^SDL")
      message(FATAL_ERROR "dustwell_forbid_include: no header src/${header}")
    endif()
    string(MAKE_C_IDENTIFIER "${library}_${header}" probe)
    file(CONFIGURE OUTPUT ${directory}/${probe}.cpp CONTENT "#include \"${header}\"\n")
    add_library(probe_${probe} OBJECT EXCLUDE_FROM_ALL ${directory}/${probe}.cpp)
    target_link_libraries(probe_${probe} PRIVATE ${library})
    # As the library's own files see them, what it withholds too.
    target_include_directories(probe_${probe} BEFORE PRIVATE $<TARGET_PROPERTY:${library},INCLUDE_DIRECTORIES>)
    add_test(NAME IncludeArrow.${probe} COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target probe_${probe})
    set_tests_properties(IncludeArrow.${probe} PROPERTIES RESOURCE_LOCK build_tree)
    if(NOT header STREQUAL arg_OWN)
      set_tests_properties(IncludeArrow.${probe} PROPERTIES WILL_FAIL TRUE)
    endif()
  endforeach()
endfunction()
