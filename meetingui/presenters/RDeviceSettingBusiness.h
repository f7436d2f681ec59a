#pragma once

#include "meetingui/meetingcore/RBusinessBase.h"

#include <QString>

#include <functional>
#include <string>

namespace Zq {
class RAbstractRenderCallback;
}

#include "mivarex_export.h"

namespace Zq::RDaveVOPresenter {

// The device settings and detection pages' values that only the facade
// knows: volumes, noise suppression, test levels, the polling duration.
// Each request of the view is one call of a facade manager. GUI thread.
class MIVAREX_EXPORT RDeviceSettingBusiness : public RBusinessBase
{
    Q_OBJECT
public:
    explicit RDeviceSettingBusiness(QObject *parent = nullptr);
    ~RDeviceSettingBusiness() override;

    void init(std::shared_ptr<Param> param) override;

    // The view's choice (0 off, 1 standard, 2 intelligent) and the facade's
    // noise-suppression mode.
    static int nsModeOfChoice(int choice);
    static int choiceOfNsMode(int mode);

    // The camera half: the settings' camera list and choice, and the local
    // preview, which starts with the first window that shows it and stops
    // with the last. The windows' frame sinks are handed to whoever draws
    // the local camera (the render presenter).
    using PreviewSink = std::function<void(Zq::RAbstractRenderCallback *)>;
    static constexpr int kDenyCameraControl = 3;
    // The stored camera-control permission (1 allow, 2 ask, 3 deny); a
    // missing or unknown value denies.
    static int cameraControlPermission(const QString &iniPath);
    // Tests: the settings file (davevo.ini of the program folder otherwise).
    void setSettingsPath(const QString &iniPath) { m_iniPath = iniPath; }
    void setPreviewSinks(PreviewSink add, PreviewSink remove);
    void connectCamera();
    bool previewRunning() const { return !m_previewCamera.empty(); }

private:
    PreviewSink m_addPreview;
    PreviewSink m_removePreview;
    std::string m_previewCamera;
    QString m_iniPath;
};

} // namespace Zq::RDaveVOPresenter
