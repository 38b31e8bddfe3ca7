// The names of the widget IDs of the identifier headers (KinsokuDlgID.h, KedHostIDs.h), by which
// scripts and the state report name widgets. The list of names is generated from the headers at
// build time (WidgetNames.cmake); the values are the headers' own constants.
#pragma once

#include <string_view>

#include "KedHostIDs.h"
#include "KinsokuDlgID.h"

struct WidgetIDName {
  std::string_view fName;
  WidgetID fID;
};

inline constexpr WidgetIDName kWidgetIDNames[] = {
#define KED_WIDGET_NAME(name) {#name, name},
#include "WidgetNameList.inc"
#undef KED_WIDGET_NAME
};

// The name of id; empty when the headers give it none.
inline std::string_view WidgetIDNameOf(WidgetID id) {
  for (const auto& entry : kWidgetIDNames)
    if (entry.fID == id) return entry.fName;
  return {};
}

// The ID that name stands for; 0 when the headers define no widget ID of that name.
inline WidgetID WidgetIDFromName(std::string_view name) {
  for (const auto& entry : kWidgetIDNames)
    if (entry.fName == name) return entry.fID;
  return 0;
}
