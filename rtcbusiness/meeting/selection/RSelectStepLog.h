#pragma once

#include "corvend_export.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcbusiness/meeting/videomode/RModeStepLog.h"

#include <cstdio>
#include <string>

namespace Zq::RRtc {

// The selection thread's step log: the file the polling lines of the
// selection and the engine-layout lines of the mode managers go to. The
// selection thread opens it when it is made and closes it when it goes;
// the mode managers write through it from their own threads. Each line is
// written whole and flushed under the log's lock, so lines of two threads
// never interleave. The object is shared: a writer that still holds it
// after the close writes nothing, and nobody writes into a freed file.
class CORVEND_EXPORT RSelectStepLog : public RModeStepLogSink
{
public:
    // Opens the file for writing (an earlier one is truncated, its folder
    // made) and writes the header line. A file that cannot be opened is
    // reported on standard output; every line is then dropped.
    explicit RSelectStepLog(std::string path);
    ~RSelectStepLog() override;
    RSelectStepLog(const RSelectStepLog &) = delete;
    RSelectStepLog &operator=(const RSelectStepLog &) = delete;

    void writeStepLine(const std::string &line) override ZQ_EXCLUDES(m_lock);
    // Lines written after this are dropped.
    void close() ZQ_EXCLUDES(m_lock);
    bool isOpen() const ZQ_EXCLUDES(m_lock);
    const std::string &path() const { return m_path; }

private:
    const std::string m_path;
    mutable RMutex m_lock;
    std::FILE *m_file ZQ_GUARDED_BY(m_lock) = nullptr;
};

} // namespace Zq::RRtc
