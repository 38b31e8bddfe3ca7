# Tiny modules that are no working plug-ins, for the loader's tests and scripts: NoEntry exports no
# GetPlugIn, NilEntry one that answers no plug-in. Both note in KED_FIXTURE_RAN that their code ran.
set(KED_FIXTURE_DIR ${CMAKE_BINARY_DIR}/tests/fixtures)
foreach(fixture NoEntry NilEntry)
  add_library(fixture${fixture} MODULE ${CMAKE_CURRENT_LIST_DIR}/fixtures/FixtureModule.cpp)
  set_target_properties(fixture${fixture} PROPERTIES PREFIX "" OUTPUT_NAME ${fixture}
    LIBRARY_OUTPUT_DIRECTORY ${KED_FIXTURE_DIR})
  target_compile_definitions(fixture${fixture} PRIVATE KED_FIXTURE_NAME="${fixture}")
endforeach()
target_compile_definitions(fixtureNilEntry PRIVATE KED_FIXTURE_ENTRY)
add_custom_target(kedfixtures)
add_dependencies(kedfixtures fixtureNoEntry fixtureNilEntry)
