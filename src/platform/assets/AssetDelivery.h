#pragma once
// Assets that arrive after the program has started, as the browser build's data packages do
// while the player is on the menu. Whoever delivers them (the page) says how far a scene's files
// have come and which files are on their way; without a deliverer every file is there.
// A scene load waits for its scene's files (SceneManager), and a sound asked for before its file
// has arrived plays as silence until it has (AudioClip).
#include <functional>
#include <string>

namespace dm {

class AssetDelivery {
public:
    struct Deliverer {
        // The fraction, 0 to 1, of the files a scene needs that have arrived.
        std::function<float(const std::string& scene)> sceneArrived;
        // Whether a file (a path relative to the assets folder) is missing only because it has
        // not arrived yet.
        std::function<bool(const std::string& relative)> onItsWay;
    };
    static void Set(Deliverer deliverer);

    static float SceneArrived(const std::string& scene);
    static bool OnItsWay(const std::string& relative);
};

}  // namespace dm
