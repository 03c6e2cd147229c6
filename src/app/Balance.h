#pragma once
// deckmarch --balance: plays many headless fights against each enemy definition under
// assets/data/enemies with the automatic player, spread over worker processes (one a core:
// the engine's state is process-wide), and prints what an author tunes cards and enemies by.
#include "app/CommandLine.h"

namespace dm {

// Returns the process exit code: 0, or 2 after saying what is wrong.
int RunBalance(const Options& options);

}  // namespace dm
