/*
 * Keeps a bounded log of masked commands in memory and lets other threads wait for one to arrive.
 * A caller fills a command field by field and hands it to keep(), which stores a copy under the
 * mutex and then wakes the threads in waitFor(). The on/off switch is one atomic outside that
 * mutex, shared by every recorder.
 */
#include "platform/callserver/client/LoopbackRecorder.h"

#include "platform/corelib/RSecretMask.h"

#include <algorithm>
#include <atomic>

namespace IFOSTREL {

namespace {
std::atomic<bool> g_enabled{false};
} // namespace

void LoopbackCommand::add(const std::string &field, int64_t value)
{
    fields.push_back({field, value, std::string(), false});
}

void LoopbackCommand::addText(const std::string &field, const std::string &text)
{
    fields.push_back({field, 0, text, true});
}

// Matches numbers and texts alike, so it can be true while num() returns -1 for a text field.
bool LoopbackCommand::has(const std::string &field) const
{
    return std::any_of(fields.begin(), fields.end(),
                       [&](const Field &f) { return f.name == field; });
}

int64_t LoopbackCommand::num(const std::string &field) const
{
    for (const auto &f : fields)
        if (f.name == field && !f.isText)
            return f.value;
    return -1;
}

std::string LoopbackCommand::str(const std::string &field) const
{
    for (const auto &f : fields)
        if (f.name == field && f.isText)
            return f.text;
    return std::string();
}

std::vector<int64_t> LoopbackCommand::ints() const
{
    std::vector<int64_t> out;
    for (const auto &f : fields)
        if (!f.isText)
            out.push_back(f.value);
    return out;
}

std::vector<std::string> LoopbackCommand::texts() const
{
    std::vector<std::string> out;
    for (const auto &f : fields)
        if (f.isText)
            out.push_back(f.text);
    return out;
}

void LoopbackRecorder::setEnabled(bool on)
{
    g_enabled = on;
}

bool LoopbackRecorder::enabled()
{
    return g_enabled.load();
}

void LoopbackRecorder::keep(const LoopbackCommand &command)
{
    if (!enabled())
        return;
    LoopbackCommand kept = command;
    // Masking works on the copy and before the lock, so the caller's command keeps its texts and
    // other threads are not held up.
    for (auto &f : kept.fields)
        if (f.isText)
            f.text = Zq::RSecretMask::mask(Zq::RSecretMask::maskValue(f.name, f.text));
    {
        Zq::RMutexLocker lock(mutex_);
        // At 4096 kept commands the oldest 1024 go, leaving 3072, so the vector is shifted once in
        // 1024 commands rather than for each one.
        if (commands_.size() >= kLimit)
            commands_.erase(commands_.begin(), commands_.begin() + kLimit / 4);
        commands_.push_back(std::move(kept));
    }
    cond_.notify_all();
}

std::vector<LoopbackCommand> LoopbackRecorder::commands() const
{
    Zq::RMutexLocker lock(mutex_);
    return commands_;
}

int LoopbackRecorder::countLocked(const std::string &name) const
{
    return static_cast<int>(
        std::count_if(commands_.begin(), commands_.end(),
                      [&](const LoopbackCommand &c) { return c.name == name; }));
}

int LoopbackRecorder::count(const std::string &name) const
{
    Zq::RMutexLocker lock(mutex_);
    return countLocked(name);
}

// Commands kept before the call count too; clear() first to wait for new ones only.
bool LoopbackRecorder::waitFor(const std::string &name, int atLeast,
                               std::chrono::milliseconds timeout)
{
    Zq::RUniqueLock lock(mutex_);
    // The predicate runs with the lock held.
    return lock.wait_for(cond_, timeout, [&]() ZQ_NO_THREAD_SAFETY_ANALYSIS {
        return countLocked(name) >= atLeast;
    });
}

// Wakes no one, since a smaller count cannot satisfy a waiter.
void LoopbackRecorder::clear()
{
    Zq::RMutexLocker lock(mutex_);
    commands_.clear();
}

} // namespace IFOSTREL
