# Root certificates compiled into the HTTP client: the PEM bundle as it is at configure
# time becomes a string in a generated source of vorn_logic.
set(VORN_CA_BUNDLE "/etc/ssl/certs/ca-certificates.crt" CACHE FILEPATH
    "PEM bundle of the root certificates the HTTP client trusts")
if(NOT EXISTS "${VORN_CA_BUNDLE}")
  message(FATAL_ERROR "CA bundle not found: ${VORN_CA_BUNDLE} (set VORN_CA_BUNDLE)")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${VORN_CA_BUNDLE}")

file(READ "${VORN_CA_BUNDLE}" VORN_CA_BUNDLE_PEM)
string(FIND "${VORN_CA_BUNDLE_PEM}" "BEGIN CERTIFICATE" first_certificate)
if(first_certificate EQUAL -1)
  message(FATAL_ERROR "No certificate in ${VORN_CA_BUNDLE}")
endif()
string(FIND "${VORN_CA_BUNDLE_PEM}" ")pem\"" delimiter_clash)
if(NOT delimiter_clash EQUAL -1)
  message(FATAL_ERROR "${VORN_CA_BUNDLE} holds the raw-string delimiter )pem\"")
endif()

set(VORN_CA_BUNDLE_SOURCE "${CMAKE_BINARY_DIR}/generated/ca_bundle.cpp")
file(CONFIGURE OUTPUT "${VORN_CA_BUNDLE_SOURCE}" @ONLY CONTENT [=[
// Generated from @VORN_CA_BUNDLE@ by cmake/EmbedCaBundle.cmake; do not edit.
#include "core/http/ca_bundle.h"

namespace vorn::http {

std::string_view embedded_ca_bundle() {
  static constexpr char pem[] = R"pem(@VORN_CA_BUNDLE_PEM@)pem";
  return {pem, sizeof(pem) - 1};
}

}  // namespace vorn::http
]=])
target_sources(vorn_logic PRIVATE "${VORN_CA_BUNDLE_SOURCE}")
