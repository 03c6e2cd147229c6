#pragma once
// The settings a player changes and keeps from run to run, in settings.json of the data folder:
// read at start, written when the settings panel closes. A new setting is one line of the table
// in PlayerSettings.cpp (its name in the file, default, range, and where the game holds it when
// somewhere else) and one name below; a file without it gets the default.
namespace dm {

enum class Setting { musicVolume, soundVolume, gameSpeed, textSize, reducedMotion, vibration, colourBlindCues, count };

struct SettingInfo {
    const char* name;  // the key in settings.json
    double defaultValue;
    double min, max;
    bool toggle;  // on or off, written as true or false
    // Where the game holds the value while it runs, when not here alone (the audio layers, the
    // time scale): set from here at start, read back when the settings are written.
    void (*apply)(double) = nullptr;
    double (*current)() = nullptr;
};

class PlayerSettings {
public:
    static const SettingInfo& Info(Setting s);
    static double Get(Setting s);
    static bool On(Setting s) { return Get(s) != 0; }
    // Clamped to the setting's range (a toggle to 0 or 1), then applied.
    static void Set(Setting s, double value);

    static constexpr const char* kFile = "settings.json";
    // Reads settings.json (none without a data folder: the defaults); a file that cannot be used
    // is set aside with a line naming it and the field, and the defaults stay.
    static void Load();
    // Writes every setting as the game holds it now.
    static void Store();
    // The defaults, applied.
    static void Reset();

};

}  // namespace dm
