# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the C++ rows of the greeting languages from translations/languages.json
# into ${out}: one {code, name, line} row each, in the file's order. Runs at
# configure time; editing the file configures again.
function(lumigram_greeting_table json_file out)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${json_file})
  file(READ ${json_file} json)
  string(JSON count LENGTH "${json}" languages)
  math(EXPR last "${count} - 1")
  set(rows "// Generated from ${json_file}; edit that file instead.\n")
  foreach(k RANGE ${last})
    set(row "")
    foreach(field code name greeting)
      string(JSON value GET "${json}" languages ${k} ${field})
      string(REPLACE "\\" "\\\\" value "${value}")
      string(REPLACE "\"" "\\\"" value "${value}")
      string(APPEND row "\"${value}\", ")
    endforeach()
    string(APPEND rows "{${row}},\n")
  endforeach()
  file(CONFIGURE OUTPUT ${out} CONTENT "${rows}" @ONLY)
endfunction()
