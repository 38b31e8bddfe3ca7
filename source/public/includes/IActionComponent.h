// Menu actions: components that tell the host whether their actions are enabled and perform them.
#pragma once

#include "IKedUnknown.h"
#include "KedHostIDs.h"

class IActiveContext;

// The entries whose states the host wants to know at a menu refresh.
class IActionStateList {
 public:
  virtual ~IActionStateList() = default;
  enum { kDisabled = 0, kEnabled = 1 };
  virtual int32 Length() const = 0;
  virtual ActionID GetNthAction(int32 index) const = 0;
  virtual void SetNthActionState(int32 index, int16 state) = 0;
  virtual int16 GetNthActionState(int32 index) const = 0;
};

class IActionComponent : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IACTIONCOMPONENT;
  // mousePoint and widget: where the menu was shown, when it was (unused by menu bars).
  virtual void RefreshActionStates(IActiveContext* context, IActionStateList* list,
                                   const PMPoint* mousePoint = nullptr, IKedUnknown* widget = nullptr) = 0;
  virtual void PerformAction(IActiveContext* context, ActionID actionID, const PMPoint* mousePoint = nullptr,
                             IKedUnknown* widget = nullptr) = 0;
};

// Base of action components: enables nothing, performs nothing.
class KED_EXPORT CActionComponent : public CKedPart<IActionComponent> {
 public:
  explicit CActionComponent(IKedUnknown* owner) : CKedPart<IActionComponent>(owner) {}
  ~CActionComponent() override;
  void RefreshActionStates(IActiveContext* context, IActionStateList* list, const PMPoint* mousePoint = nullptr,
                           IKedUnknown* widget = nullptr) override;
  void PerformAction(IActiveContext* context, ActionID actionID, const PMPoint* mousePoint = nullptr,
                     IKedUnknown* widget = nullptr) override;
};

// What the user works on: the front document and its selection.
class IActiveContext {
 public:
  virtual ~IActiveContext() = default;
  // The object that stands for the context's selection; not counted (do not release). Nil when
  // there is no document.
  virtual IKedUnknown* GetContextSelection() const = 0;
};
