/*
 * Decodes the JSON description of a request into a Req, checking types strictly and converting
 * nothing. Small readers handle one kind of value each and return either the value or an error
 * text; decode_req runs them in field order and stops at the first failure. A generic wrapper adds
 * the handling of optional fields, so the readers themselves never deal with absence.
 */
#include "api/commands/req.h"

#include <array>
#include <limits>
#include <string_view>
#include <utility>

#include "auth/json/record_fields.h"

namespace vorn::api {

namespace {

using nlohmann::json;
namespace record = json_record;

constexpr std::array<std::pair<std::string_view, HttpMethod>, 7> kMethods = {{
    {"GET", HttpMethod::Get},
    {"POST", HttpMethod::Post},
    {"PUT", HttpMethod::Put},
    {"PATCH", HttpMethod::Patch},
    {"DELETE", HttpMethod::Delete},
    {"HEAD", HttpMethod::Head},
    {"OPTIONS", HttpMethod::Options},
}};

// The comparison is exact, so "get" is an unknown variant. The names in the error text are written
// out by hand and must be kept in step with kMethods.
Result<HttpMethod> method_named(std::string_view name) {
  for (const auto& [known, method] : kMethods) {
    if (name == known) return method;
  }
  return Result<HttpMethod>::failure("unknown variant `" + std::string(name) +
                                     "`, expected one of `GET`, `POST`, `PUT`, `PATCH`, `DELETE`, `HEAD`, `OPTIONS`");
}

Result<std::string> text_of(const json& value) {
  if (!value.is_string()) return Result<std::string>::failure(record::invalid_type(value, "a string"));
  return value.get<std::string>();
}

Result<http::Header> header_pair(const json& value) {
  using Pair = Result<http::Header>;
  if (!value.is_array()) return Pair::failure(record::invalid_type(value, "a tuple of size 2"));
  // The size is checked before either element is read. ["a", "b", "c"] fails with "invalid length
  // 3, expected a tuple of size 2".
  if (value.size() != 2) {
    return Pair::failure("invalid length " + std::to_string(value.size()) + ", expected a tuple of size 2");
  }
  auto name = text_of(value[0]);
  if (!name) return Pair::failure(std::move(name).error());
  auto text = text_of(value[1]);
  if (!text) return Pair::failure(std::move(text).error());
  return http::Header{std::move(name).value(), std::move(text).value()};
}

Result<std::vector<http::Header>> header_list(const json& value) {
  using List = Result<std::vector<http::Header>>;
  if (!value.is_array()) return List::failure(record::invalid_type(value, "a sequence"));
  std::vector<http::Header> headers;
  // The first bad pair fails the whole list, so a partial list is never returned. An empty array
  // gives an empty list, which differs from an unset field.
  for (const json& item : value) {
    auto pair = header_pair(item);
    if (!pair) return List::failure(std::move(pair).error());
    headers.push_back(std::move(pair).value());
  }
  return headers;
}

// Integers arrive signed or unsigned depending on who built the value; only the range counts.
Result<uint32_t> u32_of(const json& value) {
  // Accepts both signed and unsigned JSON integers but no floating-point number, so 5.0 is refused
  // as a wrong type.
  if (!value.is_number_integer()) return Result<uint32_t>::failure(record::invalid_type(value, "u32"));
  // The stored kind picks the type to compare in: a large unsigned value read as int64_t could
  // turn negative, and -1 read as uint64_t would become huge. 4294967295 passes, 4294967296 does
  // not.
  const bool fits = value.is_number_unsigned() ? value.get<uint64_t>() <= std::numeric_limits<uint32_t>::max()
                                               : value.get<int64_t>() >= 0 &&
                                                     value.get<int64_t>() <= std::numeric_limits<uint32_t>::max();
  if (!fits) return Result<uint32_t>::failure("invalid value: integer `" + value.dump() + "`, expected u32");
  // The value is known to be between 0 and the u32 maximum, so neither conversion changes it, even
  // when it was stored as signed.
  return static_cast<uint32_t>(value.get<uint64_t>());
}

// A field that null or absence leave unset.
template <class T>
Result<std::optional<T>> optional_field(const json* field, Result<T> (*read)(const json&)) {
  // A null pointer means the field is absent. Both cases succeed with an empty optional, and the
  // reader is not called.
  if (!field || field->is_null()) return std::optional<T>();
  auto value = read(*field);
  if (!value) return Result<std::optional<T>>::failure(std::move(value).error());
  return std::optional<T>(std::move(value).value());
}

}  // namespace

Result<HttpMethod> decode_http_method(const json& value) {
  if (value.is_string()) return method_named(value.get<std::string>());
  if (!value.is_object()) return Result<HttpMethod>::failure(record::invalid_type(value, "enum HttpMethod"));
  // {"GET": null} is the accepted object form. The size check must come before begin() is
  // dereferenced, since an empty object has no first entry.
  if (value.size() != 1) return Result<HttpMethod>::failure("invalid value: map, expected map with a single key");
  auto method = method_named(value.begin().key());
  // An unknown name is reported ahead of a wrong value: {"FOO": 1} fails for "FOO", while {"GET":
  // 1} fails because 1 is not null.
  if (method && !value.begin()->is_null()) {
    return Result<HttpMethod>::failure(record::invalid_type(*value.begin(), "unit variant"));
  }
  return method;
}

Result<Req> decode_req(const json& value) {
  // The order matters twice: it is the order of values in the array form, and the structured
  // binding below names the results by position.
  static constexpr std::array<const char*, 5> kNames = {"method", "path", "headers", "body", "timeout_ms"};
  auto fields = record::fields(value, "Req", kNames, record::ArrayForm::Exact);
  if (!fields) return Result<Req>::failure(std::move(fields).error());
  const auto& [method_field, path_field, headers_field, body_field, timeout_field] = fields.value();

  // Only a null pointer counts as missing here. A JSON null that reaches decode_http_method fails
  // as a wrong type, unlike in the optional fields.
  if (!method_field) return Result<Req>::failure(record::missing_field("method"));
  auto method = decode_http_method(*method_field);
  if (!method) return Result<Req>::failure(std::move(method).error());
  if (!path_field) return Result<Req>::failure(record::missing_field("path"));
  auto path = text_of(*path_field);
  if (!path) return Result<Req>::failure(std::move(path).error());
  auto headers = optional_field(headers_field, header_list);
  if (!headers) return Result<Req>::failure(std::move(headers).error());
  auto body = optional_field(body_field, text_of);
  if (!body) return Result<Req>::failure(std::move(body).error());
  auto timeout = optional_field(timeout_field, u32_of);
  if (!timeout) return Result<Req>::failure(std::move(timeout).error());

  // Filled by position, so the arguments must follow the order of the members in Req.
  return Req{method.value(), std::move(path).value(), std::move(headers).value(), std::move(body).value(),
             timeout.value()};
}

}  // namespace vorn::api
