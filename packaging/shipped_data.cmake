# Makes the build's data folder (TO) hold the shipped data files, as the
# program LISTER names them, copied from the sources' data folder (FROM), and
# nothing else: what an earlier build copied that is no longer shipped is
# removed, so that the install, which takes the whole folder, ships the list.
#
#   cmake -DLISTER=build/shipped_data_files -DFROM=data -DTO=build/data -P shipped_data.cmake

cmake_minimum_required(VERSION 3.25)

foreach(variable LISTER FROM TO)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "shipped_data.cmake needs -D${variable}=...")
  endif()
endforeach()
file(REAL_PATH "${FROM}" from_path)
file(REAL_PATH "${TO}" to_path)
if(from_path STREQUAL to_path)
  # A build in the source folder: its data folder is the sources', which keeps
  # more than the shipped files (the guide) and is never pruned.
  message(FATAL_ERROR "the build folder's data folder is the sources' own (${FROM}): build in a folder of its own")
endif()

execute_process(COMMAND "${LISTER}" OUTPUT_VARIABLE names RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${LISTER} did not list the shipped data files (${status})")
endif()
string(REGEX REPLACE "\n$" "" names "${names}")
string(REPLACE "\n" ";" names "${names}")
if(NOT names)
  message(FATAL_ERROR "${LISTER} listed no shipped data file")
endif()

file(MAKE_DIRECTORY "${TO}")
foreach(name IN LISTS names)
  if(NOT EXISTS "${FROM}/${name}" OR IS_DIRECTORY "${FROM}/${name}")
    message(FATAL_ERROR "${name} is a shipped data file of the list of data files, but ${FROM} has no such file")
  endif()
  file(COPY_FILE "${FROM}/${name}" "${TO}/${name}" ONLY_IF_DIFFERENT)
endforeach()

file(GLOB present LIST_DIRECTORIES true RELATIVE "${TO}" "${TO}/*" "${TO}/.*")
foreach(name IN LISTS present)
  if(NOT name IN_LIST names AND NOT name MATCHES "^\\.\\.?$")
    file(REMOVE_RECURSE "${TO}/${name}")
  endif()
endforeach()
