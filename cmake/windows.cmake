# The Windows build. Cross-built here, its programs and tests run under Wine: ctest starts each
# test program through wine-run.sh in the build folder, which gives Wine a prefix of its own in
# the build folder and the folders of the Qt and MinGW runtime DLLs as its search path.

# Qt's own texts in the interface's languages other than English (qtbase_uk.qm, qtbase_ru.qm):
# Windows has no shared Qt to hold them, so they go into translations/ beside each program that
# shows a window, where the program looks for them; the packages take the program's folder.
set(QUORVEL_TOOLKIT_TRANSLATIONS)
foreach(language uk ru)
  set(qm ${QT_HOST_PATH}/share/qt6/translations/qtbase_${language}.qm)
  if(NOT EXISTS ${qm})
    message(FATAL_ERROR "${qm} is missing (Debian's qt6-translations-l10n)")
  endif()
  list(APPEND QUORVEL_TOOLKIT_TRANSLATIONS ${qm})
endforeach()

# quorvel_toolkit_translations(target): the translations beside the target's executable.
function(quorvel_toolkit_translations target)
  get_target_property(dir ${target} BINARY_DIR)
  string(MAKE_C_IDENTIFIER "${dir}" id)
  if(NOT TARGET toolkit_translations_${id}) # one copy per folder, however many programs share it
    set(copies)
    foreach(qm ${QUORVEL_TOOLKIT_TRANSLATIONS})
      cmake_path(GET qm FILENAME name)
      list(APPEND copies ${dir}/translations/${name})
    endforeach()
    add_custom_command(OUTPUT ${copies}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}/translations
      COMMAND ${CMAKE_COMMAND} -E copy ${QUORVEL_TOOLKIT_TRANSLATIONS} ${dir}/translations
      DEPENDS ${QUORVEL_TOOLKIT_TRANSLATIONS})
    add_custom_target(toolkit_translations_${id} DEPENDS ${copies})
  endif()
  add_dependencies(${target} toolkit_translations_${id})
endfunction()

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
