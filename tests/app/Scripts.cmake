# End-to-end tests: every tests/app/*.ked is a CTest test that runs `kedhost --script` on it, headless,
# with a configuration folder of its own (RunScript.cmake says what a script's "#!" lines check).
if(TARGET kedhost)
  # The helper that gives a script run a read-only folder ("#! read-only").
  add_executable(kedreadonly ${CMAKE_CURRENT_SOURCE_DIR}/app/readonly/ReadOnlyRun.cpp
                             ${CMAKE_CURRENT_SOURCE_DIR}/support/ReadOnlyMount.cpp)
  target_include_directories(kedreadonly PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support)
  file(GLOB KED_SCRIPT_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/app/*.ked)
  foreach(script ${KED_SCRIPT_TESTS})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME script.${name}
      COMMAND ${CMAKE_COMMAND} -DKEDHOST=$<TARGET_FILE:kedhost> -DSCRIPT=${script}
              -DWORK=${CMAKE_CURRENT_BINARY_DIR}/app-scripts/${name}
              -DREADONLY=$<TARGET_FILE:kedreadonly> -DMODULE=$<TARGET_FILE:KinsokuDlg> -DFIXTURES=${KED_FIXTURE_DIR}
              -P ${CMAKE_CURRENT_SOURCE_DIR}/app/RunScript.cmake)
    set_tests_properties(script.${name} PROPERTIES TIMEOUT 120 LABELS script ENVIRONMENT "${KED_TEST_ENVIRONMENT}"
      SKIP_REGULAR_EXPRESSION "script skipped: the system allows no read-only place")
  endforeach()
endif()

# The script driver's JSON reader, writer and paths, on their own.
if(TARGET kedhost)
  add_executable(test_app_json ${CMAKE_CURRENT_SOURCE_DIR}/app/json/JsonTest.cpp ${PROJECT_SOURCE_DIR}/host/app/Json.cpp
    ${PROJECT_SOURCE_DIR}/host/app/ScriptWords.cpp)
  target_include_directories(test_app_json PRIVATE ${PROJECT_SOURCE_DIR}/host/app ${PROJECT_SOURCE_DIR}/source/public/includes)
  target_link_libraries(test_app_json PRIVATE GTest::gtest GTest::gtest_main)
  gtest_discover_tests(test_app_json DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120 ENVIRONMENT "${KED_TEST_ENVIRONMENT}")
endif()

# The script driver's refusals, each a run of the real kedhost on a script of its own.
if(TARGET kedhost)
  add_executable(test_app_driver ${CMAKE_CURRENT_SOURCE_DIR}/app/driver/ScriptRefusalsTest.cpp)
  target_compile_definitions(test_app_driver PRIVATE KEDHOST="$<TARGET_FILE:kedhost>"
    KED_TEST_WORK="${CMAKE_CURRENT_BINARY_DIR}/app-driver")
  target_include_directories(test_app_driver PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support)
  target_link_libraries(test_app_driver PRIVATE GTest::gtest GTest::gtest_main)
  add_dependencies(test_app_driver kedhost KinsokuDlg)
  gtest_discover_tests(test_app_driver DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300 ENVIRONMENT "${KED_TEST_ENVIRONMENT}")
endif()

# The desktop shell's --state-file (offscreen).
if(TARGET kedhost)
  add_test(NAME app.state_file
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/app/state_file.sh $<TARGET_FILE:kedhost> ${CMAKE_CURRENT_BINARY_DIR}/app-state-file)
  set_tests_properties(app.state_file PROPERTIES TIMEOUT 120 LABELS shell ENVIRONMENT "${KED_TEST_ENVIRONMENT}")
endif()
