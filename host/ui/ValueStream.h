// A stream of values in memory (IKedStream): written values are kept in order and read back in the
// same order. The dialog builder hands a widget's resource state to its view through one, and
// persistence tests use it to write a view and read it into another.
#pragma once

#include <variant>
#include <vector>

#include "IStream.h"

class ValueStream : public IKedStream {
 public:
  using Value = std::variant<int32, PMReal, bool16>;
  // A writing stream starts empty; a reading stream reads what was put or written before.
  explicit ValueStream(bool reading = false) : fReading(reading) {}

  bool16 IsReading() const override { return fReading ? kTrue : kFalse; }
  bool16 IsWriting() const override { return fReading ? kFalse : kTrue; }
  void XferInt32(int32* value) override { Xfer(value); }
  void XferReal(PMReal* value) override { Xfer(value); }
  void XferBool(bool16* value) override { Xfer(value); }

  void Put(Value v) { fValues.push_back(v); }
  // Turns a written stream into one that reads its values from the first.
  void StartReading() {
    fReading = true;
    fNext = 0;
  }
  const std::vector<Value>& Values() const { return fValues; }
  // Every value was read.
  bool AtEnd() const { return fNext >= fValues.size(); }
  // A read found no value or one of another type; the target was left as it was.
  bool Failed() const { return fFailed; }

 private:
  template <class T>
  void Xfer(T* value) {
    if (!value) return;
    if (!fReading) {
      fValues.emplace_back(*value);
      return;
    }
    if (fNext < fValues.size() && std::holds_alternative<T>(fValues[fNext]))
      *value = std::get<T>(fValues[fNext]);
    else
      fFailed = true;
    ++fNext;
  }
  std::vector<Value> fValues;
  size_t fNext = 0;
  bool fReading;
  bool fFailed = false;
};
