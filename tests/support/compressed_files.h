// Files the tests keep compressed in the source tree (xz): a generated file
// kept for a test is compressed once it is larger than the tree should hold
// plainly.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

constexpr std::size_t kLargestPlainKeptFile = 1000 * 1000;

// The whole text of a compressed file; throws when it cannot be read whole.
std::string read_compressed(const std::filesystem::path& path);
// Writes the text compressed in place of the file, which stays as it was
// until the new one is whole.
void write_compressed(const std::filesystem::path& path, const std::string& text);
