# Compiler settings, and the layout of the build folder: bin/, lib/, plugins/ and share/.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

include_directories(${PROJECT_SOURCE_DIR})
# Structs are filled by designated initialisers that leave most members at their defaults.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# GCC 12 reports overlaps that do not exist in `"text" + std::string`.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

if(SANITIZE_THREADS)
  # GCC warns of bounds that the sanitizer's code seems to cross in string concatenations; the same code builds clean
  # without it, and under the other sanitizers.
  add_compile_options(-fsanitize=thread -g1 -Wno-error=array-bounds -Wno-error=stringop-overflow)
  add_link_options(-fsanitize=thread)
  set(HOST_OPTIMIZATION -O1)
  set(PLUGIN_OPTIMIZATION -O1)
elseif(SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -g1 -D_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
  set(HOST_OPTIMIZATION -Og)
  set(PLUGIN_OPTIMIZATION -O0)
else()
  set(HOST_OPTIMIZATION -O2)
  set(PLUGIN_OPTIMIZATION -O1)
endif()

# With paths taken relative to the source folder, several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Definitions, SQL and fixtures are read at run time, so editing one needs no build.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/share)
foreach(folder reports standalone/database tests)
  get_filename_component(name ${folder} NAME)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${PROJECT_BINARY_DIR}/share/${name} SYMBOLIC)
endforeach()

# Sets `result` to the C++ sources under the given folders, unit tests left out.
function(find_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()
