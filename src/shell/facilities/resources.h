#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace vorn::shell {

class FacilityRouter;

// Something the page holds by id (an opened store file, an update offer).
class Resource {
 public:
  virtual ~Resource() = default;
};

// The page's resources by id; "plugin:resources|close" lets one go. Main thread only.
class Resources {
 public:
  uint32_t add(std::shared_ptr<Resource> resource);
  // The resource when `rid` holds one of type T.
  template <class T>
  std::shared_ptr<T> get(uint32_t rid) const {
    auto found = table_.find(rid);
    return found == table_.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second);
  }
  bool close(uint32_t rid);

 private:
  uint32_t last_rid_ = 0;
  std::unordered_map<uint32_t, std::shared_ptr<Resource>> table_;
};

void add_resources_facility(FacilityRouter& router, Resources& resources);

}  // namespace vorn::shell
