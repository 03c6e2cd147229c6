#pragma once
// --watch: a file changed under the assets folder is checked, and taken up by the running game
// when it is valid: a data asset or a template gets what the file now says (a card or an enemy
// shows in the next fight, and a fight being played starts again with it); a scene file that
// is the scene being played loads it again. One log line says what was reloaded. A file with
// errors changes nothing: its errors go to the log and to a line over the picture, until a
// valid change takes it away.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/assets/AssetWatcher.h"
#include "platform/object/Object.h"

namespace dm {

class SceneNode;
class Text;

class LiveReload {
public:
    explicit LiveReload(const std::filesystem::path& root);
    // Between two frames: takes up what changed since the last call.
    void Poll();
    // The line over the picture: the errors of the last change that had some, or empty.
    std::string Shown() const;

private:
    void TakeUp(const std::string& file);
    void Show(const std::string& text);

    AssetWatcher watcher_;
    Handle<Text> line_;
};

}  // namespace dm
