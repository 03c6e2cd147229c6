#pragma once
// An authored data object loaded from a file under the assets folder. The asset store owns
// every asset for the life of the program; the game never changes authored values.
#include <string>

#include "platform/object/Object.h"

namespace dm {
class LoadContext;
}

namespace dm {

class DataAsset : public Object {
public:
    // Path relative to the assets folder ("data/cards/Strike.json"); inline assets get their
    // parent file's path followed by their place in it.
    const std::string& AssetPath() const { return path_; }
    void SetAssetPath(std::string path) { path_ = std::move(path); }

    // Called once the authored fields are in, to finish what they describe (a texture reads
    // its picture); errors go to the context.
    virtual void OnLoaded(LoadContext&) {}

private:
    std::string path_;
};

}  // namespace dm
