/*
 * Moves text between the bake and the disk, and gives files their listing order, stems and
 * fingerprints.
 */
#include "bake/files.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/assets/source_text.h"

namespace vosk::bake {

namespace fs = std::filesystem;

std::string ReadFile(const std::string& file) {
    std::optional<std::string> contents = engine::ReadWholeFile(file);
    if (!contents) throw std::runtime_error("cannot read " + file);
    return std::move(*contents);
}

void WriteFile(const std::string& file, std::string_view contents) {
    // A missing file gives an empty optional, which equals no contents, so even an empty file is
    // written the first time.
    if (engine::ReadWholeFile(file) == contents) return;
    fs::create_directories(fs::absolute(file).parent_path());
    // The new text goes beside the target first, so a failed write leaves the old file whole.
    const std::string partial = file + ".part";
    std::ofstream stream(partial, std::ios::binary);
    stream << contents;
    stream.close();
    // Checked after closing, which flushes: a full disk may show only then.
    if (!stream) throw std::runtime_error("cannot write " + file);
    fs::rename(partial, file);
}

std::vector<std::string> ListFiles(const std::string& folder) {
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder).generic_string());
    }
    // Directory iteration has no set order.
    std::ranges::sort(files);
    return files;
}

std::string Stem(std::string_view file) {
    return fs::path(file).replace_extension().generic_string();
}

std::string Fingerprint(std::string_view contents) {
    return fmt::format("{:016x}", std::hash<std::string_view>{}(contents));
}

}  // namespace vosk::bake
