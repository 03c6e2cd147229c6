#pragma once
// The loading screen's bar and label: they show the progress of the load that this loading
// scene waits for, starting from 0 (not from the finished load before it), and the bar glides
// towards the loader's figure at `fillSpeed` (bars a second, real time; 0 or less: at once) so
// the steps of a slow load read as motion.
#include <string>

#include "platform/ui/Image.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/ui/Text.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class LoadingProgress : public NodeBehaviour {
public:
    Handle<Image> bar;  // a Filled image
    Handle<Text> label;
    // The label's text; "{percent}" stands for the whole percentage shown.
    std::string labelFormat = "Loading {percent} %";
    float fillSpeed = 1.5f;

    float Shown() const { return _shown; }

    void OnStart() override;
    void OnUpdate() override;

    static void Describe(TypeBuilder<LoadingProgress>& t);

private:
    void Show();

    float _shown = 0;
    int _shownPercent = -1;
    int _loadsBefore = 0;  // the loader's count when this screen appeared
};

}  // namespace dm
