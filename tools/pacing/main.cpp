/*
 * Plays one simulated run and judges it in two ways: each mark must be reached inside its window,
 * and the checks on waiting, bottlenecks and the fifth shaft must hold. The options are read
 * first, then FreePlayer plays up to Limit, and its Findings become a table or a JSON object,
 * followed by a plot if one was asked for. The exit status is 0 when everything holds, 1 when
 * something does not, and 2 for bad options or a plot that cannot be written.
 */
#include <fmt/core.h>

#include <fstream>
#include <string_view>

#include "pacing/free_player.h"
#include "pacing/plot.h"

namespace {

using namespace vosk::pacing;

// The latest window closes after eight months, so a mark that is reached somewhat late still gets
// a time instead of "never".
constexpr double Limit = 10 * Month;

struct Check {
    std::string text;
    bool holds = false;
};

std::vector<Check> Checks(const Findings& findings) {
    const auto& share = findings.bottleneckShare;
    // Super cash must have come within reach, and no later than cash. Cash that never did counts
    // as later: 20 minutes against never passes, never against never fails.
    const bool fifthBySuperCash =
        findings.fifthShaftSuperCash &&
        (!findings.fifthShaftCash || *findings.fifthShaftSuperCash <= *findings.fifthShaftCash);
    return {
        {fmt::format("longest time with nothing to buy in the first half hour: {} (at most 1m)",
                     FormatDuration(findings.longestWaitFirstHalfHour)),
         findings.longestWaitFirstHalfHour <= Minute},
        {fmt::format("longest time with nothing to buy up to Sakura: {} (under 1d)",
                     FormatDuration(findings.longestWaitUpToSakura)),
         findings.longestWaitUpToSakura < Day},
        {fmt::format("slowest station: shafts {:.0f} %, elevator {:.0f} %, warehouse {:.0f} % (each at least 10 %)",
                     share[0] * 100, share[1] * 100, share[2] * 100),
         std::ranges::all_of(share, [](double part) { return part >= 0.1; })},
        {fmt::format("fifth shaft within reach: super cash at {}, cash at {} (super cash first)",
                     findings.fifthShaftSuperCash ? FormatDuration(*findings.fifthShaftSuperCash) : "never",
                     findings.fifthShaftCash ? FormatDuration(*findings.fifthShaftCash) : "never"),
         fifthBySuperCash},
    };
}

}  // namespace

int main(int argc, char** argv) {
    bool json = false;
    bool trace = false;
    const char* plot = nullptr;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--json") {
            json = true;
        } else if (argument == "--trace") {
            trace = true;
        } else if (argument == "--plot" && index + 1 < argc) {
            plot = argv[++index];
        } else {
            fmt::print(stderr, "usage: pacing [--json] [--trace] [--plot FILE.svg]\n");
            return 2;
        }
    }

    FreePlayer player(trace ? stderr : nullptr);
    const Findings findings = player.Play(Limit);

    bool inside = true;
    std::string object = "{";
    for (std::size_t index = 0; index < Marks.size(); ++index) {
        const Mark& mark = Marks[index];
        const auto& reached = findings.marks[index];
        // A mark that was not reached counts as outside; both ends of the window are inside.
        const bool ok = reached && *reached >= mark.earliest && *reached <= mark.latest;
        inside = inside && ok;
        object += fmt::format("{}\"{}\": {}", index ? ", " : "", mark.name,
                              reached ? fmt::format("{:.0f}", *reached) : "null");
        if (!json) {
            fmt::print("{:<15} {:>9}   window {} to {}   {}\n", mark.name, reached ? FormatDuration(*reached) : "never",
                       FormatDuration(mark.earliest), FormatDuration(mark.latest), ok ? "ok" : "OUTSIDE");
        }
    }
    object += "}";

    bool hold = true;
    for (const Check& check : Checks(findings)) {
        // With --json the lines are left out, but the checks still count towards the exit status.
        hold = hold && check.holds;
        if (!json) fmt::print("{}   {}\n", check.text, check.holds ? "ok" : "FAILS");
    }
    if (json)
        fmt::print("{}\n", object);
    else
        fmt::print("{} purchases\n", findings.purchases);

    if (plot) {
        std::ofstream file(plot, std::ios::binary);
        // The flush brings a write error to light before the stream is tested. A file that did not
        // open fails here too.
        if (!(file << PlotRun(findings)).flush()) {
            fmt::print(stderr, "cannot write {}\n", plot);
            return 2;
        }
    }
    return inside && hold ? 0 : 1;
}
