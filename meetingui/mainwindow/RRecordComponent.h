#pragma once

#include "meetingui/mainwindow/IComponent.h"
#include "platform/guikit/RGraphicButton.h"
#include "qtcore/views/RIRecordView.h"

#include <QPointer>
#include <QTimer>

#include <functional>

#include "mivarexwindow_export.h"

class RTipDialog;
class RTipLiveDialog;

namespace Zq::RDaveVOView {

// The control bar's "Cloud Record" button (shown only when
// "/TestControlBtn/BtnRecord" is non-zero), kept in step with the room's
// recording, its three-second error tip and the recording notice with its
// countdown. Created by name ("RRecordComponent"). The countdown and the
// tip's hiding run on timers of their own. GUI thread.
class MIVAREXWINDOW_EXPORT RRecordComponent : public IComponent, public RIRecordView
{
    Q_OBJECT
public:
    explicit RRecordComponent(QObject *parent = nullptr);
    ~RRecordComponent() override;

    QWidget *getHomePageButton(QWidget *parent) override;
    int getID() const override { return 11; }
    Role role() const override { return Role_ToolBar; }

    void setRecordState(bool recording, bool manageable) override;
    void setRecordButtonVisible(bool visible) override;
    void hideRecordMenus() override;
    void resetRecordRequest() override {}
    void onRecordResult(rudvane::RResult result) override;
    void showRecordingNotice() override;

    // Whether the room is reconnecting now (a click is then ignored).
    void setReconnectingQuery(std::function<bool()> query) { m_reconnecting = std::move(query); }

    RGraphicButton *recordButton() const { return m_button; }
    RTipDialog *tipDialog() const { return m_tip; }
    RTipLiveDialog *noticeDialog() const { return m_notice; }
    int countdown() const { return m_countdown; }
    QTimer *countTimer() { return &m_countTimer; }
    QTimer *tipTimer() { return &m_tipTimer; }
    QString noticeButtonText() const { return m_noticeButtonText; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void slot_recordClicked();
    void slot_onTipLiveDialogClose();
    void slot_OnTimeNumRunning();
    void slot_onHideTipWidget();

private:
    void showTip(const QString &text);
    void centre(QWidget *dialog) const;
    void setNoticeButtonText();

    QPointer<RGraphicButton> m_button;
    float m_scale = 1.0f;
    RTipDialog *m_tip = nullptr;
    RTipLiveDialog *m_notice = nullptr;
    int m_countdown = 0;
    QTimer m_countTimer;
    QTimer m_tipTimer;
    int m_buttonSetting = 0;
    QString m_noticeButtonText;
    std::function<bool()> m_reconnecting;
};

} // namespace Zq::RDaveVOView
