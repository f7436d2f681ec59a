#pragma once

#include "fostrel_export.h"
#include "platform/corelib/RMutex.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <string>
#include <vector>

namespace IFOSTREL {

// One command as the loopback client decoded it: its name, conference and
// terminal ids, and its arguments by name in argument order.
struct FOSTREL_EXPORT LoopbackCommand
{
    struct Field
    {
        std::string name;
        int64_t value = 0;
        std::string text;
        bool isText = false;
    };

    std::string name;
    uint64_t confid = 0;
    int32_t termid = 0;
    std::vector<Field> fields{};

    void add(const std::string &field, int64_t value);
    void addText(const std::string &field, const std::string &text);

    bool has(const std::string &field) const;
    // The named integer; -1 when the command has no such field.
    int64_t num(const std::string &field) const;
    // The named text; empty when absent.
    std::string str(const std::string &field) const;
    // The integers, and the texts, in argument order: for tables that compare
    // whole commands.
    std::vector<int64_t> ints() const;
    std::vector<std::string> texts() const;
};

// What the loopback clients were told. Off until a test switches it on,
// since every program linking the stand-in runs it; secret texts are masked
// in what it keeps. It keeps the newest commands only: heartbeats alone add
// one every few seconds, so a long meeting would otherwise grow it without
// end. When full, the oldest quarter is dropped at once.
class FOSTREL_EXPORT LoopbackRecorder
{
public:
    static constexpr size_t kLimit = 4096;

    // Process-wide: every client records, or none does.
    static void setEnabled(bool on);
    static bool enabled();

    void keep(const LoopbackCommand &command);
    std::vector<LoopbackCommand> commands() const;
    int count(const std::string &name) const;
    bool waitFor(const std::string &name, int atLeast, std::chrono::milliseconds timeout);
    void clear();

private:
    int countLocked(const std::string &name) const ZQ_REQUIRES(mutex_);

    mutable Zq::RMutex mutex_;
    std::condition_variable cond_;
    std::vector<LoopbackCommand> commands_ ZQ_GUARDED_BY(mutex_);
};

} // namespace IFOSTREL
