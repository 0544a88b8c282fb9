#pragma once

namespace vosk {

/// Where a station stands on its way to the level cap.
class StationLevel {
public:
    explicit StationLevel(int maxLevel) : maxLevel_(maxLevel) {}

    int MaxLevel() const { return maxLevel_; }
    bool IsMaxLevel() const { return Level == maxLevel_; }

    int Level = 1;

private:
    int maxLevel_;
};

/// An upgradeable quantity of a station. It holds no number: each answer comes from the station's level, the tables,
/// the income factors and the running manager effect as they are at that moment.
///
/// A `levelOffset` counts levels above the present one. For a level past the cap the answer is `NoSuchLevel`.
template <class T>
class AbstractStatValue {
public:
    static constexpr T NoSuchLevel = -1;

    AbstractStatValue(const AbstractStatValue&) = delete;
    AbstractStatValue& operator=(const AbstractStatValue&) = delete;
    virtual ~AbstractStatValue() = default;

    int Level() const { return station_.Level; }
    bool IsMaxValue() const { return station_.IsMaxLevel(); }

    virtual T Value() const = 0;
    virtual T ValueWithoutBonus() const = 0;
    /// Under the effect that runs now.
    T ValueAtNextLevel(int levelOffset) const { return Exists(levelOffset) ? ValueAhead(levelOffset) : NoSuchLevel; }
    T NextValue() const { return ValueAtNextLevel(1); }
    T MaxValue() const { return ValueAtNextLevel(station_.MaxLevel() - Level()); }

    /// A manager effect that changes this stat is running.
    virtual bool HasBonusValue() const { return false; }
    /// The amount that the effect adds; 0 without one.
    virtual T BonusValue() const { return 0; }
    virtual T NextBonusValue() const { return BonusValueAtNextLevel(1); }
    virtual T BonusValueAtNextLevel(int /*levelOffset*/) const { return 0; }

protected:
    explicit AbstractStatValue(const StationLevel& station) : station_(station) {}

    bool Exists(int levelOffset) const { return levelOffset <= station_.MaxLevel() - Level(); }

private:
    /// Only asked for a level that exists.
    virtual T ValueAhead(int levelOffset) const = 0;

    const StationLevel& station_;
};

}  // namespace vosk
