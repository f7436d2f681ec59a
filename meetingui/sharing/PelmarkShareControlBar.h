#pragma once

#include <QWidget>

#include <map>

#include "mivarex_export.h"

class QAbstractButton;
class QFrame;

namespace Zq::RDaveVOView {

// The floating control bar of the share window: microphone, camera,
// attendees, pause, whiteboard, annotation, chat, sign-in, recording,
// invitation and more. Frameless and on top; button looks follow the
// "CurStyle" property read by the style sheet.
class MIVAREX_EXPORT PelmarkShareControlBar : public QWidget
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
        eMark = 7,
        eApplySpeech = 9,
        eChat = 11,
        eWhiteboard = 12,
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
    bool controlsVisible() const { return m_controlsVisible; }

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

private:
    QAbstractButton *addButton(const char *objectName, const QString &text);
    void setStyle(QWidget *widget, int style);
    void initControls();

    QFrame *m_frame = nullptr;
    std::map<int, QAbstractButton *> m_byType;
    bool m_controlsVisible = true;
    bool m_micAvailable = true;
    bool m_cameraAvailable = true;
};

} // namespace Zq::RDaveVOView
