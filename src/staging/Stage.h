#pragma once
// A tutorial script placed in a scene: groups of steps, each acting on one staged node.
#include <string>
#include <vector>

#include "platform/object/TypeRegistry.h"
#include "platform/scene/NodeBehaviour.h"
#include "staging/StageEvent.h"

namespace dm {

class Stage : public NodeBehaviour {
public:
    struct Group {
        std::string _description;  // a note for authors
        Handle<SceneNode> _objStaged;
        std::vector<StageEvent*> _stageEvents;

        SceneNode* ObjStaged() const { return _objStaged.Get(); }
        void SetObjStaged(SceneNode* node) { _objStaged = Handle<SceneNode>(node); }
        const std::vector<StageEvent*>& StageEvents() const { return _stageEvents; }
        void SetStageEvents(std::vector<StageEvent*> events) { _stageEvents = std::move(events); }

        static void Describe(RecordBuilder<Group>& r);
    };

    std::string titre;  // a title for authors
    std::vector<Group> _groups;

    const std::vector<Group>& Groups() const { return _groups; }
    void SetGroups(std::vector<Group> groups) { _groups = std::move(groups); }

    void CheckAuthored(LoadContext& ctx) const override;
    static void Describe(TypeBuilder<Stage>& t);
};

}  // namespace dm
