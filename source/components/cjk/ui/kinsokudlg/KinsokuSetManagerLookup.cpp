/*
 * Asks the widget's parent for the interface and passes the count from QueryParentFor on to the
 * caller.
 */
#include "KinsokuSetManagerLookup.h"

#include "IPanelControlData.h"
#include "InterfacePtr.h"

IKinsokuDlgSetManager* QuerySetManagerOf(const IKedUnknown* widgetPart) {
  InterfacePtr<IWidgetParent> parent(widgetPart, IID_IWIDGETPARENT);
  return parent ? static_cast<IKinsokuDlgSetManager*>(parent->QueryParentFor(IID_IKINSOKUDLGSETMANAGER)) : nullptr;
}
