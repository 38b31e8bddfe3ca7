// An observer that records every broadcast it receives, for asserting the order of messages.
#pragma once

#include <string>
#include <vector>

#include "ISubject.h"

class RecordingObserver : public IObserver {
 public:
  struct Message {
    ClassID fChange;
    PMIID fProtocol;
    void* fChangedBy;
  };
  // Not a boss: identity and counting are its own and do nothing.
  IKedUnknown* QueryInterface(PMIID) const override { return nullptr; }
  void AddRef() const override {}
  void Release() const override {}
  void Update(ClassID theChange, ISubject*, PMIID protocol, void* changedBy) override {
    fMessages.push_back({theChange, protocol, changedBy});
  }
  void AutoAttach() override {}
  void AutoDetach() override {}

  // Attaches to subject (the subject of obj) for protocol until Detach or destruction.
  void Attach(IKedUnknown* obj, PMIID protocol);
  void Detach();
  ~RecordingObserver() override { Detach(); }

  const std::vector<Message>& Messages() const { return fMessages; }
  // The change IDs received, in order.
  std::vector<ClassID> Changes() const;
  void Clear() { fMessages.clear(); }

 private:
  std::vector<Message> fMessages;
  ISubject* fSubject = nullptr;  // counted while attached
  PMIID fProtocol = 0;
};
