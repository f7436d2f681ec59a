#pragma once

#include "meetingui/presenters/RGuardedView.h"
#include "platform/corelib/RMutex.h"
#include "qtcore/views/RIMeetingShareView.h"

#include <QObject>

#include <deque>
#include <vector>

#include "mivarex_export.h"

namespace Zq::RDaveVOPresenter {

// The shared media's sound between the library's audio thread and the share
// view. The library asks on its own thread for the next block and sends the
// buffer once the call returns; the share view lives on the GUI thread and
// may go at any time. So the library's call is given a block the view filled
// earlier (silence while none is ready) and asks the GUI thread, queued, for
// the next ones: the view is called there only, and only while it exists.
// Made and destroyed on the GUI thread; onNeedAudioData from any thread.
class MIVAREX_EXPORT RShareAudioRelay : public QObject
{
    Q_OBJECT
public:
    explicit RShareAudioRelay(RIMeetingShareView *view, QObject *parent = nullptr);
    ~RShareAudioRelay() override;

    // Fills buffer with size bytes of the shared media's sound.
    void onNeedAudioData(char *buffer, int size) ZQ_EXCLUDES(m_lock);

    // The blocks kept filled ahead of the library's requests.
    static constexpr int kBlocksAhead = 4;

private:
    // GUI thread: one block from the share view.
    void fillNext(int size) ZQ_EXCLUDES(m_lock);

    // GUI thread only.
    const RGuardedView<RIMeetingShareView> m_view;
    Zq::RMutex m_lock;
    std::deque<std::vector<char>> m_ready ZQ_GUARDED_BY(m_lock);
    // Fills asked of the GUI thread and not yet done.
    int m_asked ZQ_GUARDED_BY(m_lock) = 0;
};

} // namespace Zq::RDaveVOPresenter
