# The names of the widget IDs for the script driver and the state report: every
# "constexpr WidgetID k…" of the identifier headers goes into a generated list of names, and
# WidgetNames.h pairs each name with its value through the compiler, so that nothing is copied.
# Who includes this puts KED_WIDGET_NAMES_DIR on the include path of what uses WidgetNames.h.
set(KED_WIDGET_ID_HEADERS
  ${PROJECT_SOURCE_DIR}/source/public/includes/KinsokuDlgID.h
  ${PROJECT_SOURCE_DIR}/source/public/includes/KedHostIDs.h)
set(KED_WIDGET_NAME_LIST "// Generated from the identifier headers by host/app/WidgetNames.cmake.\n")
foreach(header ${KED_WIDGET_ID_HEADERS})
  file(STRINGS ${header} lines REGEX "^constexpr WidgetID k[A-Za-z0-9_]+ *=")
  foreach(line ${lines})
    string(REGEX REPLACE "^constexpr WidgetID (k[A-Za-z0-9_]+) *=.*" "\\1" name "${line}")
    string(APPEND KED_WIDGET_NAME_LIST "KED_WIDGET_NAME(${name})\n")
  endforeach()
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${KED_WIDGET_ID_HEADERS})
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/generated/WidgetNameList.inc CONTENT "${KED_WIDGET_NAME_LIST}")
set(KED_WIDGET_NAMES_DIR ${CMAKE_CURRENT_BINARY_DIR}/generated)
