#pragma once

#include <string_view>

namespace vorn {

// The tray's images, 32x32 8-bit RGBA PNG files.
extern const std::string_view kMicOnPng;   // an orange microphone
extern const std::string_view kMicOffPng;  // a white microphone, struck through
extern const std::string_view kLogoPng;    // the logo mark

}  // namespace vorn
