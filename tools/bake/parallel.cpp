/*
 * Shares numbered jobs among threads, the calling one included, through one atomic counter.
 * Messages of failed jobs gather under a mutex until all threads are done.
 */
#include "bake/parallel.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace vosk::bake {

void RunJobs(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next = 0;
    std::mutex faultsMutex;
    std::set<std::string> faults;
    const auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                job(i);
            } catch (const std::exception& error) {
                const std::lock_guard lock(faultsMutex);
                faults.insert(error.what());
            }
        }
    };
    {
        // Leaving this block joins the workers, so the faults can be read without the lock
        // afterwards.
        std::vector<std::jthread> workers;
        // Three jobs on eight cores start two workers. An unknown core count is 0, and the caller
        // then works alone.
        const std::size_t threads = std::min<std::size_t>(count, std::thread::hardware_concurrency());
        while (workers.size() + 1 < threads) workers.emplace_back(work);
        work();
    }
    std::string message;
    for (const std::string& fault : faults) message += (message.empty() ? "" : "\n") + fault;
    if (!faults.empty()) throw std::runtime_error(message);
}

}  // namespace vosk::bake
