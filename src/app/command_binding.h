/*
 * Adapts an ordinary typed function to the uniform CommandBody signature of the command table.
 * Small parameter descriptions each name a Value type and a read() that produces it from the
 * current call; bind_command stores them with the body and returns a closure. On each call the
 * closure reads the values left to right, passes them to the body by position, and converts the
 * outcome to JSON or an error string.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/command_args.h"
#include "app/command_table.h"

namespace vorn {

// A body's success value Unit is sent as null.
inline void to_json(CommandValue& json, const Unit&) { json = nullptr; }

// What a body parameter is taken from; listed in the order they are read.
struct CommandInput {
  // These references are borrowed for one call; nothing may keep a CommandInput beyond it.
  AppState& state;
  AppHandle& app;
  const CommandCall& call;
};

// Hands over a reference, not a copy: reference_wrapper can sit in the optional and tuple of
// bind_command and converts to AppState& when the body is called.
struct SharedStateParam {
  using Value = std::reference_wrapper<AppState>;
  Result<Value> read(const CommandInput& in) const { return std::ref(in.state); }
};
inline constexpr SharedStateParam shared_state{};

struct AppHandleParam {
  using Value = std::reference_wrapper<AppHandle>;
  Result<Value> read(const CommandInput& in) const { return std::ref(in.app); }
};
inline constexpr AppHandleParam app_handle{};

struct TextParam {
  using Value = std::string;
  // A view, not a copy: the key's characters must outlive the bound command, as string literals
  // do.
  std::string_view key;
  Result<Value> read(const CommandInput& in) const { return read_text(in.call, key); }
};
constexpr TextParam text(std::string_view key) { return {key}; }

struct OptionalTextParam {
  using Value = std::optional<std::string>;
  std::string_view key;
  Result<Value> read(const CommandInput& in) const { return read_optional_text(in.call, key); }
};
constexpr OptionalTextParam optional_text(std::string_view key) { return {key}; }

template <class T>
struct RecordParam {
  using Value = T;
  std::string_view key;
  RecordDecoder<T> decode;
  Result<Value> read(const CommandInput& in) const { return read_record(in.call, key, decode); }
};
template <class T>
constexpr RecordParam<T> record(std::string_view key, RecordDecoder<T> decode) { return {key, decode}; }

// A table row's body: reads the parameters in order, stopping at the first failure (the
// body does not run), then calls `body` with them and sends its value as JSON.
template <class Body, class... Params>
CommandBody bind_command(Body body, Params... params) {
  return [body, params...](AppState& state, AppHandle& app, const CommandCall& call) -> Result<CommandValue> {
    const CommandInput in{state, app, call};
    const std::tuple<Params...> specs{params...};
    // Each value sits in an optional because it is filled in only once its read succeeds, and its
    // type need not have a default constructor.
    std::tuple<std::optional<typename Params::Value>...> values;
    std::optional<std::string> rejection;
    // The index arrives as a type, since std::get needs it at compile time.
    auto read_one = [&]<std::size_t I>(std::integral_constant<std::size_t, I>) {
      auto value = std::get<I>(specs).read(in);
      if (!value) {
        rejection = std::move(value).error();
        return false;
      }
      std::get<I>(values).emplace(std::move(value).value());
      return true;
    };
    // The && fold stops at the first false. With text("email") and text("password"), a missing
    // email is reported and the password is never read.
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      (read_one(std::integral_constant<std::size_t, I>{}) && ...);
    }(std::index_sequence_for<Params...>{});
    if (rejection) return Result<CommandValue>::failure(std::move(*rejection));

    // Reached only when every optional is filled, so dereferencing is valid. The values are moved
    // into the body, which may take them by value.
    auto result = std::apply([&](auto&... value) { return body(std::move(*value)...); }, values);
    if (!result) return Result<CommandValue>::failure(std::move(result).error());
    return CommandValue(std::move(result).value());
  };
}

}  // namespace vorn
