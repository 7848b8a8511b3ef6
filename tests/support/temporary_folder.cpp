/*
 * Makes a uniquely named folder and deletes it with the object, ignoring errors there because a
 * destructor must not throw.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <system_error>

namespace Brackwood {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "brackwood-XXXXXX";
    // `mkdtemp` writes the final name into `name` itself.
    if (mkdtemp(name.data()) == nullptr) throw std::system_error(errno, std::generic_category(), name);
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace Brackwood
