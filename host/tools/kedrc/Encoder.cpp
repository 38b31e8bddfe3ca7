/*
 * Serialises the parsed resources into one sealed byte blob. Encode fills a writer for each
 * plugin, class, view, menu and string table, nests it under its record tag in a shared writer,
 * and hands the collected bytes to Seal. Widget calls itself for children, so a view's whole tree
 * ends up inside its root field.
 */
#include "Encoder.h"

#include "ResourceFormat.h"

namespace kedrc {

namespace {

using namespace kedrsrc;

FieldWriter Pair(const std::string& key, const std::string& value) {
  FieldWriter w;
  w.String(kPairKey, key);
  w.String(kPairValue, value);
  return w;
}

FieldWriter Widget(const WidgetResource& widget) {
  FieldWriter w;
  w.U32(kWidgetClass, widget.fClass);
  // An ID of 0 and an empty name or label are not written, so the absence of the field stands for
  // that value.
  if (widget.fWidgetID) w.U32(kWidgetID, widget.fWidgetID);
  if (!widget.fName.empty()) w.String(kWidgetName, widget.fName);
  const PMRect& f = widget.fFrame;
  w.Doubles(kWidgetFrame, {f.left, f.top, f.right, f.bottom});
  if (!widget.fLabel.empty()) w.String(kWidgetLabel, widget.fLabel);
  for (const auto& item : widget.fItems) w.String(kWidgetItem, item);
  w.Bool(kWidgetVisible, widget.fVisible);
  w.Bool(kWidgetEnabled, widget.fEnabled);
  for (const auto& [key, value] : widget.fProperties) w.Nested(kWidgetProperty, Pair(key, value));
  for (const auto& child : widget.fChildren) w.Nested(kWidgetChild, Widget(child));
  return w;
}

}  // namespace

std::vector<uint8_t> Encode(const ResourceData& data) {
  FieldWriter records;
  FieldWriter plugin;
  plugin.U32(kPluginID, data.fPluginID);
  plugin.String(kPluginName, data.fPluginName);
  records.Nested(kPluginRecord, plugin);
  for (const BossClass& cls : data.fClasses) {
    FieldWriter c;
    c.U32(kClassID, cls.fID);
    if (cls.fParent) c.U32(kClassParent, cls.fParent);
    if (!cls.fName.empty()) c.String(kClassName, cls.fName);
    // Each interface pair gets a writer of its own, because the tag repeats and the nesting is
    // what keeps an IID with its implementation.
    for (const auto& [iid, impl] : cls.fInterfaces) {
      FieldWriter e;
      e.U32(kInterfaceIID, iid);
      e.U32(kInterfaceImpl, impl);
      c.Nested(kClassInterface, e);
    }
    records.Nested(kClassRecord, c);
  }
  for (const ViewResource& view : data.fViews) {
    FieldWriter v;
    v.U32(kViewID, uint32_t(view.fID));
    v.U32(kViewType, view.fType);
    v.Nested(kViewRoot, Widget(view.fRoot));
    records.Nested(kViewRecord, v);
  }
  for (const MenuResource& menu : data.fMenus) {
    FieldWriter m;
    m.U32(kMenuAction, menu.fAction);
    m.U32(kMenuComponent, menu.fComponentClass);
    m.String(kMenuPath, menu.fMenuPath);
    m.String(kMenuLabel, menu.fLabel);
    records.Nested(kMenuRecord, m);
  }
  for (const auto& [locale, table] : data.fStrings) {
    FieldWriter s;
    s.String(kStringsLocale, locale);
    for (const auto& [key, text] : table) s.Nested(kStringsEntry, Pair(key, text));
    records.Nested(kStringsRecord, s);
  }
  // Sealing comes last because the length and checksum depend on the finished records.
  return Seal(records.Data());
}

}  // namespace kedrc
