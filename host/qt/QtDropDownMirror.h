// The Qt face of a drop-down list: a QComboBox with the list's entries as shown ("-" entries as
// separator lines, at their own index) and its selection, which may be none; a choice selects the
// entry in the host's list controller, as the user's choice does. Its keys are Qt's own (the
// arrows choose, skipping separators); those it leaves (Return, Escape) go to the window, which
// hands them to the host.
#pragma once

#include <QComboBox>
#include <QStringList>

#include "qt/QtWidgetMirror.h"

class QtDropDownMirror : public QComboBox, public QtWidgetMirror {
  Q_OBJECT
 public:
  QtDropDownMirror(QtDialogWindow& window, Boss* widget);
  // A rounded field with the selected entry and a chevron at the right end.
  static void Paint(QtWidgetPainter& painter, Boss* widget, const QRectF& r, bool enabled);

 protected:
  void ShowHostState() override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void Chosen(int index);

  QStringList fItems;  // the entries as last shown
};
