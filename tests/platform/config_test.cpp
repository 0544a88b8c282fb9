/*
 * Checks how Config reads numbers from a JSON file and what it reports when they are wrong. Each
 * case goes through Outcome, which writes a real file, loads it and turns either the number or the
 * error into one string to compare.
 */
#include "platform/config.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/files.h"

namespace vosk {
namespace {

/// What reading `value` as `server.port` gives: the number, or the error's line without the file's name.
std::string Outcome(const std::string& value, bool whole, double min, double max) {
    const TemporaryFolder folder;
    const std::string file = folder.Path() + "/config.json";
    // The value is pasted in as raw JSON, so a quoted number arrives as a string and not as a
    // number.
    ReplaceFile(file, R"({"server": {"port": )" + value + "}}");
    try {
        const Config server = Config::Load(file).Section("server");
        // The fallback of -7 lies outside both ranges, so it would stand out if it were returned
        // for a value that is present.
        if (whole) return std::to_string(server.GetInt("port", -7, static_cast<int>(min), static_cast<int>(max)));
        return fmt::format("{}", server.GetNumber("port", -7, min, max));
    } catch (const std::runtime_error& error) {
        const std::string line = error.what();
        // The folder is temporary, so its path is cut off to leave a text that can be compared.
        return line.starts_with(file) ? line.substr(file.size()) : line;
    }
}

TEST(Config, TakesANumberOnlyWithinItsRange) {
    const std::string WholeRange = ": server.port must be a whole number from 1 to 65535";
    const std::string Range = ": server.port must be a number from 0.1 to 600";
    // Both limits are allowed values. The two huge whole numbers are 2^32 + 1 and 2^64 + 1, which
    // would pass as 1 if cut to 32 or 64 bits. 1e3 is refused because of its notation, and 1e400
    // already fails in the parser, as no double can hold it.
    const struct {
        const char* value;
        bool whole;
        std::string outcome;
    } cases[] = {
        {"8010", true, "8010"},
        {"1", true, "1"},
        {"65535", true, "65535"},
        {"0", true, WholeRange},
        {"-1", true, WholeRange},
        {"65536", true, WholeRange},
        {"4294967297", true, WholeRange},
        {"18446744073709551617", true, WholeRange},
        {"8010.5", true, WholeRange},
        {"1e3", true, WholeRange},
        {R"("8010")", true, WholeRange},
        {"15", false, "15"},
        {"0.1", false, "0.1"},
        {"600", false, "600"},
        {"0.09", false, Range},
        {"-15", false, Range},
        {"600.001", false, Range},
        {"1e300", false, Range},
        {"1e400", false, " is malformed: number overflow parsing '1e400'"},
        {"true", false, Range},
    };
    for (const auto& [value, whole, outcome] : cases) {
        EXPECT_EQ(Outcome(value, whole, whole ? 1 : 0.1, whole ? 65535 : 600), outcome) << value;
    }
}

}  // namespace
}  // namespace vosk
