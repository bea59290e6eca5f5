/*
 * Trims glibc's heaps with a pad of 0, so no spare room is kept at the top.
 */
#include "shell/heap_release.h"

#include <malloc.h>

namespace vorn::shell {

void release_free_heap() { malloc_trim(0); }

}  // namespace vorn::shell
