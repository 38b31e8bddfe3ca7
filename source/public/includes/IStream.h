// A persistence stream: views of resource data read and write their state through it.
#pragma once

#include "IKedUnknown.h"

class IKedStream {
 public:
  virtual ~IKedStream() = default;
  virtual bool16 IsReading() const = 0;
  virtual bool16 IsWriting() const = 0;
  // Each transfers one value: reads it into *value, or writes *value.
  virtual void XferInt32(int32* value) = 0;
  virtual void XferReal(PMReal* value) = 0;
  virtual void XferBool(bool16* value) = 0;
};
