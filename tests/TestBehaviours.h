#pragma once
// Small behaviours that record what the engine calls on them.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/input/ColliderPointerHandler.h"
#include "platform/object/TypeRegistry.h"

namespace dm::test {

// Every recorder of a test writes to one shared journal: "name:step".
inline std::vector<std::string>& Journal() {
    // One list for the whole program, which outlives each test. Nothing here empties it, so a test
    // that compares the whole journal must clear it first.
    static std::vector<std::string> j;
    return j;
}

// How many times the journal has this line; then empties it, so the next count is of what comes
// after.
inline long CountAndClearJournal(const std::string& line) {
    const long n = std::count(Journal().begin(), Journal().end(), line);
    Journal().clear();
    return n;
}

class Recorder : public ColliderPointerHandler {
public:
    std::string label = "r";
    int count = 0;
    float speed = 1.5f;

    static void Describe(TypeBuilder<Recorder>& t) {
        t.Field("label", &Recorder::label).Field("count", &Recorder::count).Field("speed", &Recorder::speed)
            .Operation("Bump", &Recorder::Bump)
            .Operation("Add", &Recorder::Add);
    }
    void Bump() { Write("Bump"); ++count; }
    // The argument becomes part of the entry: Add(3) on label "r" writes "r:Add3" and raises
    // `count` by 3.
    void Add(int n) { Write("Add" + std::to_string(n)); count += n; }

    void OnCreate() override { Write("create"); }
    void OnEnable() override { Write("enable"); }
    void OnStart() override { Write("start"); }
    void OnUpdate() override { Write("update"); }
    void OnDisable() override { Write("disable"); }
    void OnDestroy() override { Write("destroy"); }
    void OnPointerEnter() override { Write("enter"); }
    void OnPointerExit() override { Write("exit"); }
    void OnPointerDown() override { Write("down"); }
    void OnPointerDrag() override { Write("drag"); }
    void OnPointerUp() override { Write("up"); }

    // Uses the label held at the moment of the call, so entries written before a test changes it
    // carry the old one.
    void Write(const std::string& step) { Journal().push_back(label + ":" + step); }
};

// Runs before ordinary behaviours.
class EarlyRecorder : public Recorder {};

inline void RegisterTestTypes() {
    // Recorder goes first because EarlyRecorder names it as its base.
    TypeRegistry::Register<Recorder, NodeBehaviour>("Recorder");
    TypeRegistry::Register<EarlyRecorder, Recorder>("EarlyRecorder").executionOrder = -1;
}

}  // namespace dm::test
