/*
 * Turns a view resource into a live tree of bosses, depth first. BuildWidget makes one boss, feeds
 * the view its state through a stream, applies label, text, list and scroll bar data, then calls
 * itself for the enclosed widgets and attaches them. A failure is reported where it happens and
 * travels up as null, with the levels above releasing their own boss on the way. Build does this
 * for the root, then places the window and drops the redraws that the setup queued.
 */
#include "DialogBuilder.h"

#include <charconv>
#include <set>

#include "IControlView.h"
#include "IPanelControlData.h"
#include "IWidgetData.h"
#include "Invalidations.h"
#include "KedAssert.h"
#include "ValueStream.h"
#include "WidgetTree.h"
#include "runtime/Boss.h"
#include "runtime/HexID.h"
#include "runtime/Session.h"

namespace {

constexpr const char* kSourceFile = "host/ui/DialogBuilder";

// Parts the resource leaves out are skipped: the name Size with ID 0 gives "widget 'Size' of class
// " and the class name.
std::string Name(const Session& session, const WidgetResource& w) {
  std::string s = "widget";
  if (!w.fName.empty()) s += " '" + w.fName + "'";
  if (w.fWidgetID != 0) s += " " + HexID(w.fWidgetID);
  return s + " of class " + const_cast<Session&>(session).Classes().NameOf(w.fClass);
}

void Report(const std::string& origin, const std::string& what) {
  KedReportAssertion(("cannot build " + origin + ": " + what).c_str(), kSourceFile, __LINE__);
}

// True only when the whole value is a number in range: "12" passes, "12px" and " 12" do not. A
// missing key or a value that does not start with a number leaves *out as it was, so a caller can
// preset a default.
bool ParseInt(const std::map<std::string, std::string>& props, const char* key, int32* out) {
  auto it = props.find(key);
  if (it == props.end()) return false;
  const std::string& s = it->second;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
  return ec == std::errc() && end == s.data() + s.size();
}

// Hands the resource's view state to the view the way persistent views read theirs.
bool ReadViewState(Session& session, Boss* boss, const WidgetResource& w) {
  ImplementationID viewImpl = 0;
  for (const auto& [iid, impl] : session.Classes().Resolve(w.fClass))
    if (iid == IID_ICONTROLVIEW) viewImpl = impl;
  auto* view = boss->Get<IControlView>();
  ValueStream stream(true);
  // The seven values must go in the order CControlView::ReadWrite transfers them: left, top,
  // right, bottom, ID, visible, enabled. A change to one side needs the same change on the other.
  stream.Put(w.fFrame.left);
  stream.Put(w.fFrame.top);
  stream.Put(w.fFrame.right);
  stream.Put(w.fFrame.bottom);
  stream.Put(int32(w.fWidgetID));
  stream.Put(bool16(w.fVisible ? kTrue : kFalse));
  stream.Put(bool16(w.fEnabled ? kTrue : kFalse));
  const ImplementationFactory* factory = session.Registry().Find(viewImpl);
  if (factory && factory->fReadWrite)
    factory->fReadWrite(boss->Peek(IID_ICONTROLVIEW), &stream, viewImpl);
  else
    view->ReadWrite(&stream, viewImpl);
  // A hook that reads too little stops short of the end. Frame and ID are compared as well, to
  // catch a hook that reads the values without keeping them.
  return !stream.Failed() && stream.AtEnd() && view->GetFrame() == w.fFrame && view->GetWidgetID() == w.fWidgetID;
}

void ApplyData(Boss* boss, const WidgetResource& w) {
  if (!w.fLabel.empty()) {
    KedString label(w.fLabel);
    label.SetTranslatable(kTrue);
    if (auto* l = boss->Get<IWidgetLabel>())
      l->SetLabel(label);
    else if (auto* text = boss->Get<ITextControlData>())
      text->SetString(label, kFalse, kFalse, kTrue);
  }
  // Applied after the label, so on a widget without IWidgetLabel this text replaces the label just
  // set as its text.
  if (auto it = w.fProperties.find("text"); it != w.fProperties.end()) {
    if (auto* text = boss->Get<ITextControlData>()) text->SetString(KedString(it->second), kFalse, kFalse, kFalse);
  }
  if (auto* list = boss->Get<IStringListControlData>()) {
    for (const std::string& item : w.fItems) {
      KedString s(item);
      s.SetTranslatable(kTrue);
      list->AddString(s, IStringListControlData::kEnd, kFalse, kFalse);
    }
    if (auto* controller = boss->Get<IDropDownListController>()) {
      // Indexes count from 0, and -1 stands for no selection in an empty list. With three items
      // and "selected" set to "2", the last one is selected.
      int32 selected = w.fItems.empty() ? -1 : 0;
      ParseInt(w.fProperties, "selected", &selected);
      controller->Select(selected, kFalse, kFalse);
    }
  }
  if (auto* bar = boss->Get<IScrollBarData>()) {
    int32 v = 0;
    // The limits go in before the value, so the value is set with its range already in place. v is
    // used only after a successful parse, so a missing property leaves the bar's own setting.
    if (ParseInt(w.fProperties, "min", &v)) bar->SetMinimum(v);
    if (ParseInt(w.fProperties, "max", &v)) bar->SetMaximum(v);
    if (ParseInt(w.fProperties, "value", &v)) bar->SetValue(v, kFalse, kFalse);
    if (ParseInt(w.fProperties, "step", &v)) bar->SetStep(v);
  }
}

}  // namespace

