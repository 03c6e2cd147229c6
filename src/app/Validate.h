#pragma once
#include <string>
#include <vector>

#include "platform/object/LoadContext.h"

namespace dm {
// Loads every scene, template and asset of the assets folder and returns every error found.
std::vector<LoadError> ValidateAssets();
}  // namespace dm
