// The Qt face of one host widget in a dialog window: the native widget that shows it, kept in step
// with the host's model, handing the user's gestures back to the host through the window. There is
// one mirror class per kind of widget (QtMirrorKinds lists them); each derives from its native Qt
// widget and also paints its kind for the dialog renderer, which draws without native widgets.
#pragma once

#include "KedTypes.h"

class Boss;
class QRectF;
class QWidget;
class QtDialogWindow;
class QtWidgetPainter;

class QtWidgetMirror {
 public:
  // native: the mirror as a Qt widget, a child of window placed at widget's frame. widget is counted
  // while mirrored.
  QtWidgetMirror(QtDialogWindow& window, Boss* widget, QWidget* native);
  virtual ~QtWidgetMirror();  // the same as Detach
  QtWidgetMirror(const QtWidgetMirror&) = delete;
  QtWidgetMirror& operator=(const QtWidgetMirror&) = delete;

  // The mirrored widget; nil once detached.
  Boss* HostWidget() const { return fWidget; }
  QWidget* Native() const { return fNative; }

  // Brings the native widget in step with the model: frame, shown and enabled states, then what
  // the kind shows (ShowHostState), with the native widget's signals blocked meanwhile.
  void Sync();
  // The host asked for area (in window coordinates) of the widget to be redrawn, or the whole window
  // (nil). Native controls paint their own state and ignore it.
  virtual void Redraw(const PMRect* area) { (void)area; }
  // The dialog closed: the widget is released, and the native widget shows and delivers nothing
  // from then on.
  void Detach();

 protected:
  // The kind's own part of Sync: texts, values, selections, items. Not called once detached.
  virtual void ShowHostState() {}
  QtDialogWindow& Window() const { return fWindow; }

 private:
  QtDialogWindow& fWindow;
  Boss* fWidget;
  QWidget* fNative;
};
