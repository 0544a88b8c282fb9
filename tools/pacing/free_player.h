#pragma once

#include <array>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "data/constants/misc_params.h"
#include "data/enums.h"
#include "model/mine_model.h"
#include "pacing/marks.h"
#include "tables/shipped_tables.h"

namespace vosk::pacing {

/// One moment of the run, for the plot.
struct Sample {
    double time = 0;
    std::array<double, ContinentCount> income{};  ///< Cash per second of each continent, averaged over a day.
    int shafts = 0;                               ///< Bought in all mines.
};

/// What a run found besides the marks.
struct Findings {
    std::array<std::optional<double>, static_cast<int>(MarkId::Count)> marks;
    /// The longest times with nothing that the cash would buy, in seconds.
    double longestWaitFirstHalfHour = 0;
    double longestWaitUpToSakura = 0;
    /// Of the time after the first mine is managed, how long each station was the slowest: shafts, elevator, warehouse.
    std::array<double, 3> bottleneckShare{};
    /// When the fifth shaft's prices were first within reach, in the first mine.
    std::optional<double> fifthShaftSuperCash;
    std::optional<double> fifthShaftCash;
    int purchases = 0;
    std::vector<Sample> samples;
};

/// A player who never pays money or watches videos. It plays 45 minutes at first and then comes back four times a day
/// for five minutes, buys whatever pays for itself soonest, and saves up for the next mine, prestige or continent when
/// that is nearer than any upgrade's return. It plays on the real economy and tables.
class FreePlayer {
public:
    /// Writes each purchase, and the mines at the end, to `trace` when it is given.
    explicit FreePlayer(std::FILE* trace = nullptr);
    FreePlayer(const FreePlayer&) = delete;
    FreePlayer& operator=(const FreePlayer&) = delete;
    ~FreePlayer();

    /// Plays until every mark is reached or `limit` seconds have passed.
    Findings Play(double limit);

private:
    struct Mine;
    /// A purchase that the player considers.
    struct Choice {
        enum class Kind { Levels, Shaft, Manager, Barrier, NewMine, Prestige, Continent };

        Kind kind = Kind::Levels;
        int mine = 0;
        ManagerArea area = ManagerArea::Corridor;
        int tier = 0;
        int levels = 0;
        bool withManager = false;
        double cost = 0;
        double score = std::numeric_limits<double>::infinity();  ///< Seconds until it has earned its price back.
    };

    // Time.
    bool Playing() const { return time_ < visitEnd_; }
    void Advance(double seconds);
    void GoAway();

    // Money.
    double CashRate(ContinentType continent) const;
    double ValueRate(ContinentType continent) const;
    double& Cash(ContinentType continent);
    double Cash(ContinentType continent) const;

    // Choices.
    /// Of the upgrades that pay for themselves soonest, counting the wait for the cash: any, and one that the cash buys
    /// now.
    struct Upgrades {
        std::optional<Choice> soonest;
        std::optional<Choice> affordable;
    };
    Upgrades BestUpgrades(ContinentType continent) const;
    std::optional<Choice> NextStep(ContinentType continent) const;
    bool BuySomething();
    void Buy(const Choice& choice);

    // The mines.
    Mine& AddMine(int order, int prestigeCount);
    void Hire(Mine& mine, ManagerArea area, int tier);
    void Refresh(Mine& mine) const;
    bool Tapping(const Mine& mine) const;
    double Weight(const Mine& mine) const;
    /// The running totals of a station's prices, and the next milestone above each level, which are the same in
    /// every mine. By tier for a shaft.
    struct Ladder {
        std::vector<double> totals;
        std::vector<int> nextMilestone;
        /// Of the levels above `from` up to `to`.
        double Price(int from, int to) const { return totals[to] - totals[from]; }
    };
    static constexpr int ElevatorLadder = 0;
    static constexpr int WarehouseLadder = MISC_PARAMS::CORRIDOR_MAX_TIER + 1;
    const Ladder& LadderOf(const StationModel& station, int key) const;
    double MineValue(const Mine& mine, double shafts, double elevator, double warehouse) const;
    void Note();
    /// After a purchase, or a look for one.
    void NoteWhatCanBeBought(bool bought);

    tables::Sandbox sandbox_;
    SavegameData& save_;
    std::vector<std::unique_ptr<Mine>> mines_;
    std::FILE* trace_;
    int current_ = 0;
    double time_ = 0;
    double visitEnd_ = 0;
    int visit_ = 0;
    double lastBuyable_ = 0;  ///< The last time that something could be bought.
    double pendingIdle_ = 0;
    mutable std::array<Ladder, MISC_PARAMS::CORRIDOR_MAX_TIER + 2>
        ladders_;  ///< Earned by the played mine while away, paid on return.
    Findings findings_;
    std::array<std::optional<Choice>, ContinentCount> targets_;
    bool anythingAffordable_ = false;  ///< By the last look.  ///< What each continent saves for, by the last look.
};

}  // namespace vosk::pacing
