#pragma once

#include <functional>

namespace Quenlor {

struct StartupHooks
{
    // Runs on the first turn of the event loop (the start-up benchmark
    // measures up to here).
    std::function<void()> onFirstEventLoopTurn;
};

// The main program's start-up and event loop; returns the exit code.
int quenlorMain(int &argc, char **argv, const StartupHooks &hooks = StartupHooks());

} // namespace Quenlor
