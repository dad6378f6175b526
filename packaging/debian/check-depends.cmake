# Run by CPack once the .deb is made: a package whose Depends miss a library its programs need
# would install and not start, so it is removed and packaging fails.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  execute_process(COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/check-depends.sh ${package}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    file(REMOVE ${package})
    message(FATAL_ERROR "${package}: its Depends are incomplete; the package is removed")
  endif()
endforeach()
