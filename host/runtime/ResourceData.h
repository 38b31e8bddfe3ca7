// A plug-in's resource data as the host reads it from the module file: boss classes, view
// resources with their widget trees, menu entries and string tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ClassTable.h"
#include "KedTypes.h"

// One widget of a view resource's tree.
struct WidgetResource {
  ClassID fClass = 0;        // its boss class (a host widget class or one of the plug-in's)
  WidgetID fWidgetID = 0;    // 0: none; such widgets are addressed by fName
  std::string fName;         // a name for scripts and the state report ("NewButton"); may be empty
  PMRect fFrame;             // in the coordinates of the enclosing widget
  std::string fLabel;        // title of buttons and static texts; a translation key or text
  std::vector<std::string> fItems;  // the entries of a drop-down list given by the layout
  bool fVisible = true;
  bool fEnabled = true;
  std::map<std::string, std::string> fProperties;  // further settings (min, max, value, step, …)
  std::vector<WidgetResource> fChildren;
};

// A view resource: a dialog's layout.
struct ViewResource {
  RsrcID fID = 0;
  RsrcType fType = 0;        // kViewRsrcType
  WidgetResource fRoot;      // the dialog itself (its class carries the controller)
};

// A menu entry bound to an action and the action component that serves it.
struct MenuResource {
  ActionID fAction = 0;
  ClassID fComponentClass = 0;  // boss class whose IActionComponent serves the action
  std::string fMenuPath;        // "Type" menu in which the entry appears
  std::string fLabel;           // translation key or text
};

struct ResourceData {
  PluginID fPluginID = 0;
  std::string fPluginName;
  std::vector<BossClass> fClasses;
  std::vector<ViewResource> fViews;
  std::vector<MenuResource> fMenus;
  // locale name ("en_US", "ja_JP") -> key -> translation
  std::map<std::string, std::map<std::string, std::string>> fStrings;

  const ViewResource* FindView(RsrcID id, RsrcType type) const {
    for (const auto& v : fViews)
      if (v.fID == id && v.fType == type) return &v;
    return nullptr;
  }
};

// Reads the resource data embedded in a module file (its .kedrsrc section, written by kedrc). On
// failure answers false, leaves *out as it was and sets *error to a message naming what is wrong (not
// an ELF file, no resource section, a truncated section, a bad checksum, an unknown record kind, a
// view or widget that lacks a field).
bool ReadModuleResources(const std::string& modulePath, ResourceData* out, std::string* error);
// Decodes the bytes of a resource section (header, length, checksum, records; see ResourceFormat.h)
// with the same checks and messages.
bool DecodeResourceData(const uint8_t* data, size_t size, ResourceData* out, std::string* error);
