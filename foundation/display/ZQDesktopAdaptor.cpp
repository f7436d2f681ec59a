/*
 * Fits window sizes laid out for a 1920 x 1080 desktop at 72 DPI to the current one. The short
 * forms measure the primary screen and pass the figures to overloads that compute from their
 * arguments alone.
 */
#include "foundation/display/ZQDesktopAdaptor.h"

#include <QAtomicPointer>
#include <QGuiApplication>
#include <QMutexLocker>
#include <QScreen>

#include <algorithm>

ZQDesktopAdaptor *ZQDesktopAdaptor::pInstance = nullptr;
QMutex ZQDesktopAdaptor::mutex;

namespace {
constexpr double kReferenceWidth = 1920.0;
constexpr double kReferenceHeight = 1080.0;
constexpr int kReferenceDpi = 72;
} // namespace

ZQDesktopAdaptor::ZQDesktopAdaptor(QObject *parent)
    : QObject(parent)
{}

ZQDesktopAdaptor *ZQDesktopAdaptor::instance()
{
    // Once the object exists, callers get it without locking. The release store pairs with the
    // acquire load, so a pointer seen here leads to a fully built object.
    static QAtomicPointer<ZQDesktopAdaptor> created;
    if (ZQDesktopAdaptor *existing = created.loadAcquire())
        return existing;
    QMutexLocker guard(&mutex);
    if (!pInstance) {
        pInstance = new ZQDesktopAdaptor(nullptr);
        created.storeRelease(pInstance);
    }
    return pInstance;
}

QSize ZQDesktopAdaptor::virtualDesktop()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    // Without a screen the reference size is used, which makes both ratios 1.0.
    return screen ? screen->virtualGeometry().size()
                  : QSize(int(kReferenceWidth), int(kReferenceHeight));
}

int ZQDesktopAdaptor::physicalDpiX()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(screen->physicalDotsPerInchX()) : kReferenceDpi;
}

double ZQDesktopAdaptor::getDpiRation()
{
    const int dpi = physicalDpiX();
    // At 96 DPI this gives 72 / 96 = 0.75; a DPI of zero or less gives 1.0.
    return dpi > 0 ? kReferenceDpi / static_cast<double>(dpi) : 1.0;
}

void ZQDesktopAdaptor::getRation(double &xRatio, double &yRatio)
{
    getRation(virtualDesktop(), xRatio, yRatio);
}

void ZQDesktopAdaptor::getRation(const QSize &desktop, double &xRatio, double &yRatio)
{
    xRatio = desktop.width() / kReferenceWidth;
    yRatio = desktop.height() / kReferenceHeight;
}

void ZQDesktopAdaptor::getNewSize(int &width, int &height)
{
    getNewSize(width, height, virtualDesktop(), physicalDpiX());
}

void ZQDesktopAdaptor::getNewSize(int &width, int &height, const QSize &desktop, int dpi)
{
    if (width <= 0 || height <= 0)
        return;
    const int W = desktop.width();
    const int H = desktop.height();
    const double xr = W / kReferenceWidth;
    const double yr = H / kReferenceHeight;
    int w = width;
    int h = height;
    if (W > kReferenceWidth || H > kReferenceHeight || width > W || height > H) {
        w = static_cast<int>(width * xr);
        h = static_cast<int>(height * yr);
    }
    // The width that keeps the original proportions at height h. For 800 x 400 on a 2560 x 1080
    // desktop, w is 1066 and h 400, so wAspect is 800 and the result stays 800 x 400.
    const int wAspect = static_cast<int>((static_cast<double>(width) / height) * h);
    const int hAspect = static_cast<int>((static_cast<double>(height) / width) * w);
    int newWidth = w;
    int newHeight = h;
    if (wAspect < W) {
        newWidth = wAspect;
        newHeight = h;
    } else if (hAspect < H) {
        newWidth = w;
        newHeight = hAspect;
    }
    // Whole steps only: 143 DPI gives 1, 144 gives 2, and anything below 72 is raised to 1.
    const int factor = std::max(dpi / kReferenceDpi, 1);
    width = newWidth * factor;
    height = newHeight * factor;
}
