#pragma once

#include "meetingui/meetingcore/RBusinessBase.h"

#include <QString>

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

    // Who may steer the camera (the video presenter keeps the choice).
    static constexpr int kDenyCameraControl = 3;
    // The stored camera-control permission (1 allow, 2 ask, 3 deny); a
    // missing or unknown value denies.
    static int cameraControlPermission(const QString &iniPath);
};

} // namespace Zq::RDaveVOPresenter
