#include "meetingui/presenters/RShareAudioRelay.h"

#include "meetingui/meetingcore/RRtcScreenShareCallBack.h"
#include "platform/corelib/RMutex.h"

#include <condition_variable>
#include <cstring>
#include <deque>
#include <utility>
#include <vector>

namespace Zq::RDaveVOPresenter {

struct RShareAudioRelay::Shared
{
    explicit Shared(std::function<void()> inside)
        : insideCall(std::move(inside))
    {}

    // The library's side of a request: any thread.
    void serve(char *buffer, int size) ZQ_EXCLUDES(lock);

    const std::function<void()> insideCall;
    Zq::RMutex lock;
    std::condition_variable idle;
    // The relay to wake; null once its destruction began, which refuses
    // every later call.
    RShareAudioRelay *relay ZQ_GUARDED_BY(lock) = nullptr;
    // The library's calls inside serve that took the relay.
    int inFlight ZQ_GUARDED_BY(lock) = 0;
    // The size of the library's blocks; blocks of another size are of an
    // earlier request pattern.
    int blockSize ZQ_GUARDED_BY(lock) = 0;
    std::deque<std::vector<char>> ready ZQ_GUARDED_BY(lock);
    // Blocks sent, for the GUI thread to fill again: the library's thread
    // hands them back here rather than freeing them (the list itself may
    // grow on that thread).
    std::vector<std::vector<char>> spare ZQ_GUARDED_BY(lock);
    // A fill the GUI thread was woken for and has not begun.
    bool fillAsked ZQ_GUARDED_BY(lock) = false;
    // The view went: the library gets silence, and the GUI thread is not
    // woken again.
    bool silent ZQ_GUARDED_BY(lock) = false;
};

void RShareAudioRelay::Shared::serve(char *buffer, int size)
{
    if (!buffer || size <= 0)
        return;
    RShareAudioRelay *wake = nullptr;
    {
        Zq::RMutexLocker held(lock);
        if (!relay) {
            // Whatever the buffer held is not sent again.
            std::memset(buffer, 0, size_t(size));
            return;
        }
        ++inFlight;
        if (size != blockSize) {
            for (std::vector<char> &block : ready)
                spare.push_back(std::move(block));
            ready.clear();
            blockSize = size;
        }
        if (ready.empty()) {
            std::memset(buffer, 0, size_t(size));
        } else {
            std::memcpy(buffer, ready.front().data(), size_t(size));
            spare.push_back(std::move(ready.front()));
            ready.pop_front();
        }
        if (!silent && !fillAsked && int(ready.size()) < kBlocksAhead) {
            fillAsked = true;
            wake = relay;
        }
    }
    if (insideCall)
        insideCall();
    // The relay is not destroyed while this call counts in inFlight.
    if (wake)
        QMetaObject::invokeMethod(
            wake, [wake] { wake->fill(); }, Qt::QueuedConnection);
    Zq::RMutexLocker held(lock);
    if (--inFlight == 0)
        idle.notify_all();
}

RShareAudioRelay::RShareAudioRelay(RIMeetingShareView *view, QObject *parent,
                                   std::function<void()> insideCall)
    : QObject(parent)
    , m_view(view)
    , m_shared(std::make_shared<Shared>(std::move(insideCall)))
{
    Zq::RMutexLocker held(m_shared->lock);
    m_shared->relay = this;
}

RShareAudioRelay::~RShareAudioRelay()
{
    // No call starts from now on; one under way is waited for. A call the
    // connection delivers late finds the shared part, which it keeps, closed.
    QObject::disconnect(m_listening);
    Shared &shared = *m_shared;
    Zq::RUniqueLock held(shared.lock);
    shared.relay = nullptr;
    held.wait(shared.idle,
              [&shared]() ZQ_NO_THREAD_SAFETY_ANALYSIS { return shared.inFlight == 0; });
}

void RShareAudioRelay::listenTo(RRtcScreenShareCallBack *share)
{
    QObject::disconnect(m_listening);
    if (!share)
        return;
    const std::shared_ptr<Shared> shared = m_shared;
    m_listening = connect(
        share, &RRtcScreenShareCallBack::signal_onNeedAudioData, share,
        [shared](char *buffer, int size) { shared->serve(buffer, size); }, Qt::DirectConnection);
}

void RShareAudioRelay::onNeedAudioData(char *buffer, int size)
{
    m_shared->serve(buffer, size);
}

void RShareAudioRelay::fill()
{
    Shared &shared = *m_shared;
    std::vector<std::vector<char>> blocks;
    int size = 0;
    {
        Zq::RMutexLocker held(shared.lock);
        shared.fillAsked = false;
        size = shared.blockSize;
        for (int missing = kBlocksAhead - int(shared.ready.size()); missing > 0; --missing) {
            if (shared.spare.empty()) {
                blocks.emplace_back();
            } else {
                blocks.push_back(std::move(shared.spare.back()));
                shared.spare.pop_back();
            }
        }
    }
    RIMeetingShareView *view = m_view.get();
    if (view)
        for (std::vector<char> &block : blocks) {
            block.assign(size_t(size), 0);
            view->onNeedAudioData(block.data(), size);
        }
    Zq::RMutexLocker held(shared.lock);
    // A view that went sends nothing more.
    shared.silent = !view;
    if (!view || size != shared.blockSize)
        return;
    for (std::vector<char> &block : blocks)
        if (int(shared.ready.size()) < kBlocksAhead)
            shared.ready.push_back(std::move(block));
}

} // namespace Zq::RDaveVOPresenter
