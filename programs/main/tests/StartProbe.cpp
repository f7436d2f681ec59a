// The main program's own start-up (the function main calls) up to its first
// event-loop turn, then a look at what it shows: the crash notice's title and
// text on standard output ("notice-title: ...", "notice-text: ...", or "no
// notice"), and with QUENLOR_SCREENSHOT_FILE the screen as a PNG once the
// notice is on it. For the tests that start the program in a folder of their
// own.
#include "programs/main/shell/QuenlorStartup.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <cstdio>

int main(int argc, char **argv)
{
    return Quenlor::quenlorMain(
        argc, argv, {[] {
            QMessageBox *notice = nullptr;
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(w);
                if (box && box->isVisible() && box->objectName() == QLatin1String("crashNotice"))
                    notice = box;
            }
            if (!notice) {
                std::puts("no notice");
            } else {
                std::printf("notice-title: %s\nnotice-text: %s\n",
                            qPrintable(notice->windowTitle()), qPrintable(notice->text()));
                const QString shot = qEnvironmentVariable("QUENLOR_SCREENSHOT_FILE");
                if (!shot.isEmpty() && QTest::qWaitForWindowExposed(notice, 20000)) {
                    // Painted once more before the screen is read.
                    notice->repaint();
                    QCoreApplication::processEvents();
                    QGuiApplication::primaryScreen()->grabWindow(0).save(shot);
                }
            }
            std::fflush(stdout);
            QCoreApplication::exit(0);
        }});
}
