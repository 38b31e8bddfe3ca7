// The host's concrete event: what the dispatcher hands to a widget's event handler.
//
// Host choices: the first state query (CmdKeyDown) is the Ctrl key, the second (ShiftKeyDown)
// Shift. Marking an event with 1 (SetSystemHandledState) asks the host to drop it: the dispatcher
// passes a marked event no further.
#pragma once

#include "IEvent.h"

struct Modifiers {
  bool fCmd = false;    // Ctrl
  bool fShift = false;  // Shift
};

class Event : public IEvent {
 public:
  Event(EventType type, VirtualKey key, UTF32TextChar c, PMPoint globalWhere, Modifiers mods)
      : fType(type), fKey(key), fChar(c), fWhere(globalWhere), fMods(mods) {}
  static Event Mouse(EventType type, PMPoint globalWhere, Modifiers mods = {}) {
    return Event(type, kVirtualNullKey, 0, globalWhere, mods);
  }
  static Event Key(VirtualKey key, Modifiers mods = {}) { return Event(kKeyDown, key, 0, {}, mods); }
  // A key that types c.
  static Event Char(UTF32TextChar c, Modifiers mods = {}) { return Event(kKeyDown, kVirtualCharacterKey, c, {}, mods); }

  EventType GetType() const override { return fType; }
  VirtualKey GetVirtualKey() const override { return fKey; }
  UTF32TextChar GetChar() const override { return fChar; }
  PMPoint GlobalWhere() const override { return fWhere; }
  bool16 CmdKeyDown() const override { return fMods.fCmd ? kTrue : kFalse; }
  bool16 ShiftKeyDown() const override { return fMods.fShift ? kTrue : kFalse; }
  void SetSystemHandledState(int32 state) override { fHandledState = state; }
  int32 GetSystemHandledState() const override { return fHandledState; }

 private:
  EventType fType;
  VirtualKey fKey;
  UTF32TextChar fChar;
  PMPoint fWhere;
  Modifiers fMods;
  int32 fHandledState = 0;
};
