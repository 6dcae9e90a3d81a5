/*
 * Makes a uniquely named folder with mkdtemp, which fills in the X's in place; if that fails the
 * path stays empty and the destructor removes nothing.
 */
#include "support/TempFolder.h"

#include <stdlib.h>

#include <string>

namespace testsupport {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "minigames-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace testsupport