namespace DialogBuilder {

Boss* BuildWidget(Session& session, const WidgetResource& w, const std::string& origin) {
  Boss* boss = Boss::Create(session, w.fClass);
  if (!boss) {
    Report(origin, Name(session, w) + ": its class cannot be made");
    return nullptr;
  }
  boss->SetName(w.fName);
  if (!boss->Get<IControlView>()) {
    Report(origin, Name(session, w) + ": its class has no control view");
    boss->Release();
    return nullptr;
  }
  if (!ReadViewState(session, boss, w)) {
    // A view whose stream hook skips the base's state still gets what the resource says.
    Report(origin, Name(session, w) + ": its view did not read its state from the stream");
    auto* view = boss->Get<IControlView>();
    view->SetFrame(w.fFrame);
    view->SetWidgetID(w.fWidgetID);
  }
  ApplyData(boss, w);
  // Checked before any child is built, so this boss is all there is to release.
  if (!w.fChildren.empty() && !boss->Get<IPanelControlData>()) {
    Report(origin, Name(session, w) + ": it encloses widgets but its class has no panel");
    boss->Release();
    return nullptr;
  }
  for (const WidgetResource& c : w.fChildren) {
    Boss* child = BuildWidget(session, c, origin);
    if (!child) {
      boss->Release();  // the panel releases what was built so far
      return nullptr;
    }
    // The panel takes its own reference here, and the one BuildWidget returned is then given back.
    // Releasing first could destroy the child before it is attached.
    WidgetTree::AddChild(boss, child);
    child->Release();
  }
  return boss;
}

Boss* Build(Session& session, const ViewResource& view, const std::string& origin) {
  Boss* root = BuildWidget(session, view.fRoot, origin);
  if (!root) return nullptr;
  // A root frame running from (100, 50) to (400, 250) puts the window's origin at (100, 50).
  if (auto* windowRoot = root->Get<IWindowRoot>())
    windowRoot->SetWindowOrigin({view.fRoot.fFrame.left, view.fRoot.fFrame.top});
  // Setting up the widgets asked for redraws that no window shows yet; opening redraws it all.
  std::set<const Boss*> built;
  WidgetTree::ForEach(root, [&](Boss* w) { built.insert(w); });
  // Entries are matched by view, so redraws pending for other windows stay. The set is used only
  // to compare addresses.
  session.Service<Invalidations>().ForgetIf([&](const Invalidation& e) { return built.count(e.fView) != 0; });
  return root;
}

}  // namespace DialogBuilder
