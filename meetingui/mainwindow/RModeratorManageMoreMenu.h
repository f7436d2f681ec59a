#pragma once

#include "rtcrecords/RFacadeRecords.h"
#include "rtcrecords/RResult.h"

#include <QMap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>

#include "mivarexwindow_export.h"

class QFrame;
class QPushButton;
class QVBoxLayout;
class RTipDialog;
class RTipLiveDialog;
class RTipWidget;

namespace Zq::RDaveVOView {

// The moderator's pop-up menu above the control bar's "More" button: call
// waiting, lock, cloud recording, live broadcast and its link, chairman or
// free mode, subtitles, and the audience's right to ask to become guests.
// A click hides the menu and becomes one of its signals; the room's answers
// come back through the state setters. Its confirmations, tips and notices
// are windows of their own, each reported for leaving out of a screen share
// when shown; none runs a nested event loop. GUI thread only.
class MIVAREXWINDOW_EXPORT RModeratorManageMoreMenu : public QWidget
{
    Q_OBJECT
public:
    enum eButtonType {
        eCallWait = 0,
        eLock = 1,
        eRecord = 2,
        eLive = 4,
        eLiveLink = 5,
        eChairModel = 8,
        eFreeModel = 9,
        eSubTitle = 11,
        eAllowVisitorApplyToGuest = 12,
        eCancelVisitorApplyToGuest = 13,
    };
    Q_ENUM(eButtonType)

    // Runs the live-broadcast settings dialog: true when it was accepted,
    // with the record filled.
    using LiveDialogRunner = std::function<bool(
        const std::string &subject, const std::string &owner, rudvane::RLiveInfo &info)>;

    explicit RModeratorManageMoreMenu(QWidget *parent = nullptr);
    ~RModeratorManageMoreMenu() override;

    void setButtonVisible(eButtonType type, bool visible);
    void setAudientToRoomState(bool enabled);
    void setCallWaitState(bool open);
    void setLiveState(bool live, bool notify);
    void setLockState(bool locked, bool notify);
    void setRecordState(bool recording, bool notify);
    void setButtonText(eButtonType type, const QString &text);
    void hideAll();
    void closeCallWaitDialog();
    void closeLiveDialog();
    void closeRecordConfirm();
    void resetPendingConfirm() { m_pendingConfirm = -1; }
    void confirmFreeMode();
    void confirmChairMode();
    void showCloseLayoutWindowTip();
    void showTip(const QString &text);
    void showRecordingNotice();
    void showResultError(rudvane::RResult result);
    // False when the user accepted the dialog (info then holds its values),
    // true when it was cancelled or no dialog is available.
    bool showLiveDialog(const std::string &subject, const std::string &owner,
                        rudvane::RLiveInfo &info);
    void setLiveDialogRunner(LiveDialogRunner runner) { m_liveDialog = std::move(runner); }
    // The runner of every menu that has none of its own (the program sets
    // the live-broadcast dialog's). GUI thread.
    static void setDefaultLiveDialogRunner(LiveDialogRunner runner);

    int visibleButtonCount() const;
    void resizeToButtons(int count);
    QPushButton *button(eButtonType type) const { return m_buttons.value(type); }
    QWidget *line(eButtonType type) const { return m_lines.value(type); }
    bool recordState() const { return m_recordState; }
    bool lockState() const { return m_lockState; }
    bool liveState() const { return m_liveState; }
    bool callWaitState() const { return m_callWaitState; }
    int pendingConfirm() const { return m_pendingConfirm; }
    int countdown() const { return m_countdown; }
    bool countdownRunning() const { return m_countTimer.isActive(); }
    RTipWidget *confirmDialog() const;
    RTipWidget *callWaitDialog() const;
    RTipDialog *tipDialog() const;
    RTipLiveDialog *noticeDialog() const;
    const QTimer &autoCloseTimer() const { return *m_autoClose; }

Q_SIGNALS:
    void signal_btnClicked(Zq::RDaveVOView::RModeratorManageMoreMenu::eButtonType type);
    void signal_btnmoderatorManageRoomLiveClicked(bool liveType, rudvane::RLiveInfo &liveInfo);
    void signal_btnmoderatorManageRoomRecordClicked(bool recordType);
    void signal_btnmoderatorManageRoomLockClicked(bool isLock);
    void signal_btnCallWaitClicked(bool bOpenCallWait, bool bAllow);
    void signal_RoomMode(int roomMode);
    void signal_setAudientToRoomEnable(bool bEnable);
    void signal_SubtitleClicked();
    void signal_appendExcludedWin(WId winid, bool bShow);
    void signal_onRoomModelClicked(int roomMode);
    void signal_onLiveLinkClicked();
    void signal_onLiveClicked(bool bEnable);

public Q_SLOTS:
    void slot_onMenuButton(Zq::RDaveVOView::RModeratorManageMoreMenu::eButtonType type);

private Q_SLOTS:
    void slot_OnTimeout();
    void slot_onHideTipWidget();
    void slot_onCallWidgetTipWidget();
    void slot_onTipLiveDialogClose();
    void slot_OnTimeNumRunning();
    void slot_onConfirmAccepted();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void enterEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void showConfirm(const QString &text);
    void showCountdownNotice(const QString &message);
    void fitToContents();
    void centreOverMainWindow(QWidget *popup) const;
    void reportShown(QWidget *popup);
    void setNoticeButtonText();

    QFrame *m_frame = nullptr;
    QVBoxLayout *m_mainLayout = nullptr;
    QMap<int, QPushButton *> m_buttons;
    QMap<int, QWidget *> m_lines;
    QPointer<RTipWidget> m_confirm;
    QPointer<RTipWidget> m_callWait;
    QPointer<RTipDialog> m_tip;
    QPointer<RTipLiveDialog> m_notice;
    LiveDialogRunner m_liveDialog;
    int m_autoCloseInterval = 20000;
    QTimer *m_autoClose = nullptr;
    QTimer *m_tipTimer = nullptr;
    float m_scale = 1.0f;
    bool m_recordState = false;
    bool m_lockState = false;
    bool m_liveState = false;
    bool m_callWaitState = false;
    int m_countdown = 0;
    QTimer m_countTimer;
    int m_pendingConfirm = -1;
};

} // namespace Zq::RDaveVOView
