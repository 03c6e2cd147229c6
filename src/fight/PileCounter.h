#pragma once
// Shows how many cards the draw pile or the discard pile holds, on a text label of its node.
#include <cstddef>

#include "platform/scene/NodeBehaviour.h"
#include "platform/ui/Text.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class PileCounter : public NodeBehaviour {
public:
    PileCounter() { SetProcessing(Processing::kWithFrames); }
    enum class Pile { Draw = 0, Discard = 1 };
    Pile pile = Pile::Draw;

    void OnStart() override;
    void OnLateUpdate() override;
    static void Describe(TypeBuilder<PileCounter>& t);

private:
    std::size_t Count() const;

    Handle<Text> label;
};

}  // namespace dm
