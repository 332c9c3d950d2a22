# The about/ tests of the Windows build: the version resource read back, the
# mail request through Simple MAPI into the project's stand-in MAPI32.DLL,
# and the About dialog with the program's own version.

zindle_add_tests(FILES versionresource_test.cpp
  LIBS zindle_about_core zindle_test_coremain)
target_compile_definitions(zindle_about_versionresource_test PRIVATE
  ZINDLE_VERSION_FIXTURE_DIR="${_zindle_fixture_dir}")
add_dependencies(zindle_about_versionresource_test ${_zindle_fixtures})

# The stand-in for Simple MAPI's library, beside every test program and the
# programs themselves (the program's folder comes first in the DLL search).
add_library(zindle_mapi_stub SHARED mapistub.cpp)
set_target_properties(zindle_mapi_stub PROPERTIES OUTPUT_NAME MAPI32 PREFIX "" SUFFIX ".DLL")

zindle_add_tests(FILES mailrequest_test.cpp simplemapi_test.cpp
  LIBS zindle_about_core zindle_test_coremain)
add_dependencies(zindle_about_mailrequest_test zindle_mapi_stub)
add_dependencies(zindle_about_simplemapi_test zindle_mapi_stub)

zindle_add_tests(FILES weblink_test.cpp
  LIBS zindle_about_core zindle_test_coremain)

# The About dialog reads the version resource of the running test program.
zindle_add_tests(FILES aboutdialog_windows_test.cpp
  LIBS zindle_about zindle_version_note zindle_test_guimain zindle_test_support)
target_compile_definitions(zindle_about_aboutdialog_windows_test PRIVATE
  ${_zindle_test_version_definitions})
add_dependencies(zindle_about_aboutdialog_windows_test zindle_mapi_stub)
