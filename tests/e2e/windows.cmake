# The Windows program end to end under Wine and Xvfb (windows_session.sh).
# The HTML checker is built for Windows too and runs under Wine.
add_executable(zindle-e2e-htmlcheck htmlfontcheck.cpp)
target_link_libraries(zindle-e2e-htmlcheck PRIVATE Qt6::Gui)
add_test(NAME windows_e2e_session
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows_session.sh ${CMAKE_BINARY_DIR}
    $<TARGET_FILE:zindle-e2e-htmlcheck>)
set_tests_properties(windows_e2e_session PROPERTIES
  LABELS "windows;e2e" TIMEOUT 900 FIXTURES_REQUIRED wine)

# The installer that scripts/windows/package.sh makes, installed and removed
# silently in a scratch Wine prefix (tests/install/windows_installer.sh).
set(_zindle_setup
  ${CMAKE_BINARY_DIR}/zindle-${PROJECT_VERSION}-x64-setup.exe)
add_test(NAME windows_installer
  COMMAND ${PROJECT_SOURCE_DIR}/tests/install/windows_installer.sh ${_zindle_setup})
set_tests_properties(windows_installer PROPERTIES
  LABELS "windows;package" TIMEOUT 900 REQUIRED_FILES ${_zindle_setup})
