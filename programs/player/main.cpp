// Irvasta, the media player program: plays a list of media files or stream
// addresses in one frameless window. Its command line ("--setplaylist",
// "--setlistname", "--setoutputdevice") and framed messages on its standard
// input drive it; it answers nothing.
#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "programs/player/MainManager.h"
#include "programs/player/PlayerSkin.h"
#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <fcntl.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    // Started without standard input: descriptor 0 is taken by /dev/null at
    // once, so that no file the program opens later lands on it and is read
    // as the control channel; the channel then reports itself closed.
    const bool hasInput = ::fcntl(STDIN_FILENO, F_GETFD) != -1;
    if (!hasInput) {
        const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (fd > STDIN_FILENO)
            ::close(fd);
    }

    // The program's own folder (QUENLOR_APP_DIR may point elsewhere), never a
    // path cut at a backslash.
    const QString programFolder = Wendrill::getAppPath();
    const QString configFile = programFolder + "/config/davevo.ini";

    QApplication app(argc, argv);

    applyPlayerSkin();

    const QString locale = QLocale::system().name();
    Wendrill::RIniSettings settings(configFile);
    settings.setIniCodec("UTF-8");
    // The user's own choice first, then the program folder's.
    const QString language = Wendrill::languageBeforeProgramSetting(
        settings.value("/Language/currentLanguage").toString());
    const QString translations = QDir(programFolder).absolutePath() + "/translations/";
    const bool languageSet =
        !language.isEmpty() && (language.contains("zh") || language.contains("en"));
    const QString suffix = languageSet ? (language.contains("zh") ? "zh_CN" : "en_CN")
                                       : (locale.contains("zh") ? "zh_CN" : "en_CN");
    QTranslator translator;
    if (translator.load(QString("irvasta.%1.qm").arg(suffix), translations))
        app.installTranslator(&translator);

    const std::string logFolder = Wendrill::getUserPath().toLocal8Bit().toStdString();
    Zq::RLog::init(logFolder);
    const int count = settings.value("/log/logcachenum", 2).toInt();
    const qint64 size = settings.value("/log/logcachesize", qint64(200000000)).toLongLong();
    Zq::RLog::CreateTraceCache(static_cast<std::uint32_t>(size), static_cast<std::uint32_t>(count),
                               logFolder);
    Zq::RApp::setLogDirEx(logFolder);
    rtraceLog(2, "Irvasta: language {0}, log cache {1} x {2}", suffix.toStdString(), count,
              static_cast<std::uint32_t>(size));

    QObject parent;
    MainManager *manager = MainManager::instance(&parent);
    if (!hasInput)
        manager->setInputFd(-1);
    manager->start();
    return app.exec();
}
