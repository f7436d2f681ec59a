#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>

#include <spdlog/sinks/base_sink.h>

namespace Zq {

// File sink of the trace log. Each file holds at most `sizeLimit` bytes (a
// single line longer than that still gets a file of its own); when the next
// line would not fit, a new file is started and the oldest files of this sink
// are removed so that at most `count` remain. Names are
// "rtrace_YYYYMMDD_HHMMSS_mmm.log" in UTC, strictly increasing within the
// process, so sorting a folder's names sorts its files by age. The file is
// opened on the first line (or by openNow), with mode 0600.
class RRollingFileSink final : public spdlog::sinks::base_sink<std::mutex>
{
public:
    RRollingFileSink(std::string folder, std::uint64_t sizeLimit, std::uint32_t count);
    ~RRollingFileSink() override;

    // Changes folder and limits; a changed folder closes the current file.
    void configure(const std::string &folder, std::uint64_t sizeLimit, std::uint32_t count);
    // Opens the file now when none is open; returns its path or "" on failure.
    std::string openNow();
    // Closes the file; later lines are dropped.
    void close();
    std::string currentPath();
    std::string folder();

protected:
    void sink_it_(const spdlog::details::log_msg &msg) override;
    void flush_() override;

private:
    bool openNewFile();
    void closeFile();
    void removeSurplusFiles();
    static std::string nextFileName();

    std::string m_folder;
    std::uint64_t m_sizeLimit;
    std::uint32_t m_count;
    std::FILE *m_file = nullptr;
    std::uint64_t m_written = 0;
    std::string m_path;
    std::deque<std::string> m_files; // this sink's files, oldest first
    bool m_closed = false;
};

} // namespace Zq
