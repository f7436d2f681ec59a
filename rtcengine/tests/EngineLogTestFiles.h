#pragma once

// What the engine log's tests share: a log file read whole, and a wait.
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace VimoroRtc::EngineLogTests {

inline std::string readAll(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The engine has no event loop: a wait polls what it waits for, with the
// tests' usual 30 s safety limit on a loaded machine.
template <typename Pred> bool waitFor(Pred pred)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > limit)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace VimoroRtc::EngineLogTests
