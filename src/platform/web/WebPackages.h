#pragma once
// The page's data packages (index.html's deckmarch.packages, built by scripts/pack-web.py) as the
// engine's AssetDelivery: a scene waits for the packages up to the one that lists it, and a file
// is on its way while its package has not been unpacked.
namespace dm {

class WebPackages {
public:
    static void Connect();
};

}  // namespace dm
