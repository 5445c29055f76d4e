# One shared library per reports/<family>/rpt<Name>/ folder. No list names the reports: the folders are the list.

# Families whose prints must keep pace with large selections are built as the host is; the shared precompiled header,
# made at the plug-ins' level, cannot serve them, so they do without it.
set(FAST_PLUGIN_FAMILIES registration-forms)

function(compile_as_plugin_code target)
  set(family ${ARGN})
  if(family AND family IN_LIST FAST_PLUGIN_FAMILIES)
    target_compile_options(${target} PRIVATE ${HOST_OPTIMIZATION} -fvisibility=hidden -fvisibility-inlines-hidden)
    return()
  endif()
  target_compile_options(${target} PRIVATE ${PLUGIN_OPTIMIZATION} -fvisibility=hidden -fvisibility-inlines-hidden)
  if(target STREQUAL "plugin-entry")
    target_precompile_headers(${target} PRIVATE <host/host.h>)
  else()
    target_precompile_headers(${target} REUSE_FROM plugin-entry)
  endif()
endfunction()

# An archive of shared designs: each plug-in takes in only the files that it uses.
function(add_shared_code target family)
  if(ARGN)
    add_library(${target} STATIC ${ARGN})
    compile_as_plugin_code(${target} ${family})
  else()
    add_library(${target} INTERFACE)
  endif()
endfunction()

function(add_plugin folder shared_code family)
  get_filename_component(name ${folder} NAME)
  set(exports ${PROJECT_SOURCE_DIR}/entry/exports.map)
  find_sources(sources ${folder})
  add_library(${name} MODULE ${sources})
  compile_as_plugin_code(${name} ${family})
  set_target_properties(${name} PROPERTIES
    PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/plugins LINK_DEPENDS ${exports})
  target_link_options(${name} PRIVATE -Wl,--no-undefined -Wl,--version-script=${exports})
  target_link_libraries(${name} PRIVATE plugin-entry ${shared_code} reports-common payrollhost)
  add_dependencies(plugins ${name})
endfunction()

add_custom_target(plugins)
add_library(plugin-entry OBJECT entry/kolBaseDllReg.cpp)
compile_as_plugin_code(plugin-entry)
# Left to ask the preprocessor, ccache would read the old precompiled header in place of the edited headers, and could
# answer with a stale one.
if(CCACHE)
  set_property(TARGET plugin-entry PROPERTY
    CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1 CCACHE_NAMESPACE=precompiled ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
find_sources(common_sources reports/common)
add_shared_code(reports-common "" ${common_sources})

file(GLOB definitions CONFIGURE_DEPENDS reports/*/rpt*/definition.toml)
foreach(definition ${definitions})
  get_filename_component(folder ${definition} DIRECTORY)
  get_filename_component(family_folder ${folder} DIRECTORY)
  get_filename_component(family ${family_folder} NAME)
  if(NOT TARGET ${family}-designs)
    find_sources(design_sources ${family_folder})
    list(FILTER design_sources EXCLUDE REGEX "/reports/${family}/rpt")
    add_shared_code(${family}-designs ${family} ${design_sources})
  endif()
  add_plugin(${folder} ${family}-designs ${family})
endforeach()
