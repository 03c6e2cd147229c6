#pragma once
// A stage manager and a stage built in code, with steps that write what they do to a journal.
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "staging/StageManager.h"

namespace dm::test {

// A step that ends in its first step, writing "name" when played and "undo name" when undone.
class ProbeEvent : public StageEvent {
public:
    std::vector<std::string>* journal = nullptr;
    void Reverse(SceneNode*) override { journal->push_back("undo " + Name()); }

protected:
    TimedRoutine Staging(Handle<SceneNode>) override {
        journal->push_back(Name());
        EndEvent();
        co_return;
    }
};

class StagingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneNode* node = World::Get().CreateNode("StageManager");
        stage_ = node->AddComponent<Stage>();
        manager_ = node->AddComponent<StageManager>();
        manager_->SetTuto(stage_);
    }

    // Owned by the test, as the asset store owns authored steps.
    template <class E = ProbeEvent>
    E* Event(const std::string& name, bool autoPlay = false,
             StageEvent::ReverseType reverse = StageEvent::ReverseType::notReversable) {
        auto e = std::make_unique<E>();
        e->SetName(name);
        e->_autoPlayNextStageEvent = autoPlay;
        e->_reverseBehaviour = reverse;
        if constexpr (std::is_same_v<E, ProbeEvent>) e->journal = &journal_;
        E* raw = e.get();
        events_.push_back(std::move(e));
        return raw;
    }
    void AddGroup(std::vector<StageEvent*> events, SceneNode* staged = nullptr) {
        auto groups = stage_->Groups();
        Stage::Group g;
        g.SetObjStaged(staged);
        g.SetStageEvents(std::move(events));
        groups.push_back(std::move(g));
        stage_->SetGroups(std::move(groups));
    }
    std::pair<int, int> Position() const { return {manager_->IndexCurGroup(), manager_->IndexCurEventInGroup()}; }

    Stage* stage_ = nullptr;
    StageManager* manager_ = nullptr;
    std::vector<std::string> journal_;
    std::vector<std::unique_ptr<StageEvent>> events_;
};

}  // namespace dm::test
