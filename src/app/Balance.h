#pragma once
// deckmarch --balance: plays many headless fights against each enemy definition under
// assets/data/enemies with the automatic player, spread over worker processes (one a core:
// the engine's state is process-wide), and prints what an author tunes cards and enemies by.
#include <vector>

#include "app/BalanceReport.h"
#include "app/CommandLine.h"

namespace dm {

// Returns the process exit code: 0, or 2 after saying what is wrong.
int RunBalance(const Options& options);

// Reads the fight outcomes the workers write, one JSON line each, from all their pipes at once
// until every one is closed (it closes them), and adds them to `result`. A worker whose pipe is
// full waits until it is read, so one pipe read to its end before the next would keep the
// others standing. False when a line is not an outcome.
bool GatherOutcomes(const std::vector<int>& pipes, EnemyBalance& result);

}  // namespace dm
