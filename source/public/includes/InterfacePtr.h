// Owning pointer for host interfaces: releases on scope exit, so nothing obtained outlives its operation.
#pragma once

#include <utility>

#include "IKedUnknown.h"

// Every interface type T declares `static constexpr PMIID kDefaultIID`.
template <class T>
class InterfacePtr {
 public:
  InterfacePtr() = default;
  // Takes over a reference the caller already holds (the answer of a Query… operation).
  explicit InterfacePtr(T* alreadyCounted) : fPtr(alreadyCounted) {}
  // Queries obj (may be nil) for iid.
  InterfacePtr(const IKedUnknown* obj, PMIID iid) : fPtr(obj ? static_cast<T*>(obj->QueryInterface(iid)) : nullptr) {}
  // Queries obj (may be nil) for T's default interface ID.
  explicit InterfacePtr(const IKedUnknown* obj) : InterfacePtr(obj, T::kDefaultIID) {}
  InterfacePtr(const InterfacePtr&) = delete;
  InterfacePtr& operator=(const InterfacePtr&) = delete;
  InterfacePtr(InterfacePtr&& other) noexcept : fPtr(std::exchange(other.fPtr, nullptr)) {}
  InterfacePtr& operator=(InterfacePtr&& other) noexcept {
    if (this != &other) reset(std::exchange(other.fPtr, nullptr));
    return *this;
  }
  ~InterfacePtr() { reset(); }

  T* get() const { return fPtr; }
  T* operator->() const { return fPtr; }
  T& operator*() const { return *fPtr; }
  explicit operator bool() const { return fPtr != nullptr; }
  operator T*() const { return fPtr; }  // NOLINT: passing to host calls that take a plain pointer

  // Hands the reference to the caller.
  T* forget() { return std::exchange(fPtr, nullptr); }
  void reset(T* p = nullptr) {
    if (fPtr) fPtr->Release();
    fPtr = p;
  }

 private:
  T* fPtr = nullptr;
};
