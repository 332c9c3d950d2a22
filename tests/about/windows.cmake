# The about/ tests of the Windows build: the version resource read back, the
# mail request through Simple MAPI into the project's stand-in MAPI32.DLL,
# and the About dialog with the program's own version.

list(GET ZINDLE_FILE_VERSION_PARTS 0 _p1)
list(GET ZINDLE_FILE_VERSION_PARTS 1 _p2)
list(GET ZINDLE_FILE_VERSION_PARTS 2 _p3)
list(GET ZINDLE_FILE_VERSION_PARTS 3 _p4)

# Version fixtures: do-nothing programs with VERSIONINFO resources of known
# versions, made from the same template as the programs' own.
set(_zindle_fixture_dir ${CMAKE_CURRENT_BINARY_DIR}/fixtures)
set(_zindle_fixtures)
function(zindle_version_fixture name)
  add_executable(${name} fixturemain.cpp)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${_zindle_fixture_dir})
  if(ARGC EQUAL 5)
    zindle_add_version_resource(${name} ${ARGV1} ${ARGV2} ${ARGV3} ${ARGV4})
  endif()
  set(_zindle_fixtures ${_zindle_fixtures} ${name} PARENT_SCOPE)
endfunction()
zindle_version_fixture(fixture_1_1_0_0 1 1 0 0)
zindle_version_fixture(fixture_2_10_3_1234 2 10 3 1234)
zindle_version_fixture(fixture_65535_65535_65535_65535 65535 65535 65535 65535)
zindle_version_fixture(fixture_without_version)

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
  ZINDLE_TEST_VERSION_PART1=${_p1} ZINDLE_TEST_VERSION_PART2=${_p2}
  ZINDLE_TEST_VERSION_PART3=${_p3} ZINDLE_TEST_VERSION_PART4=${_p4})
add_dependencies(zindle_about_aboutdialog_windows_test zindle_mapi_stub)
