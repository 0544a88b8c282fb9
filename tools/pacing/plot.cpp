/*
 * Builds the picture of a run as one SVG string, appended to from back to front. A first pass over
 * the samples finds the top of the income scale, because every later height depends on it. Then
 * come the windows of the marks, the axes with their ticks and grid, and a line for each
 * continent. Axes turns times and incomes into pixels for all of these, so the parts stay aligned
 * with each other.
 */
#include "pacing/plot.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace vosk::pacing {
namespace {

constexpr double Width = 960;
constexpr double Height = 600;
constexpr double Left = 90;
constexpr double Right = 30;
constexpr double Top = 20;
constexpr double Bottom = 60;
constexpr double FirstTime = Minute;
constexpr double LastTime = 9 * Month;

// Both arrays are indexed by continent, like Sample::income, and need an entry for each of
// ContinentCount in the same order.
constexpr std::array ContinentColours{"#4e9a3a", "#c98a2b", "#d4508f"};
constexpr std::array ContinentNames{"Grass", "Sand", "Sakura"};

struct Axes {
    double lowest = 1;  ///< Income, as a power of ten.
    double highest = 2;

    // Equal ratios of time take equal widths. The clamp keeps time 0 away from the logarithm and
    // puts anything outside the range on the nearer edge. One hour is 60 times FirstTime and the
    // whole axis 388800 times, so its share is about 0.318 and x about 357.
    double X(double time) const {
        const double share =
            std::log(std::clamp(time, FirstTime, LastTime) / FirstTime) / std::log(LastTime / FirstTime);
        return Left + share * (Width - Left - Right);
    }
    // The income must be above zero, and `highest` above `lowest`. SVG counts y downwards, hence
    // the subtraction: with powers 0 to 6, an income of 1000 has the share 0.5 and lands at 540 -
    // 260 = 280.
    double Y(double income) const {
        const double share = (std::log10(income) - lowest) / (highest - lowest);
        return Height - Bottom - share * (Height - Top - Bottom);
    }
};

}  // namespace

std::string PlotRun(const Findings& findings) {
    // Starting at 1 keeps the scale from having no height, which would divide by zero in Y, when
    // no continent earned anything.
    Axes axes{.lowest = 0, .highest = 1};
    for (const Sample& sample : findings.samples) {
        for (const double income : sample.income) {
            // Rounds up to a whole power of ten, so that the top of the chart is not below the
            // largest income: 2500 gives 4. Zero has no logarithm and is passed over.
            if (income > 0) axes.highest = std::max(axes.highest, std::ceil(std::log10(income)));
        }
    }

    std::string svg = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\" "
        "font-family=\"sans-serif\" font-size=\"12\">\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n",
        Width, Height);

    // The windows of the marks, as bars over the chart, and when they were reached, as lines down to the time axis.
    for (std::size_t index = 0; index < Marks.size(); ++index) {
        const Mark& mark = Marks[index];
        const double from = axes.X(mark.earliest);
        const double to = axes.X(mark.latest);
        // Each mark has a row of its own, 16 pixels apart, so that overlapping windows stay
        // readable.
        const double row = Top + 16 * static_cast<double>(index);
        svg += fmt::format("<rect x=\"{:.1f}\" y=\"{:.1f}\" width=\"{:.1f}\" height=\"8\" fill=\"#b9cde3\"/>\n", from,
                           row, to - from);
        svg += fmt::format("<text x=\"{:.1f}\" y=\"{:.1f}\" text-anchor=\"end\" fill=\"#3a6ea5\">{}</text>\n", from - 4,
                           row + 8, mark.name);
        // A mark that was never reached keeps its bar but gets no line or dot.
        if (const auto& reached = findings.marks[index]) {
            const double x = axes.X(*reached);
            svg += fmt::format(
                "<line x1=\"{0:.1f}\" x2=\"{0:.1f}\" y1=\"{1:.1f}\" y2=\"{2}\" stroke=\"#555\" "
                "stroke-dasharray=\"3 3\"/>\n",
                x, row, Height - Bottom);
            svg += fmt::format("<circle cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"3.5\" fill=\"#222\"/>\n", x, row + 4);
        }
    }

    // The axes.
    const double floor = Height - Bottom;
    svg += fmt::format("<line x1=\"{0}\" x2=\"{1}\" y1=\"{2}\" y2=\"{2}\" stroke=\"#222\"/>\n", Left, Width - Right,
                       floor);
    svg += fmt::format("<line x1=\"{0}\" x2=\"{0}\" y1=\"{1}\" y2=\"{2}\" stroke=\"#222\"/>\n", Left, Top, floor);
    // The times have to lie between FirstTime and LastTime, or X would push their labels onto an
    // edge.
    const std::array<std::pair<double, const char*>, 9> ticks{{{Minute, "1m"},
                                                               {10 * Minute, "10m"},
                                                               {Hour, "1h"},
                                                               {6 * Hour, "6h"},
                                                               {Day, "1d"},
                                                               {Week, "1w"},
                                                               {Month, "1mo"},
                                                               {3 * Month, "3mo"},
                                                               {9 * Month, "9mo"}}};
    for (const auto& [time, label] : ticks) {
        svg += fmt::format("<text x=\"{:.1f}\" y=\"{}\" text-anchor=\"middle\">{}</text>\n", axes.X(time), floor + 18,
                           label);
    }
    // Thins out the grid to at most eleven lines. With a highest power of 25 the step is 3, which
    // draws 0, 3 and so on up to 24.
    const int step = std::max(1, static_cast<int>(std::ceil((axes.highest - axes.lowest) / 10)));
    for (int power = static_cast<int>(axes.lowest); power <= axes.highest; power += step) {
        const double y = axes.Y(std::pow(10.0, power));
        svg += fmt::format("<line x1=\"{}\" x2=\"{}\" y1=\"{:.1f}\" y2=\"{:.1f}\" stroke=\"#ddd\"/>\n", Left,
                           Width - Right, y, y);
        svg += fmt::format("<text x=\"{}\" y=\"{:.1f}\" text-anchor=\"end\">1e{}</text>\n", Left - 6, y + 4, power);
    }
    svg += fmt::format("<text x=\"{}\" y=\"{}\" text-anchor=\"middle\">time since the first start</text>\n",
                       (Left + Width - Right) / 2, Height - 18);
    svg += fmt::format(
        "<text transform=\"translate(18 {}) rotate(-90)\" text-anchor=\"middle\">cash per second, "
        "averaged over a day</text>\n",
        (Top + floor) / 2);

    // Each continent's income.
    for (int continent = 0; continent < ContinentCount; ++continent) {
        std::string points;
        for (const Sample& sample : findings.samples) {
            // An income of zero cannot go on a logarithmic axis, and the times before FirstTime
            // would all pile up on the left edge.
            if (sample.income[continent] <= 0 || sample.time < FirstTime) continue;
            points += fmt::format("{:.1f},{:.1f} ", axes.X(sample.time), axes.Y(sample.income[continent]));
        }
        svg += fmt::format("<polyline fill=\"none\" stroke=\"{}\" stroke-width=\"2\" points=\"{}\"/>\n",
                           ContinentColours[continent], points);
        svg += fmt::format("<text x=\"{}\" y=\"{}\" fill=\"{}\">{}</text>\n", Width - Right - 60,
                           floor - 60 + 16 * continent, ContinentColours[continent], ContinentNames[continent]);
    }
    return svg + "</svg>\n";
}

}  // namespace vosk::pacing
