#include "meetingui/presenters/RShareAudioRelay.h"

#include <QMetaObject>

#include <algorithm>
#include <cstring>

namespace Zq::RDaveVOPresenter {

RShareAudioRelay::RShareAudioRelay(RIMeetingShareView *view, QObject *parent)
    : QObject(parent)
    , m_view(view)
{}

RShareAudioRelay::~RShareAudioRelay() = default;

void RShareAudioRelay::onNeedAudioData(char *buffer, int size)
{
    if (!buffer || size <= 0)
        return;
    int more = 0;
    {
        Zq::RMutexLocker lock(m_lock);
        // Blocks of another size are of an earlier request pattern.
        while (!m_ready.empty() && int(m_ready.front().size()) != size)
            m_ready.pop_front();
        if (m_ready.empty()) {
            // Whatever the buffer held is not sent again.
            std::memset(buffer, 0, size_t(size));
        } else {
            std::memcpy(buffer, m_ready.front().data(), size_t(size));
            m_ready.pop_front();
        }
        more = std::max(0, kBlocksAhead - int(m_ready.size()) - m_asked);
        m_asked += more;
    }
    for (int i = 0; i < more; ++i)
        QMetaObject::invokeMethod(
            this, [this, size] { fillNext(size); }, Qt::QueuedConnection);
}

void RShareAudioRelay::fillNext(int size)
{
    std::vector<char> block(size_t(size), 0);
    RIMeetingShareView *view = m_view.get();
    if (view)
        view->onNeedAudioData(block.data(), size);
    Zq::RMutexLocker lock(m_lock);
    --m_asked;
    // A view that went sends nothing more: the library gets silence.
    if (view && int(m_ready.size()) < kBlocksAhead)
        m_ready.push_back(std::move(block));
}

} // namespace Zq::RDaveVOPresenter
