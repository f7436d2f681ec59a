#pragma once

#include "meetingui/mainwindow/IComponent.h"
#include "qtcore/views/RIAudioSwitchView.h"

#include <QPoint>

#include "mivarexwindow_export.h"

class QTimer;
class RGraphicButton;

namespace Zq::RDaveVOView {

class RAudioSwitchWidget;
class RTriangleTipWidget;

// "Connect Audio" on the tool bar for a participant whose computer audio is
// not connected: the button opens a prompt, and a pointing tip above the
// button invites the user after the audio was disconnected.
class MIVAREXWINDOW_EXPORT RAudioSwitchComponent : public IComponent, public RIAudioSwitchView
{
    Q_OBJECT
public:
    explicit RAudioSwitchComponent(QObject *parent = nullptr);
    ~RAudioSwitchComponent() override;

    QWidget *getHomePageButton(QWidget *parent) override;
    QWidget *getHomePageWidget() override;
    int getID() const override { return 1; }
    Role role() const override { return Role_ToolBar; }

    void showConnectAudioTip() override;
    void hideConnectAudioTip() override;
    bool isConnectAudioTipVisible() override;
    void showConnectAudioTipLater(int msec) override;
    void clickAudioSwitch() override;
    void hideAudioSwitchTips() override;

    RGraphicButton *switchButton() const { return m_button; }
    RAudioSwitchWidget *prompt() const { return m_prompt; }
    RTriangleTipWidget *tip() const { return m_tip; }
    // Where the tip goes for a button at `buttonInMain` (its top-left
    // corner in the main widget's coordinates).
    static QPoint tipPosition(const QPoint &buttonInMain, int tipHeight, float ratio);

private:
    void onClicked();
    void onButtonHidden();
    QWidget *mainWidget() const;

    float m_ratio = 1.0f;
    RGraphicButton *m_button = nullptr;
    RAudioSwitchWidget *m_prompt = nullptr;
    RTriangleTipWidget *m_tip = nullptr;
    QPoint m_lastButtonPos;
    QTimer *m_later = nullptr;
};

} // namespace Zq::RDaveVOView
