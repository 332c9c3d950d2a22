# The Debian package, made with CPack from the install rules:
#   cpack -G DEB   (in a release build folder; scripts/package.sh does it all)
# Its run-time dependencies come from dpkg-shlibdeps on the installed binaries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zindle)
# All four parts; CPack would drop the fourth.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Zindle developers")
set(CPACK_PACKAGE_CONTACT "The Zindle developers <${ZINDLE_EMAIL_ADDRESS}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "give every character of a text its own font and size")
# Lines of at most 80 characters, as Debian's description format wants.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Zindle restyles a piece of text character by character. Pick some of the"
  "fonts installed on the machine, type or paste a text and press Update:"
  "every character gets a font, cycling through the chosen ones or drawn at"
  "random, and a size, one for all or random between a smallest and a largest."
  "Copy the result and paste it into a word processor, a browser or a chat:"
  "every character keeps its font and size.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${ZINDLE_WEB_ADDRESS}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugins at run time, so the binaries do not show
# them: xcb comes with Qt Gui, Wayland is a package of its own.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
