#pragma once

#include "lomadex_export.h"

#include <QMutex>
#include <QObject>
#include <QSize>

// Scales sizes designed for a 1920 x 1080 desktop at 72 dpi to the actual desktop.
class LOMADEX_EXPORT ZQDesktopAdaptor : public QObject
{
    Q_OBJECT
public:
    static ZQDesktopAdaptor *instance();

    // 72 divided by the desktop's physical horizontal density.
    static double getDpiRation();
    // The whole virtual desktop against the reference desktop.
    static void getRation(double &xRatio, double &yRatio);
    static void getRation(const QSize &desktop, double &xRatio, double &yRatio);
    // Fits a size designed for the reference desktop to the actual one, in place.
    static void getNewSize(int &width, int &height);
    // The same for a given desktop size and physical density. The density factor never
    // falls below 1, so a low or bogus density cannot shrink a size to nothing.
    static void getNewSize(int &width, int &height, const QSize &desktop, int dpi);

    explicit ZQDesktopAdaptor(QObject *parent = nullptr);

private:
    static QSize virtualDesktop();
    static int physicalDpiX();

    static ZQDesktopAdaptor *pInstance;
    static QMutex mutex;
};
