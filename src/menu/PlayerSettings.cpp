#include "menu/PlayerSettings.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "audio/AudioManager.h"
#include "fx/Motion.h"
#include "fx/Vibration.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"
#include "platform/base/NumberText.h"
#include "platform/base/Time.h"
#include "platform/ui/Text.h"

namespace dm {
namespace {

void ApplyMusic(double v) {
    AudioManager::SetLayerVolume(AudioLayers::gameMusic, float(v));
    AudioManager::SetLayerVolume(AudioLayers::pauseMusic, float(v));
}
double CurrentMusic() { return AudioManager::LayerVolume(AudioLayers::gameMusic); }
void ApplySound(double v) { AudioManager::SetLayerVolume(AudioLayers::gameSound, float(v)); }
double CurrentSound() { return AudioManager::LayerVolume(AudioLayers::gameSound); }
void ApplySpeed(double v) { Time::SetTimeScale(float(v)); }
double CurrentSpeed() { return Time::TimeScale(); }
void ApplyTextSize(double v) { Text::SetInterfaceScale(float(v)); }
double CurrentTextSize() { return Text::InterfaceScale(); }
void ApplyReducedMotion(double v) { Motion::SetReduced(v != 0); }
double CurrentReducedMotion() { return Motion::Reduced() ? 1 : 0; }
void ApplyVibration(double v) { Vibration::SetEnabled(v != 0); }
double CurrentVibration() { return Vibration::Enabled() ? 1 : 0; }

// In the order of Setting.
const SettingInfo kSettings[] = {
    {"musicVolume", 1, 0, 1, false, &ApplyMusic, &CurrentMusic},
    {"soundVolume", 1, 0, 1, false, &ApplySound, &CurrentSound},
    {"gameSpeed", 1, 1, 3, false, &ApplySpeed, &CurrentSpeed},
    {"textSize", 1, 1, 1.5, false, &ApplyTextSize, &CurrentTextSize},
    {"reducedMotion", 0, 0, 1, true, &ApplyReducedMotion, &CurrentReducedMotion},
    {"vibration", 1, 0, 1, true, &ApplyVibration, &CurrentVibration},
    {"colourBlindCues", 0, 0, 1, true},  // read where it is drawn (ColourBlindCue)
};
static_assert(std::size(kSettings) == std::size_t(Setting::count), "one line of kSettings per Setting");

constexpr int kVersion = 1;
// A settings file is a few lines; anything much larger is not one.
constexpr std::size_t kMaxBytes = std::size_t(1) << 20;

std::array<double, std::size_t(Setting::count)>& Values() {
    static std::array<double, std::size_t(Setting::count)> values = [] {
        std::array<double, std::size_t(Setting::count)> v{};
        for (std::size_t i = 0; i < v.size(); ++i) v[i] = kSettings[i].defaultValue;
        return v;
    }();
    return values;
}

std::string RangeText(const SettingInfo& info) {
    if (info.toggle) return "must be true or false";
    return "must be a number from " + ShortestText(float(info.min)) + " to " + ShortestText(float(info.max));
}

// The values of `json`, or false with `error` naming the field at fault; nothing is changed then.
bool ReadValues(const nlohmann::json& json, std::array<double, std::size_t(Setting::count)>& out, std::string& error) {
    if (!json.is_object()) {
        error = "is not a JSON object";
        return false;
    }
    auto version = json.find("version");
    if (version == json.end() || !version->is_number_integer() || *version != kVersion) {
        error = "\"version\" must be " + std::to_string(kVersion);
        return false;
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        const SettingInfo& info = kSettings[i];
        out[i] = info.defaultValue;
        auto field = json.find(info.name);
        if (field == json.end()) continue;
        bool ok = false;
        if (info.toggle && field->is_boolean()) {
            out[i] = field->get<bool>() ? 1 : 0;
            ok = true;
        } else if (!info.toggle && field->is_number()) {
            const double v = field->get<double>();
            ok = std::isfinite(v) && v >= info.min && v <= info.max;
            out[i] = v;
        }
        if (!ok) {
            error = "\"" + std::string(info.name) + "\" " + RangeText(info);
            return false;
        }
    }
    return true;
}

}  // namespace

const SettingInfo& PlayerSettings::Info(Setting s) { return kSettings[std::size_t(s)]; }

double PlayerSettings::Get(Setting s) {
    const SettingInfo& info = Info(s);
    return info.current ? info.current() : Values()[std::size_t(s)];
}

void PlayerSettings::Set(Setting s, double value) {
    const SettingInfo& info = Info(s);
    if (!std::isfinite(value)) value = info.defaultValue;
    value = info.toggle ? (value != 0 ? 1 : 0) : std::clamp(value, info.min, info.max);
    Values()[std::size_t(s)] = value;
    if (info.apply) info.apply(value);
}

void PlayerSettings::Load() {
    nlohmann::json json;
    std::string error;
    const DataFolder::Read read = DataFolder::ReadJson(kFile, kMaxBytes, json, error);
    std::array<double, std::size_t(Setting::count)> values{};
    if (read == DataFolder::Read::missing) return;
    if (read == DataFolder::Read::read && ReadValues(json, values, error)) {
        for (std::size_t i = 0; i < values.size(); ++i) Set(Setting(i), values[i]);
        return;
    }
    std::string asideError;
    auto aside = DataFolder::SetAside(kFile, asideError);
    Log::Error((*DataFolder::Get() / kFile).string() + ": " + error + "; the default settings are used" +
               (aside ? " and the file is kept as " + aside->filename().string() : " (the file " + asideError + ")"));
}

void PlayerSettings::Store() {
    if (!DataFolder::Get()) return;
    nlohmann::json json = {{"version", kVersion}};
    for (std::size_t i = 0; i < std::size_t(Setting::count); ++i) {
        const double v = Get(Setting(i));
        if (kSettings[i].toggle) json[kSettings[i].name] = v != 0;
        else json[kSettings[i].name] = v;
    }
    std::string error;
    if (!DataFolder::Write(kFile, json.dump(2) + "\n", error))
        Log::Error(error + ": the settings are not kept");
}

void PlayerSettings::Reset() {
    for (std::size_t i = 0; i < std::size_t(Setting::count); ++i) Set(Setting(i), kSettings[i].defaultValue);
}

}  // namespace dm
