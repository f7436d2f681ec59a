#pragma once

#include "foundation/camera/ZQAbstractVideoCapture.h"
#include "lomadex_export.h"

#include <QCameraViewfinderSettings>
#include <QList>
#include <QObject>
#include <QSize>

#include <string>

namespace ZQ {

// What this build holds of the Qt camera capture: its frame conversions and its choice of a
// camera mode among the viewfinder settings a camera offers (groups by aspect ratio and by
// whether a mode exceeds the requested one, one entry per resolution and pixel format, 16:9
// first, then the middle band). The QCamera capture itself is not built here: on this platform
// cameras are captured through the video-capture stand-in (ZQVideoCaptureWebrtc).
class LOMADEX_EXPORT ZQVideoCaptureQt : public QObject
{
    Q_OBJECT
public:
    ZQVideoCaptureQt();
    ~ZQVideoCaptureQt() override;

    static void argbToYUV(int width, int height, char *const *src, unsigned char *y,
                          unsigned char *u, unsigned char *v);

    // The requested mode: upper and lower bounds of size and frame rate.
    void setRequestedModes(const ZQAbstractVideoCapture::VideoCaptureCapability &maxCapability,
                           const ZQAbstractVideoCapture::VideoCaptureCapability &minCapability);
    void setJpegLimit(bool limit, int maxFps);

    // Sorts `modes` (a camera's supported viewfinder settings, in its order) into the groups;
    // only while the device changed mark is set.
    void GetMatchedCapbility(const QList<QCameraViewfinderSettings> &modes);
    void setDeviceChanged(bool changed) { m_bDeviceChanged = changed; }
    void sortCapablitys();
    // The 16:9 group's first acceptable mode, else the 4:3 group's; null settings when none.
    QCameraViewfinderSettings chooseCapability();
    // Strikes the current choice from every group (after a camera error).
    void removeCurrentFromGroups();
    QCameraViewfinderSettings currentViewfinder() const { return m_curViewfinder; }

    const QList<QCameraViewfinderSettings> &group16_9() const { return m_list16_9; }
    const QList<QCameraViewfinderSettings> &group16_9High() const { return m_list16_9High; }
    const QList<QCameraViewfinderSettings> &group4_3() const { return m_list4_3; }
    const QList<QCameraViewfinderSettings> &group4_3High() const { return m_list4_3High; }
    const QList<QCameraViewfinderSettings> &groupOther() const { return m_listOther; }
    const QList<QCameraViewfinderSettings> &groupOtherHigh() const { return m_listOtherHigh; }

protected:
    static void yuv_flip(const unsigned char *srcY, const unsigned char *srcU,
                         const unsigned char *srcV, unsigned char **dst, int width, int height);
    void updateCapability(const QCameraViewfinderSettings &mode,
                          QList<QCameraViewfinderSettings> &group, bool bFpsAbove);
    static void sortCapablitys_V2(QList<QCameraViewfinderSettings> &group);
    static void sortCapablitys(QList<QCameraViewfinderSettings> &group);
    void printCapablitys(const QList<QCameraViewfinderSettings> &group, const std::string &label);
    QCameraViewfinderSettings findCapability(int maxFps, int minFps, QSize maxResolution,
                                             QSize minResolution,
                                             QList<QCameraViewfinderSettings> &group, bool bRemove);
    bool tryOtherCapability_V3(QList<QCameraViewfinderSettings> &group);
    void removeInvalidCapality(QList<QCameraViewfinderSettings> &group);

    ZQAbstractVideoCapture::VideoCaptureCapability m_maxCapability;
    ZQAbstractVideoCapture::VideoCaptureCapability m_minCapability;
    bool m_bLimitJpeg = false;
    int m_jpegMaxFps = 0;
    bool m_bDeviceChanged = true;
    QCameraViewfinderSettings m_curViewfinder;
    QList<QCameraViewfinderSettings> m_list16_9, m_list16_9High, m_list4_3, m_list4_3High,
        m_listOther, m_listOtherHigh;
};

} // namespace ZQ
