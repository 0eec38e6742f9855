# How every target is compiled. Targets get it by linking dustwell_options.

option(DUSTWELL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(DUSTWELL_FUZZ "Build the fuzz harnesses with libFuzzer, under both sanitizers (needs clang)" OFF)
option(DUSTWELL_COVERAGE "Count the lines that run, for llvm-cov (needs clang)" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

add_library(dustwell_options INTERFACE)
# scripts/check-web-syntax reads its flags from this call, so that the browser's compiler warns as this one does.
target_compile_options(dustwell_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Wno-missing-field-initializers -Werror
  # The rules round to 32 bits after every operation; fused multiply-adds would make games differ between machines.
  -ffp-contract=off
  -fno-math-errno)

# GCC 12 sees overlapping copies that aren't there in plain string concatenation (GCC bug 105329).
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(dustwell_options INTERFACE -Wno-restrict)
endif()

if(DUSTWELL_COVERAGE)
  target_compile_options(dustwell_options INTERFACE -fprofile-instr-generate -fcoverage-mapping)
  target_link_options(dustwell_options INTERFACE -fprofile-instr-generate)
endif()

if(DUSTWELL_SANITIZE OR DUSTWELL_FUZZ)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  if(DUSTWELL_FUZZ)
    # Every library is instrumented for the fuzzer's coverage; only the harnesses link its main.
    list(APPEND sanitizers -fsanitize=fuzzer-no-link)
  endif()
  target_compile_options(dustwell_options INTERFACE ${sanitizers} -fno-omit-frame-pointer)
  target_compile_definitions(dustwell_options INTERFACE _GLIBCXX_ASSERTIONS)
  target_link_options(dustwell_options INTERFACE ${sanitizers})
  # Parsing these is half of the build. The other presets go without, and so catch a missing include.
  target_precompile_headers(dustwell_options INTERFACE
    <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <list> <map> <memory> <optional> <span>
    <string> <unordered_map> <variant> <vector>)
endif()
