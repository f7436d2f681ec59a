#pragma once

#include "meetingui/meetingcore/RBusinessBase.h"
#include "rtcrecords/RMediaStatsRecords.h"

#include <QTimer>

#include <list>

#include "mivarex_export.h"

namespace Zq::RDaveVOPresenter {

// The media statistics page: opened when the meeting or share window asks,
// the facade's statistics on while it is open (with a refresh each
// second), closed and cleared when the meeting is left. GUI thread.
class MIVAREX_EXPORT RStaticsPageBusiness : public RBusinessBase
{
    Q_OBJECT
public:
    static constexpr int kRefreshMs = 1000;

    explicit RStaticsPageBusiness(QObject *parent = nullptr);
    ~RStaticsPageBusiness() override;

    void init(std::shared_ptr<Param> param) override;

    const QTimer &refreshTimer() const { return m_timer; }

public Q_SLOTS:
    // 0 the page was opened, 1 closed; other values change nothing.
    void slot_staticsPageState(int state);
    void slot_showStaticspageWidget();
    void slot_RoomLeaveConfirm(Zq::RDaveVOPresenter::RFacadeResult result);
    void slot_timerout();

    // The statistics adapter's records, handed to the page unchanged.
    void slot_VideoSendStats(rudvane::RStreamType streamType, rudvane::RVideoSendStats stats);
    void slot_VideoRecvStats(std::list<rudvane::RVideoRecvStats> stats);
    void slot_VideoCaptureCapabilityStats(rudvane::RVideoCaptureCapability stats);
    void slot_AudioSendStats(rudvane::RAudioSendStats stats);
    void slot_AudioRecvStats(rudvane::RAudioRecvStats stats);
    void slot_ScreenSendStats(rudvane::RScreenSendStats stats);
    void slot_ScreenRecvStats(rudvane::RScreenRecvStats stats);
    void slot_VideoSendBweStats(rudvane::RVideoSendBweStats stats);
    void slot_VideoRecvBweStats(rudvane::RVideoRecvBweStats stats);

private:
    void connectStatistics();

    QTimer m_timer;
};

} // namespace Zq::RDaveVOPresenter
