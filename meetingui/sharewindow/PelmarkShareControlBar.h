#pragma once

#include <QWidget>

#include <functional>
#include <map>

#include "mivarexsharewindow_export.h"

class QFrame;
class RGraphicButton;
class RGraphicPromptButton;

namespace Zq::RDaveVOView {

// The floating control bar of the share window: microphone, camera,
// attendees, pause, whiteboard, annotation, chat, sign-in, recording,
// invitation and more, each an icon-over-text tool-bar button. Frameless
// and on top; button looks follow the "CurStyle" property read by the style
// sheet. A press is only reported (signal_buttonClicked); the share window
// decides what it does and pushes the resulting states back in.
class MIVAREXSHAREWINDOW_EXPORT PelmarkShareControlBar : public QWidget
{
    Q_OBJECT
public:
    // The buttons addressed by kind.
    enum eButtonType {
        eMute = 0,
        eDisconnectAudio = 1,
        eAudioMore = 2,
        eStopVideo = 3,
        eVideoMore = 4,
        eAttendees = 5,
        ePauseShare = 6,
        eMark = 7,
        eBecomeParticipant = 8,
        eApplySpeech = 9,
        eChat = 11,
        eWhiteboard = 12,
        eMore = 13,
        eSign = 14,
        eInvite = 15,
        eRecord = 16,
    };
    Q_ENUM(eButtonType)

    explicit PelmarkShareControlBar(QWidget *parent = nullptr);
    ~PelmarkShareControlBar() override;

    // Shows the main buttons (attendees, more, camera, chat and the two
    // device menus) and hides "become a participant", or the other way.
    void setControlsVisible(bool visible);
    void setButtonVisible(eButtonType type, bool visible);
    QWidget *buttonOf(eButtonType type) const;
    // The button of that value, or null for a value with no button (10).
    RGraphicButton *graphicButton(eButtonType type) const;
    bool controlsVisible() const { return m_controlsVisible; }

    // The share window's side: the modes and states it pushes in and reads
    // back (the bar never changes a state on a press by itself).
    using Clock = std::function<qint64()>;
    // The clock a press is timed by; none given keeps the monotonic one.
    void setClock(Clock clock);
    void setFullMode(bool full);
    bool fullMode() const { return m_fullMode; }
    void setButtonEnabled(eButtonType type, bool enabled);
    // 0 no usable microphone, 1 muted, 2 on.
    void updateAudioState(int state);
    void updateAudioStateLevel(int level);
    // 0 no usable camera, 1 off, 2 on.
    void updateVideoState(int state);
    // 0 hand raised, 1 hand down.
    void setApplySpeechState(int state);
    int applySpeechState() const;
    void setAttendState(int state);
    int attendState() const;
    void setAttendeeCount(int count);
    int muteClickAction() const;
    int videoClickAction() const;
    void setPauseState(bool paused);
    void resetPauseState() { setPauseState(false); }
    int pauseState() const;
    void setRecordState(bool recording);
    void setRecordVisible(bool visible);
    void setNotReadMessage(const bool &unread);
    void setSignState(const bool &state);
    void resetMeetingState();
    // Loads the meeting skin's share sheet (its HD variant at ratio 1.5).
    void setChangeMeetSkin();
    // The sheet setChangeMeetSkin reads for a skin at a display ratio.
    static QString sheetPath(const QString &skin, float ratio);
    // The bottom-left corner of the more and invite buttons, global.
    QPoint moreButtonAnchor() const;
    QPoint inviteButtonAnchor() const;

Q_SIGNALS:
    void signal_buttonClicked(Zq::RDaveVOView::PelmarkShareControlBar::eButtonType type);
    void signal_moreEnter();
    void signal_moreLeave();
    void signal_InviteEnter();
    void signal_InviteLeave();
    void signal_shareControlBarMove(int nPosX, int nPosY, bool bMove);

private Q_SLOTS:
    void slot_muteWidgetButtonClicked();
    void slot_stopVideoWidgetButtonClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int curStyle(const char *name) const;
    RGraphicButton *button(const char *name) const;
    void initStates();
    bool m_fullMode = true;
    int m_recordConfigured = 0;
    Clock m_clock;
    QPoint m_dragStart;
    QPoint m_barStart;
    qint64 m_pressTime = -1;
    // The last press became a drag: its release over a button is no press
    // of that button.
    bool m_dragged = false;

    void setStyle(QWidget *widget, int style);
    void setButtonText(const char *name, const QString &text);
    void initControls();

    float m_ratio = 1.0f;
    QFrame *m_frame = nullptr;
    std::map<int, RGraphicButton *> m_byType;
    bool m_controlsVisible = true;
    bool m_micAvailable = true;
    bool m_cameraAvailable = true;
};

} // namespace Zq::RDaveVOView
