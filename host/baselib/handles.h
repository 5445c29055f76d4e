// Handles: 32-bit integers that stand for objects where only an integer can travel, as in the argument of `Imprimir`
// or a dataset passed in a parameter. They are looked up in one table and never used as addresses; 0 is none.
#pragma once

#include <cstdint>
#include <typeinfo>

// Gives an object a handle for as long as this lives. The object must not move meanwhile.
class THandle {
 public:
  template <class T>
  explicit THandle(T& object) : THandle(&object, typeid(T)) {}
  THandle(const THandle&) = delete;
  THandle(THandle&) = delete;
  THandle& operator=(const THandle&) = delete;
  ~THandle();

  std::int32_t Value() const { return value_; }

  // The object that was given that handle as a T; none for any other integer.
  template <class T>
  static T* Find(std::int32_t handle) {
    return static_cast<T*>(Find(handle, typeid(T)));
  }

 private:
  THandle(void* object, const std::type_info& type);
  static void* Find(std::int32_t handle, const std::type_info& type);

  std::int32_t value_;
};
