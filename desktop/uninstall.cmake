# SPDX-License-Identifier: GPL-3.0-or-later
# Removes the files an install wrote (MANIFEST, one path a line) and then each
# of their folders that is left empty, up to but not including the install
# prefix (read from PREFIX_FILE).
# Usage: cmake -DMANIFEST=... -DPREFIX_FILE=... -P uninstall.cmake
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} is missing. It is written by cmake --install.")
endif()
file(STRINGS "${MANIFEST}" files)
file(READ "${PREFIX_FILE}" prefix)
set(folders)
foreach(file IN LISTS files)
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    message(STATUS "Removing ${file}")
    file(REMOVE "${file}")
    if(EXISTS "${file}")
      message(FATAL_ERROR "Cannot remove ${file}; run the uninstall as the user who installed")
    endif()
  endif()
  get_filename_component(folder "${file}" DIRECTORY)
  list(APPEND folders "${folder}")
endforeach()

# Deepest folders first, so that a parent is looked at after its children.
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)
string(LENGTH "${prefix}/" head_length)
foreach(folder IN LISTS folders)
  while(IS_DIRECTORY "${folder}")
    string(LENGTH "${folder}" length)
    string(SUBSTRING "${folder}" 0 ${head_length} head)
    if(NOT head STREQUAL "${prefix}/" OR length LESS_EQUAL head_length)
      break()  # the prefix itself, or outside it
    endif()
    file(GLOB left LIST_DIRECTORIES true "${folder}/*" "${folder}/.[!.]*")
    if(left)
      break()
    endif()
    message(STATUS "Removing the empty folder ${folder}")
    file(REMOVE_RECURSE "${folder}")
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
endforeach()
