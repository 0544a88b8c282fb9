#include "mine/crew.h"

#include <gtest/gtest.h>

#include <vector>

namespace vosk {
namespace {

struct Walker {
    bool inAnimation = false;
    int trips = 0;
    int delayed = 0;

    void StartWithDelay() {
        inAnimation = true;
        ++delayed;
    }
    void StartTrip() {
        inAnimation = true;
        ++trips;
    }
};

// Miners spread over 0.4, transporters over 0.6: the first stands in the middle, the others to either side.
TEST(Crew, SpreadsOutFromTheFirstWorker) {
    struct Case {
        int count;
        float width;
        std::vector<float> offsets;
    };
    for (const Case& spread : {Case{1, 0.4F, {0}}, Case{3, 0.4F, {0, 0.4F / 3, -0.4F / 3}},
                               Case{4, 0.4F, {0, 0.1F, -0.1F, 0.2F}}, Case{3, 0.6F, {0, 0.2F, -0.2F}}}) {
        std::vector<Walker> walkers(spread.count);
        Crew<Walker> crew;
        for (Walker& walker : walkers) crew.Add(walker);
        for (int k = 0; k < spread.count; ++k) EXPECT_FLOAT_EQ(crew.OffsetOf(k, spread.width), spread.offsets[k]);
    }
}

TEST(Crew, ATapStartsOnlyACrewAtRestAndAManagerTakesTheNewcomersAlong) {
    std::vector<Walker> walkers(3);
    Crew<Walker> crew;
    crew.Add(walkers[0]);
    crew.Add(walkers[1]);
    crew.CheckStartWork();
    EXPECT_EQ(walkers[0].delayed + walkers[1].delayed, 2);

    crew.Add(walkers[2]);  // Hired while the others are out: a tap does not send him.
    crew.CheckStartWork();
    EXPECT_EQ(walkers[2].delayed, 0);

    // Under a manager the second turns straight round; the first brings the newcomer.
    walkers[1].inAnimation = false;
    crew.SendAgain(walkers[1]);
    EXPECT_EQ(walkers[1].trips, 1);
    EXPECT_EQ(walkers[2].delayed, 0);
    walkers[0].inAnimation = false;
    crew.SendAgain(walkers[0]);
    EXPECT_EQ(walkers[0].trips, 1);
    EXPECT_EQ(walkers[0].delayed, 1);
    EXPECT_EQ(walkers[2].delayed, 1);
}

}  // namespace
}  // namespace vosk
