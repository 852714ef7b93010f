# SPDX-License-Identifier: GPL-3.0-or-later
# cmake --build build --target package: the Debian package
# lumigram_VERSION_ARCH.deb (CPack's DEB generator) of what `cmake --install`
# puts in place, under the generator's prefix /usr: the two programs, the MP4
# module, the desktop entry, the metainfo, the icons, the manual pages, and
# the copyright file and changelog under /usr/share/doc/lumigram. Its
# libraries come from dpkg-shlibdeps; what the programs load or run by name
# is listed here.
# tests/debian_package_test.sh holds it to lintian and installs it.

# The AppStream id (a reverse domain name) and the home page, where the
# metainfo's screenshot (docs/screenshot.png) is published; the package names
# the home page too. The project has no home page of its own yet: without one
# neither the metainfo nor the package names an address or a screenshot.
set(LUMIGRAM_APP_ID "org.lumigram.lumigram" CACHE STRING "AppStream component id of Lumigram")
set(LUMIGRAM_HOMEPAGE "" CACHE STRING "Lumigram's home page (https://...), where docs/screenshot.png is published")
set(LUMIGRAM_METAINFO_WEB "")
if(LUMIGRAM_HOMEPAGE)
  string(CONCAT LUMIGRAM_METAINFO_WEB
    "  <url type=\"homepage\">${LUMIGRAM_HOMEPAGE}</url>\n"
    "  <screenshots>\n"
    "    <screenshot type=\"default\">\n"
    "      <caption>The card for Mary and John</caption>\n"
    "      <image type=\"source\" width=\"866\" height=\"705\">${LUMIGRAM_HOMEPAGE}/screenshot.png</image>\n"
    "    </screenshot>\n"
    "  </screenshots>\n")
endif()
set(LUMIGRAM_MAINTAINER "Lumigram maintainers <maintainers@lumigram.example.org>" CACHE STRING
    "The package's maintainer: a name and an address")
# The day this version was released: the package's changelog entry.
set(LUMIGRAM_RELEASE_DATE "Thu, 31 Dec 2026 12:00:00 +0000")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "${LUMIGRAM_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LUMIGRAM_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION
    "Lumigram paints a personal Christmas and New Year card as generative art from
a friend's name and your own: a palette strip, shaded dabs, ring trails, a wave
distortion under a sky with stars, bubbles, a tree hung with balls and a
greeting. The same names always give the same card.
The card can be saved, copied, printed and mailed. lumigram-card paints the
same cards without a window, and a card for every friend on a list.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # lumigram_VERSION_ARCH.deb
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(LUMIGRAM_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${LUMIGRAM_HOMEPAGE}")
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries it links: the script font and the font of the
# interface; libcurl, loaded when mail is sent; xdg-utils, which opens the
# mail program and the browser. The fonts that draw names in other scripts
# and emoji are recommended: without them those characters are left out.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-urw-base35, fonts-dejavu-core, fontconfig, libcurl4 (>= 7.85), xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, fonts-noto-color-emoji, fonts-thai-tlwg-ttf")
set(CPACK_STRIP_FILES ON)
# Only the files of the program: the install rule that records the prefix of
# the last `cmake --install` for the uninstall target is a component of its
# own, left out here, and the manifest of that install is left alone.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/")
