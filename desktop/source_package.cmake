# SPDX-License-Identifier: GPL-3.0-or-later
# cmake --build build --target package_source: the source tarball
# Lumigram-VERSION-Source.tar.gz, the source folder less version control,
# build folders and npm's node_modules. It builds on its own
# (tests/source_tarball_test.sh). The binary package, `package`, is
# debian_package.cmake's.
set(CPACK_PACKAGE_NAME Lumigram)
set(CPACK_PACKAGE_VENDOR "The Lumigram authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Paint a personal Christmas and New Year card from two names")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_RESOURCE_FILE_README ${CMAKE_SOURCE_DIR}/README.md)
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME "Lumigram-${PROJECT_VERSION}-Source")
string(REPLACE "." "\\\\." source_dir_pattern "${CMAKE_SOURCE_DIR}")
set(CPACK_SOURCE_IGNORE_FILES
    "^${source_dir_pattern}/\\\\.git(/|$)"
    "^${source_dir_pattern}/build[^/]*/"
    "^${source_dir_pattern}/out/"
    "/node_modules/"
    "~$")
include(${CMAKE_CURRENT_LIST_DIR}/debian_package.cmake)
include(CPack)
