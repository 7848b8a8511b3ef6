#pragma once

#include <cstddef>

namespace Brackwood {

/// How often this thread has called `new`. The graphics driver's own `malloc`s are not counted.
std::size_t AllocationCount();

}  // namespace Brackwood
