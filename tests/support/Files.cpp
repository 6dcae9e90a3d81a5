/*
 * Moves whole files in binary mode, so that no newline is translated on the way.
 */
#include "support/Files.h"

#include <fstream>
#include <iterator>

namespace testsupport {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    // The temporary stream closes with this statement, flushing the bytes.
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace testsupport
