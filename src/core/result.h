/*
 * Holds either a value or an error in one variant, whose index tells which. Callers test ok()
 * first, then take value() or error(); asking for the side not held throws
 * std::bad_variant_access.
 */
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace vorn {

struct Unit {};

// A value or an error. Commands and flows report failures as values, never as exceptions.
template <class T, class E = std::string>
class Result {
 public:
  // Implicit, so a function can return a plain T as success, while an error has to be named
  // through failure().
  Result(T value) : v_(std::in_place_index<0>, std::move(value)) {}
  static Result failure(E error) { return Result(std::in_place_index<1>, std::move(error)); }

  bool ok() const { return v_.index() == 0; }
  explicit operator bool() const { return ok(); }
  T& value() & { return std::get<0>(v_); }
  const T& value() const& { return std::get<0>(v_); }
  T&& value() && { return std::get<0>(std::move(v_)); }
  E& error() & { return std::get<1>(v_); }
  const E& error() const& { return std::get<1>(v_); }
  E&& error() && { return std::get<1>(std::move(v_)); }

 private:
  // Choosing by index keeps the sides apart when T and E are the same type, as in
  // Result<std::string>.
  template <std::size_t I, class A>
  Result(std::in_place_index_t<I> tag, A&& a) : v_(tag, std::forward<A>(a)) {}
  std::variant<T, E> v_;
};

template <class E = std::string>
using Status = Result<Unit, E>;

inline Status<> success() { return Unit{}; }

}  // namespace vorn
