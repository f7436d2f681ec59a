#include "foundation/camera/ZQVideoCaptureQt.h"

#include "foundation/camera/ZQFrameConversions.h"
#include "platform/corelib/RLog.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace ZQ {

namespace {

int fpsOf(const QCameraViewfinderSettings &s)
{
    return int(s.maximumFrameRate());
}

bool isJpeg(const QCameraViewfinderSettings &s)
{
    return s.pixelFormat() == QVideoFrame::Format_Jpeg;
}

bool largerInBoth(const QCameraViewfinderSettings &a, const QCameraViewfinderSettings &b)
{
    return a.resolution().width() > b.resolution().width() &&
           a.resolution().height() > b.resolution().height();
}

} // namespace

ZQVideoCaptureQt::ZQVideoCaptureQt()
{
    m_maxCapability.width = 1280;
    m_maxCapability.height = 720;
    m_maxCapability.maxFPS = 30;
    m_minCapability.width = 320;
    m_minCapability.height = 180;
    m_minCapability.maxFPS = 15;
}

ZQVideoCaptureQt::~ZQVideoCaptureQt() = default;

void ZQVideoCaptureQt::argbToYUV(int width, int height, char *const *src, unsigned char *y,
                                 unsigned char *u, unsigned char *v)
{
    ZQFrameConversions::argbToYUV(width, height, src, y, u, v);
}

void ZQVideoCaptureQt::yuv_flip(const unsigned char *srcY, const unsigned char *srcU,
                                const unsigned char *srcV, unsigned char **dst, int width,
                                int height)
{
    ZQFrameConversions::yuv_flip(srcY, srcU, srcV, dst, width, height);
}

void ZQVideoCaptureQt::setRequestedModes(
    const ZQAbstractVideoCapture::VideoCaptureCapability &maxCapability,
    const ZQAbstractVideoCapture::VideoCaptureCapability &minCapability)
{
    m_maxCapability = maxCapability;
    m_minCapability = minCapability;
}

void ZQVideoCaptureQt::setJpegLimit(bool limit, int maxFps)
{
    m_bLimitJpeg = limit;
    m_jpegMaxFps = maxFps;
}

void ZQVideoCaptureQt::GetMatchedCapbility(const QList<QCameraViewfinderSettings> &modes)
{
    rtraceLog(2, "ZQVideoCaptureQt::GetMatchedCapbility::supportedViewfinderSettings::start");
    for (const QCameraViewfinderSettings &mode : modes) {
        const int w = mode.resolution().width(), h = mode.resolution().height();
        rtraceLog(2, "ZQVideoCaptureQt::GetMatchedCapbility::threadId:{0},{1},{2},{3},{4}", 0, w, h,
                  mode.maximumFrameRate(), int(mode.pixelFormat()));
        if (!m_bDeviceChanged || h <= 0)
            continue;
        const float ratio = float(w) / float(h);
        const float d = std::fabs(ratio - 1.7777778f);
        const bool fpsAbove = fpsOf(mode) > m_maxCapability.maxFPS;
        const bool sizeAbove = w > m_maxCapability.width || h > m_maxCapability.height;
        const bool above = fpsAbove || sizeAbove;
        if (d > 0.4f || w < h)
            updateCapability(mode, above ? m_listOtherHigh : m_listOther, fpsAbove);
        else if (d <= 0.1f)
            updateCapability(mode, above ? m_list16_9High : m_list16_9, fpsAbove);
        else
            updateCapability(mode, above ? m_list4_3High : m_list4_3, fpsAbove);
    }
    rtraceLog(2, "ZQVideoCaptureQt::GetMatchedCapbility::supportedViewfinderSettings::end");
}

void ZQVideoCaptureQt::updateCapability(const QCameraViewfinderSettings &mode,
                                        QList<QCameraViewfinderSettings> &group, bool bFpsAbove)
{
    auto it = std::find_if(group.begin(), group.end(), [&mode](const QCameraViewfinderSettings &e) {
        return e.resolution() == mode.resolution() && e.pixelFormat() == mode.pixelFormat();
    });
    const bool limitedJpeg = m_bLimitJpeg && isJpeg(mode) && fpsOf(mode) > m_jpegMaxFps;
    if (it == group.end()) {
        if (!limitedJpeg)
            group.append(mode);
        return;
    }
    const int fresh = fpsOf(mode), old = fpsOf(*it);
    if (bFpsAbove) {
        if (old > fresh) {
            it->setMaximumFrameRate(mode.maximumFrameRate());
            it->setMinimumFrameRate(mode.minimumFrameRate());
        }
    } else if (!limitedJpeg && old < fresh) {
        it->setMaximumFrameRate(mode.maximumFrameRate());
        it->setMinimumFrameRate(mode.minimumFrameRate());
    }
}

