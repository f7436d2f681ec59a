#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QRect>

#include <memory>
#include <string>

#include "capture/RAbstractScreenCapturer.h"
#include "capture/RScreenCaptureCallback.h"
#include "capture/RShareConfigV2.h"
#include "talvox_export.h"

namespace Zq {

// The screen-share capture controller: picks a back-end, falls back down the
// chain (magnifier, then the screen grab) when one fails, paces the
// timer-driven ones and hands every frame on as a Qt signal. Lives on the
// thread that owns it; back-ends that capture on that thread call back there.
class TALVOX_EXPORT PelmarkCaptureV2 : public QObject, public RScreenCaptureCallback
{
    Q_OBJECT
public:
    // The back-ends the controller owns; any may be absent.
    struct Backends
    {
        std::unique_ptr<RAbstractScreenCapturer> dxgi;
        std::unique_ptr<RAbstractScreenCapturer> magnifier;
        std::unique_ptr<RAbstractScreenCapturer> grab;
        std::unique_ptr<RAbstractScreenCapturer> magnifierObj;
    };

    explicit PelmarkCaptureV2(QObject *parent = nullptr);
    // With other back-ends and settings (tests).
    PelmarkCaptureV2(Backends backends, std::unique_ptr<RShareConfigV2> config,
                     QObject *parent = nullptr);
    ~PelmarkCaptureV2() override;

    // False when no back-end could be started (signal_captrueFailer then
    // came once).
    bool startCapture(int desktopIndex, bool bFluency);
    void stopCapture(bool bPrimaryScreenChanged);
    // Sharing one window: no window back-end is built here yet, so this
    // reports the window and fails.
    bool startCaptureForWindow(HWND hwnd);
    bool changeCaptureWindows(HWND hwnd);
    void setScreenName(const std::string &name);
    void appendExcludedWindow(unsigned int winId);
    void removeExcludedWindow(unsigned int winId);
    void removeWindowList();
    const QList<unsigned int> &excludedWindows() const { return m_excludedWindows; }
    void readSaveImageToFile();
    bool isSaveImageToFile() const;
    // Writes a 32-bit top-down BMP of `size` bytes of pixels.
    void saveBitmap(int width, int height, uchar *data, int size, std::string path);
    void releaseMagnifier();
    bool getCaptuerUsedX11() const { return m_bCaptuerUsedX11; }
    bool recoveCapture_changedResolution(QRect) { return true; }
    // The running timer's interval in ms, or -1.
    int timerInterval() const { return m_nTimerId > 0 ? m_timerInterval : -1; }

    void OnCaptureComplete(const QImage &image) override;
    void OnCaptureComplete(void *pdata, int w, int h, int size, HWND window) override;
    void OnCaptureComplete(void *pdata, int w, int h, int size) override;
    void OnCaptureComplete(uchar *pixels, BITMAPINFOHEADER *header) override;
    void OnCaptureFailed(RRect rect, bool bChangedRelation) override;

signals:
    void signal_getCaptrueImage(const QImage &image);
    void signal_getCaptrueImage_v2(void *pdata, int w, int h, int size);
    void signal_captrueFailer();
    void signal_ApplyHandelChange(qint64 id);
    void signal_onCaptureHelp(RRect srcRect, bool bChangedRelation);

public slots:
    void slot_onCaptureHelp(RRect srcRect, bool bChangedRelation);
    void slot_onFileChanged(const QString &path);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void construct();
    bool startOne(RAbstractScreenCapturer *backend, const char *name, bool stopPrimary);
    bool startCaptureByDxgi(int desktopIndex, bool bFluency);
    bool startCaptureByMagnifier(int desktopIndex, bool bFluency);
    bool startCaptureByQt(int desktopIndex, bool bFluency);
    bool startCapturePreferredUseMagnifier();
    // From the magnifier down: false (and signal_captrueFailer) when nothing started.
    bool fallBackFromMagnifier();
    void resetDxgi();
    void resetMagnifier();
    void resetQt();
    void setCaptureTimer(bool bFluency);
    void startCaptureTimer(int fps);
    void setExcludedWindows();
    // The shared screen in device pixels.
    QRect getDesktopRect() const;
    RRect getCaptureRect() const;
    void dumpImage(const QImage &image);

    Backends m_backends;
    std::unique_ptr<RShareConfigV2> m_shareConfig;
    HWND m_hwnd = nullptr;
    QList<unsigned int> m_excludedWindows;
    int m_nTimerId = -1;
    int m_timerInterval = -1;
    int m_nDesktopIndex = 0;
    unsigned int m_nImageCount = 0;
    bool m_bCaptuerUsedX11 = false;
    bool m_bFluency = false;
    std::string m_screenName;
};

} // namespace Zq

Q_DECLARE_METATYPE(RRect)
