# Run by CPack once the package's files are in its staging folder: takes the
# section that names the compilers (.comment) and their notes (.note) out of
# the programs, as Debian's packaging does with its own.
file(GLOB programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*")
if(NOT programs)
  message(FATAL_ERROR "strip_notes.cmake: no program in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin")
endif()
foreach(program IN LISTS programs)
  execute_process(COMMAND "${CPACK_VORTANEL_STRIP}" --remove-section=.comment --remove-section=.note "${program}"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "strip_notes.cmake: ${CPACK_VORTANEL_STRIP} failed on ${program}")
  endif()
endforeach()
