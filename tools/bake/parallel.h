#pragma once

#include <cstddef>
#include <functional>

namespace vosk::bake {

/// Calls `job` with each number below `count`, on all cores. Every job runs even when some fail; the distinct messages
/// of those are then thrown as one `std::runtime_error`, a line each.
void RunJobs(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace vosk::bake
