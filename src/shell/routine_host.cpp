/*
 * Gives each routine a new host node that is kept across scene loads and destroyed when the
 * routine ends.
 */
#include "shell/routine_host.h"

#include "engine/scene/scene_manager.h"

namespace vosk::RoutineHost {
namespace {

class RoutineHostInstance : public Component {
public:
    Routine RunAndLeave(Routine routine) {
        co_await routine;
        // Without this, every finished routine would leave its kept node behind.
        GetNode().Destroy();
    }

protected:
    void Awake() override { Scenes().KeepAcrossLoads(GetNode()); }
};

}  // namespace

RoutineHandle StartRoutine(Routine routine) {
    auto& host = Node::Create("RoutineHost").Add<RoutineHostInstance>();
    return host.StartRoutine(host.RunAndLeave(std::move(routine)));
}

}  // namespace vosk::RoutineHost
