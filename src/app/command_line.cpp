/*
 * Turns a CLI11 command line into a process exit status. Parsing and the program share one try
 * block, so a bad argument and a later failure both end as one line on standard error.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "platform/viewport.h"

namespace vosk {

void AddSizeOption(CLI::App& options, std::optional<engine::Vec2>& size) {
    const auto read = [&size](const std::string& text) {
        size = Viewport::ParseSize(text);
        // `size` is assigned before this check, so a text that does not parse leaves it empty as
        // well as throwing.
        if (!size) throw CLI::ValidationError("--size", "expected a size such as 720x1280");
    };
    options.add_option_function<std::string>("--size", read, "The window's size in pixels")->type_name("WxH");
}

int RunProgram(CLI::App& options, int argc, char** argv, const std::function<int()>& program) {
    constexpr int UsageFailure = 2;
    try {
        options.parse(argc, argv);
        return program();
    } catch (const CLI::Success& help) {
        // `CLI::Success` derives from `CLI::ParseError`, so it must be caught first; otherwise
        // `--help` would end as a usage failure.
        return options.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", options.get_name(), error.what());
        return UsageFailure;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", options.get_name(), error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace vosk
