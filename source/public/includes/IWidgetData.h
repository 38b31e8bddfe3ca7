// Data of the host's standard widgets: text, text selection, drop-down lists, string lists, scroll
// bars, buttons and the grid selection range of a character table.
#pragma once

#include "KedHostIDs.h"
#include "KedString.h"
#include "IKedUnknown.h"

// Text of an edit box or static text. Changes broadcast kTextChangeStateMessage under
// IID_ITEXTCONTROLDATA when notify is set.
class ITextControlData : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ITEXTCONTROLDATA;
  virtual void SetString(const KedString& text, bool16 invalidate = kTrue, bool16 notifyOfChange = kFalse,
                         bool16 translate = kTrue) = 0;
  virtual KedString GetString() const = 0;
};

// An edit box's text selection, in characters; end -1 stands for the end of the text.
class ITextSelection : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ITEXTSELECTION;
  virtual void Select(int32 start, int32 end) = 0;
  // The selection with -1 resolved: 0 <= start <= end <= the text's length.
  virtual void GetSelection(int32* start, int32* end) const = 0;
};

// The strings of a list. Position -2 is the end of the list.
class IStringListControlData : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ISTRINGLISTCONTROLDATA;
  static constexpr int32 kEnd = -2;
  virtual void AddString(const KedString& s, int32 position = kEnd, bool16 invalidate = kFalse,
                         bool16 notify = kFalse) = 0;
  virtual void Clear(bool16 invalidate = kFalse, bool16 notify = kFalse) = 0;
  virtual int32 Length() const = 0;
  // The index-th string; empty out of range.
  virtual KedString GetString(int32 index) const = 0;
  // Index of the first string equal to s (by text; caseSensitive 0 also compares exactly, the
  // host's lists never fold case); negative when absent.
  virtual int32 GetIndex(const KedString& s, bool16 caseSensitive = kFalse) const = 0;
};

// The selection of a drop-down list; negative index = none. A change broadcasts
// kPopupChangeStateMessage under IID_ISTRINGLISTCONTROLDATA when notify is set.
class IDropDownListController : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IDROPDOWNLISTCONTROLLER;
  virtual void Select(int32 index, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
  virtual void Deselect(bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
  virtual int32 GetSelected() const = 0;
};

// A scroll bar's value, bounds and step; the value is kept within minimum..maximum. Setting it
// broadcasts kScrollValueChangedMessage under IID_ISCROLLBARDATA when notify is set and it changed.
class IScrollBarData : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ISCROLLBARDATA;
  virtual int32 GetValue() const = 0;
  virtual int32 GetMinimum() const = 0;
  virtual int32 GetMaximum() const = 0;
  virtual int32 GetStep() const = 0;
  virtual void SetValue(int32 value, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
  // Narrowing the bounds brings the value within them.
  virtual void SetMinimum(int32 minimum) = 0;
  virtual void SetMaximum(int32 maximum) = 0;
  virtual void SetStep(int32 step) = 0;
};

// A push button. Press() broadcasts kTrueStateMessage under IID_IBUTTONSTATE.
class IButtonState : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IBUTTONSTATE;
  virtual void Press() = 0;
};

// The visible selection of a character table: cells start to end (exclusive) and a direction
// flag naming the active end (1: start; 0: end - 1). Stores exactly what it is given.
class IGridSelectionRange : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IGRIDSELECTIONRANGE;
  virtual void SetRange(int32 start, int32 end, int32 flag) = 0;
  virtual void GetRange(int32* start, int32* end, int32* flag = nullptr) const = 0;
  virtual int32 GetStart() const = 0;
  virtual int32 GetEnd() const = 0;
  virtual int32 GetFlag() const = 0;
};

// A widget's static label (the title of a button or a static text): a translation key or text.
class IWidgetLabel : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IWIDGETLABEL;
  virtual KedString GetLabel() const = 0;
  virtual void SetLabel(const KedString& label) = 0;
};
