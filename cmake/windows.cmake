# The Windows build. Cross-built here, its programs and tests run under Wine: ctest starts each
# test program through wine-run.sh in the build folder, which gives Wine a prefix of its own in
# the build folder and the folders of the Qt and MinGW runtime DLLs as its search path.
if(NOT CMAKE_CROSSCOMPILING)
  return()
endif()

find_program(QUORVEL_WINE wine REQUIRED)

# The MinGW runtime DLLs lie where the compiler finds them.
set(QUORVEL_RUNTIME_DIRS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT IS_ABSOLUTE "${path}")
    message(FATAL_ERROR "The MinGW runtime ${dll} was not found")
  endif()
  cmake_path(GET path PARENT_PATH dir)
  cmake_path(NORMAL_PATH dir)
  list(APPEND QUORVEL_RUNTIME_DIRS ${dir})
endforeach()
list(REMOVE_DUPLICATES QUORVEL_RUNTIME_DIRS)
set(QUORVEL_RUNTIME_DIRS ${QUORVEL_RUNTIME_DIRS} CACHE INTERNAL "Folders of the MinGW runtime DLLs")

# Wine reads the search path as Windows paths; its drive Z: is the root folder.
set(wine_path "$<TARGET_FILE_DIR:Qt6::Core>" ${QUORVEL_RUNTIME_DIRS})
list(TRANSFORM wine_path PREPEND "Z:")
set(QUORVEL_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine)
configure_file(${PROJECT_SOURCE_DIR}/tools/windows/wine-run.sh.in
               ${CMAKE_BINARY_DIR}/wine-run.sh.in @ONLY)
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/wine-run.sh INPUT ${CMAKE_BINARY_DIR}/wine-run.sh.in
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                      WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)
