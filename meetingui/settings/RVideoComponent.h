#pragma once

#include "meetingui/mainwindow/IComponent.h"
#include "qtcore/views/RIVideoView.h"

#include "mivarexwindow_export.h"

class RGraphicButton;

namespace Zq::RDaveVOView {

class RVideoDeviceMenu;

// The camera control of the meeting tool bar: the camera button
// ("btnVideo", its state in "CurStyle") and the arrow beside it
// ("btnVideoMore"), which opens the camera menu. A click asks the video
// presenter through signal_changeVideoState; the buttons change only when
// the presenter calls setCameraState. A state reported before the tool bar
// asked for the buttons is kept and shown when they are made, so the first
// click never asks for the state the camera is already in.
class MIVAREXWINDOW_EXPORT RVideoComponent : public IComponent, public RIVideoView
{
    Q_OBJECT
public:
    explicit RVideoComponent(QObject *parent = nullptr);
    ~RVideoComponent() override;

    QWidget *getHomePageButton(QWidget *parent) override;
    QWidget *getMoreHomePageButton(QWidget *parent) override;
    QWidget *getMoreHomePageWidget() override;
    int getID() const override { return 4; }
    Role role() const override { return Role_ToolBar; }

    void setCameraState(zqview::eCameraState state) override;
    // The camera menu at the widget of that name (the sharing bar's).
    void showVideoTip(const std::string &anchorName) override;
    void hideVideoTip() override;
    void updateVideoTipStyle() override;
    void hideVideoMenus() override;
    // A camera came or went: the list is read again, an open menu closes.
    void onVideoDeviceListChanged();

    // The state the presenter reported last, -1 before the first.
    int cameraState() const { return m_state; }
    RGraphicButton *cameraButton() const { return m_video; }
    RGraphicButton *moreButton() const { return m_more; }
    RVideoDeviceMenu *deviceMenu() const { return m_menu; }

public Q_SLOTS:
    void slot_videoClicked();
    void slot_showVideoDeviceMenu();
    void slot_currentCarmersChanged(QString data);

private:
    void applyState();
    RVideoDeviceMenu *ensureMenu();
    void refreshDevices();

    RGraphicButton *m_video = nullptr;
    RGraphicButton *m_more = nullptr;
    float m_ratio = 1.0f;
    RVideoDeviceMenu *m_menu = nullptr;
    QWidget *m_toolBar = nullptr;
    // The last state the presenter reported, -1 before the first.
    int m_state = -1;
};

} // namespace Zq::RDaveVOView
