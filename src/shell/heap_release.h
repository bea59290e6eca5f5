#pragma once

namespace vorn::shell {

// Hands the free pages of the C library's heaps back to the system. The engine's threads free
// large passing buffers (network, raster, messages between processes) into heaps that keep
// them: a signed-in window held some 450 MiB, of which all but about 100 were free.
void release_free_heap();

}  // namespace vorn::shell
