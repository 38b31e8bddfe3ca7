# Builds the two border probes, modules made as every plug-in is made (ked_add_plugin), and checks
# that each fails for the reason it is meant to: a host-internal header is not on a plug-in's
# include path, and a host-internal symbol is not exported to it.
#   cmake -DBUILD_DIR=... -P CheckBorder.cmake
function(expect_failure target pattern)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${target}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(result EQUAL 0)
    message(FATAL_ERROR "${target} was built: a plug-in reached past the public API")
  endif()
  if(NOT "${out}${err}" MATCHES "${pattern}")
    message(FATAL_ERROR "${target} failed, but not for the reason expected (${pattern}):\n${out}${err}")
  endif()
  message(STATUS "${target}: refused as expected")
endfunction()

expect_failure(border_probe_include "runtime/Session\\.h: No such file or directory")
expect_failure(border_probe_link "undefined reference to `Session::Current\\(\\)'")
