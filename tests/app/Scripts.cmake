# End-to-end tests: every tests/app/*.ked is a CTest test that runs `kedhost --script` on it, headless,
# with a configuration folder of its own (RunScript.cmake says what a script's "#!" lines check).
if(TARGET kedhost)
  file(GLOB KED_SCRIPT_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/app/*.ked)
  foreach(script ${KED_SCRIPT_TESTS})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME script.${name}
      COMMAND ${CMAKE_COMMAND} -DKEDHOST=$<TARGET_FILE:kedhost> -DSCRIPT=${script}
              -DWORK=${CMAKE_CURRENT_BINARY_DIR}/app-scripts/${name}
              -P ${CMAKE_CURRENT_SOURCE_DIR}/app/RunScript.cmake)
    set_tests_properties(script.${name} PROPERTIES TIMEOUT 120 LABELS script)
  endforeach()
endif()
