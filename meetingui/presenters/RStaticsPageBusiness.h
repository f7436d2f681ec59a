#pragma once

#include "meetingui/engine/RBusinessBase.h"

#include <QTimer>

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

private:
    QTimer m_timer;
};

} // namespace Zq::RDaveVOPresenter
