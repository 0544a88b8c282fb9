/*
 * Runs one bake from the command line and prints its totals. A wrong argument count ends with
 * status 2 before any work, a failed bake with status 1 and its message on stderr.
 */
#include <fmt/core.h>

#include <exception>

#include "bake/bakery.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "usage: bake SOURCES OUTPUT CACHE\n");
        return 2;
    }
    try {
        const vosk::bake::BakeReport report = vosk::bake::Bake({argv[1], argv[2], argv[3]});
        fmt::print(
            "{} pictures ({} rendered) on {} pages and {} half pages ({} composed), {:.1f} MB as textures; {} "
            "sounds rendered\n",
            report.pictures, report.picturesRendered, report.pages, report.halfPages, report.pagesComposed,
            static_cast<double>(report.textureBytes) / 1e6, report.soundsRendered);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
