# Modules for the loader's tests and scripts, all in KED_FIXTURE_DIR.
#
# Two tiny modules that are no working plug-ins: NoEntry exports no GetPlugIn, NilEntry one that
# answers no plug-in. Both note in KED_FIXTURE_RAN that their code ran.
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

# Real plug-ins, built as every plug-in is (FixtureProbe.h): NAME:PROBE-IMPLEMENTATION[:KRES]. A
# fixture without a resource file is a module without resources.
set(KED_FIXTURE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/fixtures)
foreach(fixture Alpha:kFixtureAlphaProbeImpl:Alpha Beta:kFixtureBetaProbeImpl:Beta
                Rival:kFixtureAlphaProbeImpl:Rival NoResources:kFixtureNoResourcesProbeImpl)
  string(REPLACE ":" ";" parts ${fixture})
  list(GET parts 0 name)
  list(GET parts 1 probe)
  ked_add_plugin(fixture${name} OUTPUT_DIRECTORY ${KED_FIXTURE_DIR} SOURCES ${KED_FIXTURE_SOURCES}/FixturePlugIn.cpp)
  set_target_properties(fixture${name} PROPERTIES OUTPUT_NAME ${name})
  target_compile_definitions(fixture${name} PRIVATE KED_FIXTURE_NAME="${name}" KED_FIXTURE_PROBE_IMPL=${probe})
  list(LENGTH parts count)
  if(count GREATER 2)
    list(GET parts 2 kres)
    set(rsrc ${CMAKE_CURRENT_BINARY_DIR}/fixture-resources/${name}Resources.cpp)
    add_custom_command(OUTPUT ${rsrc}
      COMMAND kedrc ${KED_FIXTURE_SOURCES}/${kres}.kres --ids ${KED_FIXTURE_SOURCES}/FixtureProbe.h
              --ids ${PROJECT_SOURCE_DIR}/source/public/includes/KedHostIDs.h --out ${rsrc}
      DEPENDS kedrc ${KED_FIXTURE_SOURCES}/${kres}.kres ${KED_FIXTURE_SOURCES}/FixtureProbe.h
      COMMENT "Compiling the resource data of the fixture plug-in ${name}")
    target_sources(fixture${name} PRIVATE ${rsrc})
  endif()
  add_dependencies(kedfixtures fixture${name})
endforeach()
