#pragma once

#include "meetingui/mainwindow/IComponent.h"
#include "qtcore/views/RIVideoView.h"

#include "mivarexwindow_export.h"

class RGraphicButton;

namespace Zq::RDaveVOView {

// The camera control of the meeting tool bar: the camera button
// ("btnVideo", its state in "CurStyle") and the arrow beside it
// ("btnVideoMore"). A click asks the video presenter through
// signal_changeVideoState; the buttons change only when the presenter calls
// setCameraState. This build has no camera menu or camera control panel.
class MIVAREXWINDOW_EXPORT RVideoComponent : public IComponent, public RIVideoView
{
    Q_OBJECT
public:
    explicit RVideoComponent(QObject *parent = nullptr);
    ~RVideoComponent() override;

    QWidget *getHomePageButton(QWidget *parent) override;
    QWidget *getMoreHomePageButton(QWidget *parent) override;
    int getID() const override { return 4; }
    Role role() const override { return Role_ToolBar; }

    void setCameraState(zqview::eCameraState state) override;
    void showVideoTip(const std::string &anchorName) override;
    void hideVideoTip() override;
    void updateVideoTipStyle() override;
    void hideVideoMenus() override;

    RGraphicButton *cameraButton() const { return m_video; }

public Q_SLOTS:
    void slot_videoClicked();

private:
    RGraphicButton *m_video = nullptr;
    RGraphicButton *m_more = nullptr;
    float m_ratio = 1.0f;
};

} // namespace Zq::RDaveVOView
