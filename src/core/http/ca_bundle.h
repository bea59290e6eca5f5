#pragma once

#include <string_view>

namespace vorn::http {

// The PEM root certificates compiled in at build time (cmake/EmbedCaBundle.cmake): the
// only authorities the client trusts; the system's certificate store is not consulted.
std::string_view embedded_ca_bundle();

}  // namespace vorn::http
