#pragma once
// Whole files as bytes, for tests that look at what the game wrote or plant what it reads.
#include <filesystem>
#include <string>

namespace testsupport {

// Every byte of the file; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
// Replaces the file with the bytes (no atomic write: a test plants a file before the game runs).
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace testsupport
