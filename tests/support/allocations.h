#pragma once

#include <cstddef>

namespace Brackwood {

/// How often this thread has called `new`. Stays 0 under the address sanitizer, which has a `new` of its own.
std::size_t AllocationCount();

}  // namespace Brackwood
