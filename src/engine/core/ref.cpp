/*
 * Gives each object a shared cell with its address; handles keep the cell alive and read null from
 * it once the object is gone.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Brackwood {

Object::Object() : anchor(std::make_shared<Object*>(this)) {}

Object::~Object() {
    ReleaseHandles();
}

void ThrowEmptyRef(const std::type_info& type) {
    // The demangled name comes from malloc, hence `free`; it is null on failure.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    throw std::runtime_error(std::string("used an empty reference to ") + (name ? name.get() : type.name()));
}

}  // namespace Brackwood
