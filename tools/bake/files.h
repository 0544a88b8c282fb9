#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vosk::bake {

/// Gives the text of a source by its path under `assets/`; throws `std::runtime_error` when there is none.
using SourceReader = std::function<std::string(const std::string& file)>;

/// The contents of `file`; throws `std::runtime_error` when it cannot be read.
std::string ReadFile(const std::string& file);

/// Replaces `file` in one step, making its folders. A file that already holds `contents` is left untouched.
void WriteFile(const std::string& file, std::string_view contents);

/// The files at any depth under `folder`, relative to it and sorted.
std::vector<std::string> ListFiles(const std::string& folder);

/// `file` without its extension.
std::string Stem(std::string_view file);

/// 16 hex digits that change with `contents`.
std::string Fingerprint(std::string_view contents);

}  // namespace vosk::bake
