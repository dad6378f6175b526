# Shared build helpers: one warning set for every target, one stanza for every test executable.

function(quorvel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(QUORVEL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Where a behaviour differs between the systems, each has its own source files (NAME_posix.cpp
# and NAME_win32.cpp as a rule), listed as POSIX_SOURCES and WIN32_SOURCES, and the build takes
# this system's list; the code that uses them sees one header.
if(WIN32)
  set(QUORVEL_PLATFORM_SOURCES WIN32_SOURCES)
else()
  set(QUORVEL_PLATFORM_SOURCES POSIX_SOURCES)
endif()

# quorvel_add_library(name SOURCES ... [POSIX_SOURCES ...] [WIN32_SOURCES ...] DEPENDS ...)
function(quorvel_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;POSIX_SOURCES;WIN32_SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES} ${ARG_${QUORVEL_PLATFORM_SOURCES}})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  quorvel_warnings(${name})
endfunction()

# quorvel_add_test(name SOURCES ... [POSIX_SOURCES ...] [WIN32_SOURCES ...] DEPENDS ... [QT] [X11])
# QT tests run on Qt's offscreen platform so they need no display. Their QTest pointer events
# enter through the window, as the window system delivers a user's: they reach the widget under
# the pointer by Qt's own routing (grabs, pop-ups, double clicks), and a move without buttons is
# not dropped when the pointer was already there. Every source of a test agrees on that.
# X11 tests run on a real X server of their own (Xvfb, 1024x768), for what only one shows:
# windows covering each other, the toolkit's drag and drop.
# The Windows build runs both kinds on the real windows platform (under Wine: in the virtual
# desktop that `make test-windows` sets up), one at a time, since real windows share one desktop
# and one active window and two tests would take the activation from each other.
function(quorvel_add_test name)
  cmake_parse_arguments(ARG "QT;X11" "" "SOURCES;POSIX_SOURCES;WIN32_SOURCES;DEPENDS" ${ARGN})
  find_package(GTest REQUIRED)
  add_executable(${name} ${ARG_SOURCES} ${ARG_${QUORVEL_PLATFORM_SOURCES}})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gmock)
  if(NOT ARG_QT)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  quorvel_warnings(${name})
  if(ARG_X11 AND NOT WIN32)
    add_test(NAME ${name}
      COMMAND xvfb-run -a -s "-screen 0 1024x768x24" $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb" TIMEOUT 120)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  if(ARG_QT)
    target_compile_definitions(${name} PRIVATE QTEST_QPA_MOUSE_HANDLING)
  endif()
  if(WIN32 AND (ARG_QT OR ARG_X11))
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=windows" RUN_SERIAL TRUE)
    quorvel_toolkit_translations(${name})
  elseif(ARG_QT AND NOT ARG_X11)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()

# quorvel_add_fuzzer(name SOURCES ... DEPENDS ...)
# A libFuzzer executable (clang only). The project libraries it depends on, and the ones they
# depend on, are compiled into it again with the same instrumentation, so that coverage and the
# sanitizers reach the code under test and not only the harness. Its seeds, in
# corpus/<name without _fuzz>/ beside the calling CMakeLists.txt, also run once as a test.
function(quorvel_add_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  set(sources ${ARG_SOURCES})
  set(libraries)
  set(pending ${ARG_DEPENDS})
  while(pending)
    list(POP_FRONT pending lib)
    if(NOT TARGET ${lib} OR NOT lib MATCHES "^quorvel_")
      list(APPEND libraries ${lib})
      continue()
    endif()
    get_target_property(dir ${lib} SOURCE_DIR)
    get_target_property(lib_sources ${lib} SOURCES)
    foreach(source IN LISTS lib_sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir})
      list(APPEND sources ${source})
    endforeach()
    get_target_property(links ${lib} LINK_LIBRARIES)
    if(links)
      list(APPEND pending ${links})
    endif()
  endwhile()
  list(REMOVE_DUPLICATES sources)
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${libraries})
  # Asserts stay on whatever the build type, since they guard the board's bounds.
  set(flags -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
            -g -UNDEBUG)
  target_compile_options(${name} PRIVATE ${flags})
  target_link_options(${name} PRIVATE ${flags})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  quorvel_warnings(${name})
  string(REGEX REPLACE "_fuzz$" "" corpus_name ${name})
  set(corpus ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${corpus_name})
  if(IS_DIRECTORY ${corpus})
    add_test(NAME ${name}_seeds COMMAND ${name} -runs=0 ${corpus})
  endif()
endfunction()
