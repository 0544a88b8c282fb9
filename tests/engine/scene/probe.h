/*
 * Provides a component that writes its life events to a journal and then runs the hook a test has
 * set for the event, and a fixture that makes nodes carrying it.
 */
#pragma once

#include <map>
#include <string>

#include "engine/engine_fixture.h"

namespace vosk::engine {

/// Notes its life as "name.event", and runs what the test has hooked on an event.
class Probe : public Component {
public:
    std::map<std::string, Callback> on;
    bool notesSteps = false;

    Probe(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    // The body runs before the members are destroyed, so the hook map and name can still be used.
    // The journal must outlive the probe.
    ~Probe() override { Report("free"); }

private:
    void Awake() override { Report("awake"); }
    void OnEnable() override { Report("enable"); }
    void OnDisable() override { Report("disable"); }
    void Start() override { Report("start"); }
    void FixedUpdate() override { Report("fixed", notesSteps); }
    void Update() override { Report("update", notesSteps); }
    void LateUpdate() override { Report("late", notesSteps); }
    void OnDestroy() override { Report("destroy"); }
    void OnApplicationPause(bool paused) override { Report(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Report("quit"); }

    void Report(const std::string& event, bool noted = true) {
        if (noted) journal_.Note(name_ + '.' + event);
        // The hook runs after the note, so whatever it causes is journalled later, and it runs
        // even when the step is not noted.
        Run(on[event]);
    }

    Journal& journal_;
    std::string name_;
};

class SceneTest : public EngineTest {
protected:
    Probe& AddProbe(Node& node) { return node.Add<Probe>(journal, node.Name()); }
    Probe& NewProbe(std::string name) { return AddProbe(Node::Create(std::move(name))); }

    /// Runs the pending starts, and forgets all so far.
    void Settle() {
        Frames();
        journal.Take();
    }
};

}  // namespace vosk::engine
