#pragma once

#include "meetingui/presenters/RGuardedView.h"
#include "qtcore/views/RIMeetingShareView.h"

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <memory>

#include "mivarex_export.h"

namespace Zq::RDaveVOPresenter {

class RRtcScreenShareCallBack;

// The shared media's sound between the library's audio thread and the share
// view. The library asks on its own thread for the next block and sends the
// buffer once the call returns; the share view lives on the GUI thread and
// may go at any time. So the library's call is given a block the view filled
// earlier (silence while none is ready) and wakes the GUI thread, queued and
// at most once until it has run, to fill the blocks missing: the view is
// called there only, and only while it exists.
// Made and destroyed on the GUI thread; onNeedAudioData from any thread. The
// destruction refuses the library's later calls and waits for one under way,
// which never waits for the GUI thread.
class MIVAREX_EXPORT RShareAudioRelay : public QObject
{
    Q_OBJECT
public:
    // insideCall, for tests: run on the library's thread within every call
    // the relay takes, after the block was handed over.
    explicit RShareAudioRelay(RIMeetingShareView *view, QObject *parent = nullptr,
                              std::function<void()> insideCall = {});
    ~RShareAudioRelay() override;

    // The share adapter's requests come to the relay on the library's thread
    // (a direct connection, withdrawn with the relay).
    void listenTo(RRtcScreenShareCallBack *share);

    // Fills buffer with size bytes of the shared media's sound.
    void onNeedAudioData(char *buffer, int size);

    // The blocks kept filled ahead of the library's requests.
    static constexpr int kBlocksAhead = 4;

private:
    // What the library's calls and the GUI thread share; it lives as long as
    // a connection that may still deliver a call to it.
    struct Shared;

    // GUI thread: the blocks missing, from the share view.
    void fill();

    // GUI thread only.
    const RGuardedView<RIMeetingShareView> m_view;
    const std::shared_ptr<Shared> m_shared;
    QMetaObject::Connection m_listening;
};

} // namespace Zq::RDaveVOPresenter
