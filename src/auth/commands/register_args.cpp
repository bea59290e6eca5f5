/*
 * Decodes the registration arguments through one table of field names, stopping at the first field
 * that is missing or is not a string, so a partly filled record is never returned.
 */
#include "auth/commands/register_args.h"

#include "auth/json/record_fields.h"

namespace vorn::auth {

Result<RegisterArgs> decode_register_args(const nlohmann::json& value) {
  static constexpr std::array<const char*, 4> kNames = {"email", "display_name", "birthday", "password"};
  auto fields = json_record::fields(value, "RegisterArgs", kNames, json_record::ArrayForm::Exact);
  if (!fields) return Result<RegisterArgs>::failure(std::move(fields).error());

  RegisterArgs args;
  // Must keep the order of kNames, because the index i pairs each name with its target: i = 1
  // reads "display_name" into args.display_name.
  std::string* const targets[] = {&args.email, &args.display_name, &args.birthday, &args.password};
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    const nlohmann::json* field = fields.value()[i];
    if (!field) return Result<RegisterArgs>::failure(json_record::missing_field(kNames[i]));
    if (!field->is_string()) return Result<RegisterArgs>::failure(json_record::invalid_type(*field, "a string"));
    *targets[i] = field->get<std::string>();
  }
  return args;
}

}  // namespace vorn::auth
