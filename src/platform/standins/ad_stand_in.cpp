#include "platform/standins/ad_stand_in.h"

namespace vosk {
namespace {

constexpr double DefaultVideoSeconds = 5;
constexpr double DefaultLoadSeconds = 0.5;
constexpr double ShortestVideo = 0.1;
constexpr double LongestWait = 600;

}  // namespace

// The parameter key is moved from before fails is read, hence this->key. The member key has to
// stay declared ahead of fails.
AdStandIn::AdStandIn(const StandInContext& context, std::string key, std::string name)
    : events(context.events),
      queue(context.queue),
      key(std::move(key)),
      name(std::move(name)),
      fails(context.config.Section("ads").Section(this->key).GetBool("fail")),
      videoSeconds(
          context.config.Section("ads").GetNumber("videoSeconds", DefaultVideoSeconds, ShortestVideo, LongestWait)),
      loadSeconds(context.config.Section("ads").GetNumber("loadSeconds", DefaultLoadSeconds, 0, LongestWait)) {}

void AdStandIn::Record(const char* action) const {
    events.Record({"ad", {{"network", key}, {"action", std::string(action)}}});
}

}  // namespace vosk
