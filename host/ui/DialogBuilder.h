// Builds a widget tree from a view resource: one boss per WidgetResource, in layout order.
//
// For each widget: the boss of its class, its name (Boss::SetName), then its view's state through
// the view's stream hook (the factory's ReadWrite when it has one, else IControlView::ReadWrite):
// frame, widget ID, visible, enabled. Then its label (IWidgetLabel, or the text of a widget
// without a label), its drop-down items (marked translatable; the first is selected unless the
// property "selected" names another), its properties, and its enclosed widgets.
// Properties: "min", "max", "value", "step" (scroll bars, applied in this order), "text" (text
// data), "selected" (drop-downs); others are left to the faces. The root's frame is its size and
// its top-left corner the window's position on the screen.
#pragma once

#include <string>

#include "runtime/ResourceData.h"

class Boss;
class Session;

namespace DialogBuilder {

// The root widget with one reference for the caller; nil when a widget cannot be built (unknown
// class, an implementation no module registered, no control view, enclosed widgets without a
// panel), reported through the assertion channel naming origin ("view resource 1020 of plug-in
// 0xC201") and the widget; nothing built stays alive then.
Boss* Build(Session& session, const ViewResource& view, const std::string& origin);

// One widget and what it encloses; same contract.
Boss* BuildWidget(Session& session, const WidgetResource& widget, const std::string& origin);

}  // namespace DialogBuilder
