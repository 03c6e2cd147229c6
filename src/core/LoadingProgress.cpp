/*
 * Copies the loader's figure, held between 0 and 1, into a bar's fill and a label's percentage.
 */
#include "core/LoadingProgress.h"

#include <cmath>

#include "core/Loader.h"

namespace dm {

void LoadingProgress::Describe(TypeBuilder<LoadingProgress>& t) {
    t.Field("bar", &LoadingProgress::bar)
        .Field("label", &LoadingProgress::label)
        .Field("labelFormat", &LoadingProgress::labelFormat);
}

void LoadingProgress::OnStart() { Show(); }

void LoadingProgress::OnLateUpdate() {
    _shown = Clamp01(Loader::ShownProgress());
    Show();
}

void LoadingProgress::Show() {
    if (Image* image = bar.Get()) image->fillAmount = _shown;
    // Rounds to the nearest whole: 0.496 gives 49.6, then 50.1, so 50.
    int percent = static_cast<int>(std::floor(_shown * 100.0f + 0.5f));
    Text* text = label.Get();
    // The text is rebuilt only when the whole percentage changes; starting from -1 lets the first
    // call write 0.
    if (!text || percent == _shownPercent) return;
    _shownPercent = percent;
    std::string s = labelFormat;
    const std::string key = "{percent}";
    // Only the first "{percent}" is replaced; a format without it is shown as it stands.
    if (auto at = s.find(key); at != std::string::npos) s.replace(at, key.size(), std::to_string(percent));
    text->text = s;
}

}  // namespace dm
