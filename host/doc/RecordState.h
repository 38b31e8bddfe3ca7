// A record's whole state as bytes: the form in which undo steps keep records and document
// storage writes them. Host-private (IID_IRECORDSTATE); every record class carries it.
#pragma once

#include <string>

#include "IKedUnknown.h"
#include "KedHostIDs.h"
#include "doc/RecordBytes.h"

class IRecordState : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IRECORDSTATE;
  // Every stateful part of the record, tagged by interface ID.
  virtual std::string Snapshot() const = 0;
  // Puts back a snapshot of a record of the same class, without recording anything for undo.
  // False for malformed bytes (the parts read so far keep what they read).
  virtual bool16 Restore(const std::string& bytes) = 0;
};

// An implementation that holds part of its record's state. The record's IRecordState finds the
// parts among the boss's implementations and keeps each under its interface ID.
class RecordPart {
 public:
  virtual ~RecordPart() = default;
  virtual void WriteState(RecordWriter& out) const = 0;
  // Replaces the part's whole state; false when the bytes do not fit.
  virtual bool ReadState(RecordReader& in) = 0;
};
