/*
 * Moves a displayed fraction towards the loader's progress and writes it to the bar and the label.
 * OnStart notes the loader's count, and each update compares against it to tell this load from the
 * one before.
 */
#include "core/LoadingProgress.h"

#include <algorithm>
#include <cmath>

#include "core/Loader.h"
#include "platform/base/Time.h"

namespace dm {

void LoadingProgress::Describe(TypeBuilder<LoadingProgress>& t) {
    t.Field("bar", &LoadingProgress::bar)
        .Field("label", &LoadingProgress::label)
        .Field("labelFormat", &LoadingProgress::labelFormat)
        .Field("fillSpeed", &LoadingProgress::fillSpeed);
}

void LoadingProgress::OnStart() {
    _loadsBefore = Loader::LoadsStarted();
    Show();
}

void LoadingProgress::OnUpdate() {
    // Until this screen's load has begun, the loader still reports the one before it.
    float target = Loader::LoadsStarted() > _loadsBefore ? Clamp01(Loader::GetLoadingProgress()) : 0.0f;
    // The shown value never falls. At fillSpeed 1.5 and a frame of 0.02 s it gains at most 0.03,
    // so 0.2 with a target of 0.5 becomes 0.23.
    if (fillSpeed <= 0) _shown = std::max(_shown, target);
    else _shown = std::min(std::max(_shown, target), _shown + fillSpeed * Time::UnscaledDeltaTime());
    Show();
}

void LoadingProgress::Show() {
    if (Image* image = bar.Get()) image->fillAmount = _shown;
    int percent = static_cast<int>(std::floor(_shown * 100.0f + 0.5f));
    Text* text = label.Get();
    // The label is rebuilt only when the whole percentage changes; the initial -1 makes the first
    // call write 0.
    if (!text || percent == _shownPercent) return;
    _shownPercent = percent;
    std::string s = labelFormat;
    const std::string key = "{percent}";
    if (auto at = s.find(key); at != std::string::npos) s.replace(at, key.size(), std::to_string(percent));
    text->text = s;
}

}  // namespace dm
