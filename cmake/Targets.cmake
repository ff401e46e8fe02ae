# A folder's sources are the files in it, so adding a class edits no list.

function(zg_glob out)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
  set(${out} ${files} PARENT_SCOPE)

  # AUTOMOC overlooks a new header unless a CMake file has changed with it.
  string(MD5 name "${ARGN}")
  list(FILTER files INCLUDE REGEX "\\.h$|_test\\.cpp$")
  file(CONFIGURE OUTPUT globs/${name}.cmake CONTENT "# ${files}\n" @ONLY)
  include(${CMAKE_CURRENT_BINARY_DIR}/globs/${name}.cmake)
endfunction()

# The names of the folders directly below `dir` that hold a file matching `pattern` at any depth.
function(zg_folders out dir pattern)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${dir} ${dir}/${pattern})
  list(FILTER files INCLUDE REGEX "/")
  list(TRANSFORM files REPLACE "/.*" "")
  list(REMOVE_DUPLICATES files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

function(zg_add_subdirectories dir)
  zg_folders(folders ${CMAKE_CURRENT_SOURCE_DIR}/${dir} CMakeLists.txt)
  foreach(folder IN LISTS folders)
    add_subdirectory(${dir}/${folder})
  endforeach()
endfunction()

# One precompiled header for the product and one, with GoogleTest, for the tests.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "// For targets that have no source of their own.\n")
add_library(zg_common INTERFACE)
target_include_directories(zg_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zg_common INTERFACE Qt6::Core nlohmann_json::nlohmann_json Threads::Threads)
foreach(pch pch test_pch)
  add_library(zg_${pch} OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/empty.cpp)
  target_link_libraries(zg_${pch} PRIVATE zg_common)
  target_precompile_headers(zg_${pch} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/${pch}.h)
endforeach()
target_link_libraries(zg_test_pch PRIVATE GTest::gmock)

# Settings shared by all our targets. Programs are compiled like libraries, or they could not use the same header.
function(zg_configure target pch)
  target_link_libraries(${target} PUBLIC zg_common)
  target_precompile_headers(${target} REUSE_FROM ${pch})
  set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${target} PRIVATE -fPIC)
    target_link_options(${target} PRIVATE -pie)
  endif()
endfunction()

# zg_library(name SHARED|STATIC|OBJECT sources...)
function(zg_library name type)
  add_library(${name} ${type} ${PROJECT_BINARY_DIR}/empty.cpp ${ARGN})
  zg_configure(${name} zg_pch)
  if(type STREQUAL "SHARED")
    # A library's calls of its own functions need no look-up when it loads: most of the start's symbol look-ups.
    target_link_options(${name} PRIVATE LINKER:-Bsymbolic-functions)
    install(TARGETS ${name} LIBRARY DESTINATION lib/zeilgrund)
  endif()
endfunction()

# zg_program(name sources...)
function(zg_program name)
  add_executable(${name} ${ARGN})
  zg_configure(${name} zg_pch)
endfunction()
