/*
 * Guards one C file handle with a lock. The handle is null after a failed open and after close(),
 * and both writing and closing test it first.
 */
#include "rtcbusiness/meeting/selection/RSelectStepLog.h"

#include <filesystem>
#include <iostream>

namespace Zq::RRtc {

RSelectStepLog::RSelectStepLog(std::string path)
    : m_path(std::move(path))
{
    // With ec passed, a folder error does not throw. A bare name such as log.txt has an empty
    // parent path, and fopen still works.
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(m_path).parent_path(), ec);
    RMutexLocker hold(m_lock);
    m_file = std::fopen(m_path.c_str(), "w");
    if (!m_file) {
        std::cout << "cannot open " << m_path << " file!" << std::endl;
        return;
    }
    std::fputs("time\ttermId\tsrcId\tnickname\n", m_file);
    std::fflush(m_file);
}

RSelectStepLog::~RSelectStepLog()
{
    close();
}

void RSelectStepLog::writeStepLine(const std::string &line)
{
    RMutexLocker hold(m_lock);
    if (!m_file)
        return;
    std::fputs(line.c_str(), m_file);
    std::fflush(m_file);
}

void RSelectStepLog::close()
{
    RMutexLocker hold(m_lock);
    if (m_file) {
        std::fclose(m_file);
        // The null makes the destructor's close() harmless after an earlier one.
        m_file = nullptr;
    }
}

bool RSelectStepLog::isOpen() const
{
    RMutexLocker hold(m_lock);
    return m_file != nullptr;
}

} // namespace Zq::RRtc
