#pragma once
// The loading screen's bar and label: they show the loader's figure for the change of scene
// under way (Loader::ShownProgress), which starts from 0 and fills no faster than the screen's
// least time.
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

    LoadingProgress() { SetProcessing(Processing::kWithFrames); }
    float Shown() const { return _shown; }

    void OnStart() override;
    // Late, after the loader's routine has moved the figure: the frame the loader keeps as the
    // next scene's first picture shows the bar full.
    void OnLateUpdate() override;

    static void Describe(TypeBuilder<LoadingProgress>& t);

private:
    void Show();

    float _shown = 0;
    int _shownPercent = -1;
};

}  // namespace dm
