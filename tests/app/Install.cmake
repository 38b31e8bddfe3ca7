# The installed program: `cmake --install` of this build to a temporary prefix, run from there
# (tests/app/install.sh says what is checked).
if(TARGET kedhost)
  add_test(NAME app.install COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/app/install.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(app.install PROPERTIES TIMEOUT 300 LABELS shell ENVIRONMENT "${KED_TEST_ENVIRONMENT}")
endif()
