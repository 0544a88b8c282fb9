#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vosk::tables {

/// A function given by knots, which holds its end values beyond them.
class Curve {
public:
    struct Knot {
        double at = 0;
        double value = 0;
    };

    /// At least one knot, in rising order.
    explicit Curve(std::vector<Knot> knots) : knots_(std::move(knots)) {}

    const std::vector<Knot>& Knots() const { return knots_; }

    double Stepped(double x) const;
    double Straight(double x) const;
    /// Straight with the values on a logarithmic axis.
    double Geometric(double x) const;
    /// Straight with both axes logarithmic.
    double PowerLaw(double x) const;

private:
    using Axis = double (*)(double);

    /// The result is still on the `y` axis.
    double Interpolate(double x, Axis xAxis, Axis yAxis) const;

    std::vector<Knot> knots_;
};

/// The named curves and numbers of a curves file.
class Curves {
public:
    /// Throws `TableError` when the text is malformed, as the look-ups do for a name that is missing.
    Curves(const std::string& fileName, std::string_view text);

    const Curve& Get(const std::string& name) const;
    double Number(const std::string& name) const { return Get(name).Knots().front().value; }

private:
    std::string fileName_;
    std::map<std::string, Curve> curves_;
};

}  // namespace vosk::tables
