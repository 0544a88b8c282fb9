/*
 * Command-line tool that reads one curves file and writes the three level tables into a folder,
 * returning 2 for a wrong argument count and 1 for a reported failure.
 */
#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/assets/source_text.h"
#include "tables/curves.h"
#include "tables/level_tables.h"

namespace {

void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream stream(file, std::ios::binary);
    // The flush brings out errors in buffered output, and a file that did not open fails here too.
    if (!(stream << text).flush()) throw std::runtime_error("cannot write " + file.string());
}

void Generate(const std::string& curvesFile, const std::filesystem::path& folder) {
    using namespace vosk::tables;
    const auto text = vosk::engine::ReadWholeFile(curvesFile);
    if (!text) throw std::runtime_error("cannot read " + curvesFile);
    // Parsing comes before the folder is made, so a malformed file creates nothing. A curve found
    // missing later leaves the earlier tables written.
    const Curves curves(curvesFile, *text);
    std::filesystem::create_directories(folder);
    Write(folder / "Corridor.csv", CorridorTable(curves));
    Write(folder / "Elevator.csv", ElevatorTable(curves));
    Write(folder / "Warehouse.csv", WarehouseTable(curves));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: tables CURVES_FILE OUTPUT_FOLDER\n");
        return 2;
    }
    try {
        Generate(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
