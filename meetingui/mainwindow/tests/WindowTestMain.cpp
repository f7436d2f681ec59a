// The window tests' start: a program folder of their own (the window reads
// its configuration there) and "Microsoft YaHei" pinned to the CJK font this
// machine has, so texts and sizes are stable.
#include "testsupport/TestMain.h"

#include <QDir>
#include <QFile>

int main(int argc, char **argv)
{
    testsupport::TestMainOptions options;
    options.app = testsupport::TestApp::Widgets;
    // Widget tests run offscreen; the screenshots on the display they get.
    options.offscreenUnlessSet = qEnvironmentVariableIsEmpty("DISPLAY");
    options.beforeApp = [](const QString &folder) {
        const QString app = QDir(folder).filePath(QStringLiteral("app"));
        QDir().mkpath(app + QStringLiteral("/config"));
        qputenv("QUENLOR_APP_DIR", app.toLocal8Bit());
        const QString conf = QDir(folder).filePath(QStringLiteral("fonts.conf"));
        QFile file(conf);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(
                "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\"><fontconfig>"
                "<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>"
                "<alias binding=\"same\"><family>Microsoft YaHei</family>"
                "<prefer><family>WenQuanYi Micro Hei</family><family>Noto Sans CJK "
                "SC</family></prefer></alias></fontconfig>");
            file.close();
            qputenv("FONTCONFIG_FILE", conf.toLocal8Bit());
        }
        qunsetenv("QT_SCALE_FACTOR");
    };
    return testsupport::runTests(argc, argv, options);
}
