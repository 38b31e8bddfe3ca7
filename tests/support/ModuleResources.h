// The resource data of the built Kinsoku Set module, read once from the module file, for the tests of
// what it holds and of the reader that reads it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "runtime/ResourceData.h"

inline std::string ModulePath() {
  return std::string(KED_PLUGIN_DIR) + "/KinsokuDlg.so";
}

inline const ResourceData& ModuleResources() {
  static const ResourceData data = [] {
    ResourceData d;
    std::string error;
    EXPECT_TRUE(ReadModuleResources(ModulePath(), &d, &error)) << error;
    return d;
  }();
  return data;
}

inline void ForEachWidget(const WidgetResource& w, const std::function<void(const WidgetResource&)>& f) {
  f(w);
  for (const auto& c : w.fChildren) ForEachWidget(c, f);
}
