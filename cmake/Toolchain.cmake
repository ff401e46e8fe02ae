# Compiler, linker and output layout, the same for every target.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "GCC before 13 frees temporaries in co_await expressions twice. Use a preset, which picks Clang 19.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)
set(CMAKE_AUTOGEN_PARALLEL 2)

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-mismatched-tags -Werror)
add_compile_definitions(QT_NO_KEYWORDS)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp") # lets ccache keep the precompiled header
  # A local that hides another local, a member or a global. Clang's form lets a parameter share its member's name,
  # as a constructor's often does; GCC's does not, so GCC builds without it.
  add_compile_options(-Wshadow)
endif()

if(ZG_FUZZ)
  # Coverage for libFuzzer in all our code; the fuzz targets add the fuzzer's own main.
  add_compile_options(-fsanitize=fuzzer-no-link)
  add_link_options(-fsanitize=fuzzer-no-link)
endif()
if(ZG_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
else()
  add_link_options(LINKER:--no-undefined)
endif()

find_program(ZG_CCACHE ccache)
if(ZG_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${ZG_CCACHE})
endif()
find_program(ZG_MOLD mold)
if(ZG_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# The build folder has the shape of an installation, so programs find their libraries and data the same way in both.
# The layers are shared libraries: an edit relinks one of them and no program.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib/zeilgrund)
set(ZG_SHARE_DIR ${PROJECT_BINARY_DIR}/share/zeilgrund)
set(CMAKE_BUILD_WITH_INSTALL_RPATH ON)
set(CMAKE_INSTALL_RPATH "$ORIGIN;$ORIGIN/../lib/zeilgrund")
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
file(MAKE_DIRECTORY ${ZG_SHARE_DIR})
install(DIRECTORY ${ZG_SHARE_DIR} DESTINATION share)
