#pragma once

#include <algorithm>
#include <vector>

namespace vosk {

/// The workers of a shaft or of the warehouse, in the order they joined. They set off together, each after its own
/// delay: once for a tap, or trip after trip under a manager.
///
/// `Worker` is a `CrewWorker`.
template <class Worker>
class Crew {
public:
    void Add(Worker& worker) { workers_.push_back(&worker); }
    int Count() const { return static_cast<int>(workers_.size()); }
    Worker& operator[](int index) const { return *workers_.at(index); }
    auto begin() const { return workers_.begin(); }
    auto end() const { return workers_.end(); }

    /// Someone is out on a trip.
    bool IsWorking() const {
        return std::ranges::any_of(workers_, [](const Worker* worker) { return worker->inAnimation; });
    }

    /// For a tap, which means nothing to a crew at work.
    void CheckStartWork() {
        if (!IsWorking()) StartResting();
    }

    void StartResting() {
        for (Worker* worker : workers_) {
            if (!worker->inAnimation) worker->StartWithDelay();
        }
    }

    /// Under a manager a worker turns straight round, and the first one takes the newcomers along.
    void SendAgain(Worker& worker) {
        worker.StartTrip();
        if (&worker == workers_.front()) StartResting();
    }

    /// Where a worker stands so that not all hide behind the first: 0, +1, -1, +2, ... times `width` / count.
    float OffsetOf(int index, float width) const {
        const int place = (index + 1) / 2;
        return static_cast<float>(index % 2 == 1 ? place : -place) * width / static_cast<float>(Count());
    }

private:
    std::vector<Worker*> workers_;
};

}  // namespace vosk
