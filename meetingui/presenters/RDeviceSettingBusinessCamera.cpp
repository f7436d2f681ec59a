// The device-setting presenter's camera half: the settings' camera list and
// choice from the video device manager, and the local preview.
#include "meetingui/presenters/RDeviceSettingBusiness.h"
#include "qtcore/helpers/RIniSettings.h"

#include "platform/corelib/RLog.h"
#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/views/RIDeviceSettingView.h"
#include "rtcbusiness/facade/RRoomControlMgr.h"
#include "rtcbusiness/facade/RVideoDeviceMgr.h"

#include <QSettings>

namespace Zq::RDaveVOPresenter {

void RDeviceSettingBusiness::setPreviewSinks(PreviewSink add, PreviewSink remove)
{
    m_addPreview = std::move(add);
    m_removePreview = std::move(remove);
}

int RDeviceSettingBusiness::cameraControlPermission(const QString &iniPath)
{
    Wendrill::RIniSettings s(iniPath);
    s.setIniCodec("UTF-8");
    const int stored = s.value(QStringLiteral("/video/cameractrpower"), kDenyCameraControl).toInt();
    // Anything but a known choice denies: nobody drives this camera unless
    // the user said so.
    return stored >= 1 && stored <= kDenyCameraControl ? stored : kDenyCameraControl;
}

void RDeviceSettingBusiness::connectCamera()
{
    RIDeviceSettingView *view = m_param ? m_param->deviceSettingView : nullptr;
    if (!view)
        return;
    const QString ini = m_iniPath.isEmpty()
                            ? Wendrill::getAppConfigPath(QString()) + QStringLiteral("davevo.ini")
                            : m_iniPath;
    int permission = cameraControlPermission(ini);
    view->setCameraCtrlPower(permission);
    keepConnection(view->signal_getPtzCtrAuthority.connect([ini](bool &shown) {
        Wendrill::RIniSettings s(ini);
        s.setIniCodec("UTF-8");
        shown = s.value(QStringLiteral("/video/videoptzctrauthority"), false).toBool();
    }));
    keepConnection(view->signal_cameraPtzAuthority.connect([this, ini, view](int choice) {
        if (choice < 1 || choice > kDenyCameraControl)
            return;
        Wendrill::RIniSettings s(ini);
        s.setIniCodec("UTF-8");
        s.setValue(QStringLiteral("/video/cameractrpower"), choice);
        s.sync();
        if (s.status() != QSettings::NoError) {
            rtraceLog(2, "RDeviceSettingBusiness: the camera-control choice could not be stored");
            return;
        }
        int stored = choice;
        view->setCameraCtrlPower(stored);
        // The room refuses others' camera commands by this choice.
        if (m_param && m_param->roomControlMgr)
            m_param->roomControlMgr->setVideoCtrlPower(static_cast<rudvane::eRVideoPower>(choice));
    }));
    auto cameras = [this] { return m_param->videoDeviceMgr; };
    keepConnection(
        view->signal_getVideoDevList.connect([cameras](std::list<rudvane::RVideoInfo> &list) {
            if (auto *d = cameras())
                d->getDevList(list);
        }));
    keepConnection(view->signal_getCurrentVideoDevice.connect([cameras](std::string &id) {
        if (auto *d = cameras())
            d->getCurrentDevice(id);
    }));
    keepConnection(
        view->signal_changeCurrentCarmers.connect([cameras, view](const std::string &id, bool) {
            auto *d = cameras();
            if (!d || !d->setCurrentDevice(id).bSuccess) {
                rtraceLog(2, "RDeviceSettingBusiness: camera {0} not taken", id);
                return;
            }
            view->setCurrentCamera(id);
        }));
    keepConnection(view->signal_startVideoPreview.connect([this, cameras](const std::string &id) {
        auto *d = cameras();
        if (!d || id.empty())
            return;
        // Another camera for a running preview: the old one stops first.
        if (!m_previewCamera.empty() && m_previewCamera != id) {
            d->stopPreview(m_previewCamera);
            m_previewCamera.clear();
        }
        if (m_previewCamera == id)
            return;
        if (d->startPreview(id, nullptr, VimoroRtc::kZQProfile384x216).bSuccess)
            m_previewCamera = id;
    }));
    keepConnection(view->signal_stopVideoPreview.connect([this, cameras] {
        if (auto *d = cameras(); d && !m_previewCamera.empty())
            d->stopPreview(m_previewCamera);
        m_previewCamera.clear();
    }));
    keepConnection(
        view->signal_addRenderCallback.connect([this](Zq::RAbstractRenderCallback *sink) {
            if (m_addPreview)
                m_addPreview(sink);
        }));
    keepConnection(
        view->signal_removeRenderCallback.connect([this](Zq::RAbstractRenderCallback *sink) {
            if (m_removePreview)
                m_removePreview(sink);
        }));
}

} // namespace Zq::RDaveVOPresenter
