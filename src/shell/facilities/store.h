#pragma once

namespace vorn::shell {

struct FacilityHost;

// The key-value store: JSON files in the app's data folder, held open by id.
//   plugin:store|load {path}           -> rid (the same file again answers its open id)
//   plugin:store|get  {rid, key}       -> [value, exists]
//   plugin:store|set  {rid, key, value} -> null (in memory)
//   plugin:store|save {rid}            -> null (written to disk atomically)
// A path that is empty, absolute or has a "." or ".." segment is refused.
void add_store_facility(FacilityHost& host);

}  // namespace vorn::shell
