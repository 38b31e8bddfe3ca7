// What the resource readers promise about their results, whatever the input: on failure the
// reader names the fault and leaves the caller's data as it was.
#pragma once

#include <string>

#include "FuzzFailure.h"
#include "runtime/ResourceData.h"

// Data that a failed read must leave untouched.
inline ResourceData UntouchedResources() {
  ResourceData data;
  data.fPluginName = "untouched";
  return data;
}

inline void RequireOutcome(bool ok, const ResourceData& out, const std::string& error) {
  if (ok) return;
  if (error.empty()) FuzzFailure("a refused resource section gave no reason");
  if (out.fPluginName != "untouched" || !out.fClasses.empty() || !out.fViews.empty())
    FuzzFailure("a refused resource section changed the caller's data (" + error + ")");
}