void ZQVideoCaptureQt::sortCapablitys()
{
    for (QList<QCameraViewfinderSettings> *group :
         {&m_listOther, &m_list16_9, &m_list4_3, &m_listOtherHigh, &m_list16_9High, &m_list4_3High})
        sortCapablitys_V2(*group);
    printCapablitys(m_list16_9, "16:9");
    printCapablitys(m_list16_9High, "16:9_high");
    printCapablitys(m_list4_3, "4:3");
    printCapablitys(m_list4_3High, "4:3_high");
    printCapablitys(m_listOther, "other");
    printCapablitys(m_listOtherHigh, "other_high");
}

void ZQVideoCaptureQt::sortCapablitys_V2(QList<QCameraViewfinderSettings> &group)
{
    // A strict weak order: larger in both dimensions first; modes of which neither is larger
    // in both count as one size (so they keep no particular order among themselves).
    std::stable_sort(group.begin(), group.end(),
                     [](const QCameraViewfinderSettings &a, const QCameraViewfinderSettings &b) {
                         if (a.resolution() == b.resolution()) {
                             if (fpsOf(a) != fpsOf(b))
                                 return fpsOf(a) > fpsOf(b);
                             return int(a.pixelFormat()) < int(b.pixelFormat());
                         }
                         return largerInBoth(a, b);
                     });
}

void ZQVideoCaptureQt::sortCapablitys(QList<QCameraViewfinderSettings> &group)
{
    std::stable_sort(group.begin(), group.end(),
                     [](const QCameraViewfinderSettings &a, const QCameraViewfinderSettings &b) {
                         if (fpsOf(a) != fpsOf(b))
                             return fpsOf(a) > fpsOf(b);
                         if (a.resolution() != b.resolution())
                             return largerInBoth(a, b);
                         return int(a.pixelFormat()) < int(b.pixelFormat());
                     });
}

void ZQVideoCaptureQt::printCapablitys(const QList<QCameraViewfinderSettings> &group,
                                       const std::string &label)
{
    for (const QCameraViewfinderSettings &s : group)
        rtraceLog(2, "ZQVideoCaptureQt::printCapablitys::list::{0},{1},{2},{3},{4},{5}", label,
                  s.resolution().width(), s.resolution().height(), s.maximumFrameRate(),
                  int(s.pixelFormat()), s.isNull());
}

QCameraViewfinderSettings ZQVideoCaptureQt::findCapability(int maxFps, int minFps,
                                                           QSize maxResolution, QSize minResolution,
                                                           QList<QCameraViewfinderSettings> &group,
                                                           bool bRemove)
{
    for (int i = 0; i < group.size(); ++i) {
        const QCameraViewfinderSettings &e = group[i];
        const int fps = fpsOf(e);
        const bool limited = m_bLimitJpeg && isJpeg(e);
        const QSize r = e.resolution();
        const bool acceptable =
            (minFps <= fps && fps <= maxFps && !limited) ||
            (limited && fps <= m_jpegMaxFps && r.width() >= minResolution.width() &&
             r.width() <= maxResolution.width() && r.height() >= minResolution.height() &&
             r.height() <= maxResolution.height());
        if (!acceptable)
            continue;
        const QCameraViewfinderSettings found = e;
        rtraceLog(2, "ZQVideoCaptureQt::findCapability::find::{0},{1},{2},{3}", r.width(),
                  r.height(), e.maximumFrameRate(), int(e.pixelFormat()));
        if (bRemove)
            group.removeAt(i);
        return found;
    }
    return QCameraViewfinderSettings();
}

bool ZQVideoCaptureQt::tryOtherCapability_V3(QList<QCameraViewfinderSettings> &group)
{
    m_curViewfinder =
        findCapability(m_maxCapability.maxFPS, m_minCapability.maxFPS,
                       QSize(m_maxCapability.width, m_maxCapability.height),
                       QSize(m_minCapability.width, m_minCapability.height), group, false);
    return m_curViewfinder.resolution().width() != 0 &&
           m_curViewfinder.resolution().height() != 0 && fpsOf(m_curViewfinder) != 0;
}

void ZQVideoCaptureQt::removeInvalidCapality(QList<QCameraViewfinderSettings> &group)
{
    const int i = group.indexOf(m_curViewfinder);
    if (i >= 0)
        group.removeAt(i);
}

QCameraViewfinderSettings ZQVideoCaptureQt::chooseCapability()
{
    if (tryOtherCapability_V3(m_list16_9) || tryOtherCapability_V3(m_list4_3))
        return m_curViewfinder;
    return QCameraViewfinderSettings();
}

void ZQVideoCaptureQt::removeCurrentFromGroups()
{
    for (QList<QCameraViewfinderSettings> *group :
         {&m_list16_9, &m_list16_9High, &m_list4_3, &m_list4_3High, &m_listOther, &m_listOtherHigh})
        removeInvalidCapality(*group);
}

} // namespace ZQ
