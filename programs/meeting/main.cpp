// Jolvern, the meeting program: a host starts it and drives meetings over
// its standard input and output (one frame per message).
#include "programkit/qtbrokers/RDataBaseFactoryQt.h"
#include "programkit/startup/CrashDump.h"
#include "programkit/startup/ExtraAuthority.h"
#include "programkit/startup/ROpenGLSetting.h"
#include "programs/meeting/JolvernInstance.h"
#include "programs/meeting/JolvernProgram.h"
#include "programs/meeting/MainManager.h"
#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/settings/RSettingData.h"
#ifdef JOLVERN_VOTE_WEB
#include "meetingui/chat/web/RVoteWebEngineWidget.h"
#endif
#include "meetingui/meetingcore/ZQPaasEngine.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RHeap.h"
#include "platform/corelib/RLog.h"
#include "platform/ipc/StdInOutHelper.h"
#include "platform/system/RCrashHandler.h"
#include "platform/system/RInstanceLock.h"
#include "platform/system/RModulePath.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>

#include <cstdio>
#include <memory>
#include <thread>

namespace {
const QString g_programName = QStringLiteral("jolvern");
} // namespace

int main(int argc, char *argv[])
{
    // The standard output is the host's channel: a host gone from it makes
    // a write fail, never end the program (it leaves and ends by itself).
    StdInOutHelper::ignoreSigPipe();
    // Before any other thread: a share's screen-sized frames are not left
    // behind in the threads' heap pools.
    Zq::RHeap::setUp();
    const QString programFolder = Zq::RModulePath::programFolder();
    const QString settingsPath = programFolder + "/config/davevo.ini";

    // One copy per user: a second start leaves at once (its note on the
    // error stream: the output stream belongs to the host's frames).
    Zq::RInstanceLock lock(g_programName);
    if (argc == 1 && !lock.tryLock()) {
        std::fprintf(stderr, "对不起,程序已经启动一份了.这份即将关闭\n");
        return 0;
    }

    Wendrill::RIniSettings settings(settingsPath);
    settings.setIniCodec("UTF-8");
    const bool traceOn = settings.value("/RLoggerLevel/level", false).toBool();

    // OpenGL before the application object, as the main program does.
    ROpenGLSetting openGL(settingsPath, nullptr);
    openGL.beforeApplication();
#ifdef JOLVERN_VOTE_WEB
    // The vote window's web pages: Qt WebEngine shares the GL contexts only
    // when told so before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    RVoteWebEngineWidget::install();
#endif

    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    openGL.afterApplication();

    const QString logFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                              QDir::separator() + g_programName;
    Zq::RLog::init(logFolder.toStdString());
    const std::string logFile = Zq::RLog::CreateTraceCache(
        static_cast<std::uint32_t>(settings.value("/log/logcachesize", 200000000).toLongLong()),
        static_cast<std::uint32_t>(settings.value("/log/logcachenum", 2).toInt()),
        logFolder.toStdString());
    // The folder of the program's other logs too: the engine's log file, the
    // selection's polling and bind logs.
    Zq::RApp::setLogDirEx(logFolder.toStdString());

    // One copy per user, whatever its arguments: a later start hands its
    // text to the running copy and ends.
    JolvernInstance instance(g_programName, app.arguments());
    if (instance.isRunning()) {
        qDebug() << "程序启动失败,需要重新启动!!!!";
        rtraceLog(2, "main: another copy runs; this start's text {0} to it",
                  instance.handedOver() ? "went" : "did not go");
        return 0;
    }

    // The meeting skin's style sheets (those the program carries; a sheet
    // it lacks is skipped).
    QString skin = Wendrill::getAppUiStyleQss();
    if (skin == QLatin1String("blue"))
        skin = QStringLiteral("default");
    QList<QString> sheets = JolvernProgram::meetingStyleSheets(skin, Wendrill::displayRadio());
    RSettingData::setMeetStyle(sheets);
    // Old logs pruned, earlier crashes reported, and a crash from now on
    // leaves its note in the log folder.
    const QString logFileQ = QString::fromLocal8Bit(logFile.c_str());
    pruneLogFiles(logFileQ.isEmpty() ? logFolder : QFileInfo(logFileQ).absolutePath(),
                  settings.value("/log/logFileNum", 5).toInt(), logFileQ);
    Zq::RLog::setTraceLevel(traceOn ? 2 : 6);
    reportEarlierCrashes(logFolder);
    // Its notes name it (the executable's name) and end in "_jolvern.dmp",
    // told apart from the main program's beside them.
    Zq::RCrashHandler::setNoteNaming(QString(), QLatin1Char('_') + g_programName);
    installCrashDumpFilter(logFolder);

    // The authority a host trusts beyond the system's (a local service's
    // CA), inherited through the environment.
    trustExtraAuthority();

    // Language: the user's own choice, else the stored one of the program
    // folder, else the system's (then stored there).
    QString language = Wendrill::languageBeforeProgramSetting(
        settings.value("/Language/currentLanguage").toString());
    if (language.isEmpty() || (!language.contains("zh") && !language.contains("en"))) {
        language = QLocale::system().name().contains("zh") ? "zh_CN" : "en_CN";
        settings.setValue("/Language/currentLanguage", language);
    } else {
        language = language.contains("zh") ? "zh_CN" : "en_CN";
    }
    // The program's own translation is installed whether or not Qt's own
    // translations of the language are there; those that are come with it.
    QTranslator translator;
    if (translator.load("Mivarex_" + language, programFolder + "/translations/")) {
        app.installTranslator(&translator);
        JolvernProgram::installToolkitTranslations(
            QLibraryInfo::location(QLibraryInfo::TranslationsPath), language, &app);
    } else {
        rtraceLog(3, "main: no translation Mivarex_{0} in {1}/translations, texts stay in English",
                  language.toStdString(), programFolder.toStdString());
    }
    // Every window of this run shows this language; a later choice waits
    // for the next start.
    Wendrill::pinProgramLanguage();

    rtraceLog(2, "main::threadId:{0}", std::this_thread::get_id());
    QElapsedTimer elapsed;
    elapsed.start();
    // The meeting's records in the application folder's databases. The
    // factory lives as long as the process: the meeting's engine may be
    // ended after main's objects are gone, and its records close through it.
    static auto *const databases = new Zq::RDataBaseFactoryQt();
    JolvernProgram::keepRecordsIn(databases);
    QObject parent;
    MainManager *manager = MainManager::instance(&parent);
    // A later start's text: "forcequit" ends the program, any other runs the
    // start step again (the host's channel is not opened twice).
    QObject::connect(&instance, &JolvernInstance::forceQuitRequested, &app,
                     [] { QCoreApplication::exit(0); });
    QObject::connect(&instance, &JolvernInstance::restartRequested, &app,
                     [&parent](const QString &) { MainManager::instance(&parent)->start(); });

    // The meeting window with its components and the share window, over
    // the engine the host initialises.
    JolvernProgram program(manager, createZQPaasEngine());
    program.start();
    rtraceLog(2, "maincpp: instance mainmanager use {0}ms---",
              static_cast<qint64>(elapsed.elapsed()));
    rtraceLog(2, "maincpp: connect mouseKeyEvent signal use {0}ms---",
              static_cast<qint64>(elapsed.elapsed()));
    return app.exec();
}
