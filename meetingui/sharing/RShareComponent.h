#pragma once

#include "meetingui/mainwindow/IComponent.h"
#include "meetingui/sharing/PelmarkShareLimitWgt.h"
#include "meetingui/sharing/PlatformCaps.h"
#include "meetingui/sharing/RApplyShareWidget.h"
#include "platform/guikit/RConfirmBox.h"
#include "platform/guikit/RGraphicButton.h"
#include "platform/guikit/RTipDialog.h"
#include "qtcore/views/RIMeetingShareView.h"

#include <QPointer>

#include <functional>
#include <memory>

#include "mivarexwindow_export.h"

namespace Zq::RDaveVOView {
class RPlayShareMedia;
} // namespace Zq::RDaveVOView

namespace Zq::RDaveVOView {

// The entry of screen sharing in the meeting window: the "Share" button and
// its small "more" button on the tool bar, the share-source chooser, the
// checks a share must pass before it is asked for (room state, who may
// share, a roll call) and the one share request sent to the presenters.
//
// The meeting's answers (joining, reconnecting, co-host, screen projection,
// the local user) come through MeetingFacts until the meeting context is
// built; media files are judged by the media check (by default the media
// player's: opened with the media library and refused when the picture is
// too small) and played in the component's media player window.
class MIVAREXWINDOW_EXPORT RShareComponent : public IComponent, public RIMeetingShareView
{
    Q_OBJECT
public:
    struct MeetingFacts
    {
        std::function<bool()> isJoiningRoom = [] { return false; };
        std::function<bool()> isReconnecting = [] { return false; };
        std::function<bool()> isCoHost = [] { return false; };
        std::function<bool()> isProScreen = [] { return false; };
        std::function<int()> localUserId = [] { return 0; };
    };
    // 0 the file can be shared, 1 it cannot be opened, 2 its picture is too
    // small.
    using MediaCheck = std::function<int(const QString &path)>;

    // `windows` lists the application windows (not owned, outlives the
    // component); null gives a chooser without window tiles.
    explicit RShareComponent(Zq::IWindowSource *windows = nullptr,
                             PlatformCaps caps = PlatformCaps::detect(), QObject *parent = nullptr);
    ~RShareComponent() override;

    void setMeetingFacts(MeetingFacts facts) { m_facts = std::move(facts); }
    // The component made by name has no window list; the program hands it
    // one before the chooser first opens (not owned, outlives the component).
    void setWindowSource(Zq::IWindowSource *windows) { m_windows = windows; }
    void setMediaCheck(MediaCheck check) { m_mediaCheck = std::move(check); }

    QWidget *getHomePageButton(QWidget *parent) override;
    QWidget *getMoreHomePageButton(QWidget *parent) override;
    QWidget *getHomePageWidget() override;
    QWidget *getMoreHomePageWidget() override;
    int getID() const override { return 5; }
    // A tool-bar component: the window puts its two buttons on the control
    // bar (without it the window never asked for them).
    Role role() const override { return Role_ToolBar; }

    // RIMeetingShareView
    void setDisplayedWidgetTop() override;
    void hideShareWidgets() override;
    void hideShareSettingsMenu() override;
    void resetApplyShareWidget() override;
    void updateScreenShareConfigConfirm(const rudvane::RScreenConfig &config) override;
    void upRoomDetailInfo() override;
    void onChairTransfer(int masterId) override;
    void onCoHostChanged() override;
    void refreshShareState() override;
    void hideApplyShareWidget() override;
    bool isShareMediaActive() override;
    void setShareMediaPlaying(bool play) override;
    void closeShareMedia() override;
    void noticeNoOutPutDeviceAudio() override;
    void onNeedAudioData(char *audioData, int sizeInBytes) override;
    QWidget *getPlayShareMedia() override;
    void showShareLimitWidget(bool visible) override;
    void setWaterMarkBoxVisible(bool visible) override;
    void showShareMinApp() override;
    bool startPlayShareMedia() override;
    void showApplyShareWidget() override;
    void setChangeMeetSkin() override;

    RApplyShareWidget *chooser() const { return m_chooser; }
    RGraphicButton *shareButton() const { return m_btnShare; }
    RGraphicButton *moreButton() const { return m_btnShareMore; }
    RTipDialog *tipDialog() const { return m_tip; }
    RConfirmBox *openFailureBox() const { return m_openFailure; }
    RConfirmBox *noOutputDeviceBox() const { return m_noOutputDevice; }
    QString mediaFileName() const { return m_mediaFile; }
    RPlayShareMedia *mediaPlayer() const { return m_player.get(); }
    PelmarkShareLimitWgt *shareLimitWidget() const { return m_limit; }

public Q_SLOTS:
    void slot_showShareDeviceMenu();
    void slot_moveShareDeviceMenu() {}
    void slot_showApplyShareWidget();
    void slot_onApplyShare(int iType, bool bFluency, bool bShareAudio, const QString &strFileName,
                           Zq::RDaveVOView::RHWD hwnd, const QString &screenName);
    void slot_setScreenSharePower(int sharePower);
    void slot_setScreenShareLimitTimes(int iLimitTimes);
    void slot_setShareWaterMark(bool bEnabled);
    void slot_stopScreenShare();
    void slot_NoOutPutDeviceErrorConfirm();
    void slot_VideoErrorConfirm();
    void slot_onStopScreenShareByChair();
    void slot_playOneFrameYuv(uchar *yBuf, uchar *uBuf, uchar *vBuf, int width, int height);
    void slot_stopShareVideo();
    void slot_pauseShareVideo();
    void slot_visbleFrameTrack(bool visble, bool closeW);
    void slot_noVideoData();
    void slot_noAudioData();

private:
    RApplyShareWidget *ensureChooser();
    // The share button's and the view's way to the chooser: refused while the
    // room is being entered or rejoined, with a tip during a roll call, and,
    // when `checkPermission`, with a tip while only the hosts may share.
    void askForChooser(bool checkPermission);
    // The chooser flow after those checks.
    void openChooser();
    void showTip(const QString &text);
    void showOpenFailure();
    void showNoOutputDevice();
    bool isChair();
    bool mayManage();
    PelmarkShareLimitWgt *ensureLimitWidget(QWidget *parent);
    void hideLimitWidget();
    void sendRequest(int mode, const std::string &screenName, RHWD window, bool fluency,
                     bool audio);

    Zq::IWindowSource *m_windows = nullptr;
    const PlatformCaps m_caps;
    QWidget *m_parentWidget = nullptr;
    // Widgets a parent may delete first (the window owns the buttons it
    // places and the pop-ups made on it): guarded, so the component never
    // deletes one twice.
    QPointer<RGraphicButton> m_btnShare;
    QPointer<RGraphicButton> m_btnShareMore;
    float m_ratio = 1.0f;
    QPointer<RApplyShareWidget> m_chooser;
    QPointer<RTipDialog> m_tip;
    QPointer<RConfirmBox> m_noOutputDevice;
    QPointer<RConfirmBox> m_openFailure;
    QString m_mediaFile;
    MeetingFacts m_facts;
    MediaCheck m_mediaCheck;
    std::unique_ptr<RPlayShareMedia> m_player;
    QPointer<PelmarkShareLimitWgt> m_limit;
};

} // namespace Zq::RDaveVOView
