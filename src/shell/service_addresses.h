#pragma once

#include <string>

namespace vorn::shell {

// Where the services the page talks to live, as the run-time configuration names them.
// The page reads them from the bridge; its requests may reach their origins and no others.
struct ServiceAddresses {
  std::string api;           // API server (its avatars too)
  std::string realtime;      // realtime gateway endpoint (ws/wss)
  std::string object_store;  // stored files
  std::string media;         // media server of voice rooms (ws/wss)
};

}  // namespace vorn::shell
