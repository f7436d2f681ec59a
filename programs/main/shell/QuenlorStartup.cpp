#include "programs/main/shell/QuenlorStartup.h"

#include "foundation/ui/UiHelpers.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RHeap.h"
#include "platform/corelib/RLog.h"
#include "platform/plugincore/RCmdParseManager.h"
#include "platform/system/RInstanceLock.h"
#include "platform/system/RModulePath.h"
#include "programkit/startup/CrashDump.h"
#include "programkit/startup/ExtraAuthority.h"
#include "programkit/startup/ROpenGLSetting.h"
#include "programs/main/shell/MainManager.h"
#include "programs/main/shell/RCrashNotice.h"
#include "programs/main/shell/StartupSettings.h"
#include "programs/main/shell/ZQSingleApp.h"
#include "programs/main/shell/ZQXmlRead.h"
#include "qtcore/helpers/QtMessageLog.h"
#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/settings/RSettingData.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QNetworkProxyFactory>
#include <QSettings>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <sstream>
#include <thread>

namespace Quenlor {

namespace {

constexpr int kLockAttempts = 5;
constexpr int kLockBackoffMs = 10; // then 20, 40, 80: 150 ms at most

std::string threadIdText()
{
    std::ostringstream out;
    out << std::this_thread::get_id();
    return out.str();
}

} // namespace

int quenlorMain(int &argc, char **argv, const StartupHooks &hooks)
{
    // Before any other thread: the screen-sized pictures of a share (the
    // chooser's screens and windows, the meeting's shared screen) are not
    // left behind in the threads' heap pools.
    Zq::RHeap::setUp();
    // Qt's messages go masked into the trace log from its start on; its
    // debug lines reach the console only once this start is the program
    // that runs (a second start hands its arguments over and says one line).
    Wendrill::installQtMessageLog();
    Wendrill::setQtDebugMessagesOnConsole(false);

    // 1-3: program folder, configuration and application XML.
    const QString programFolder = Zq::RModulePath::programFolder();
    const QString configPath = programFolder + QStringLiteral("/config/davevo.ini");
    ZQXmlRead::instance()->read(programFolder);
    const QString programName = ZQXmlRead::instance()->programName();

    // 5 (first, for the language of what a start says): settings.
    Wendrill::RIniSettings settings(configPath);
    settings.setIniCodec("UTF-8");
    const QString chosenLanguage =
        chooseLanguage(Wendrill::languageBeforeProgramSetting(
                           settings.value(QStringLiteral("/Language/currentLanguage")).toString()),
                       QLocale::system().name())
            .language;

    // 4: a start without arguments never runs beside a primary. The lock is
    // the system's, so it is gone as soon as its holder is, however it ended.
    // Such a start still tells the primary (an empty message), which brings
    // its window to the front. A start with arguments asks too: while a
    // primary holds the lock, the start only hands its command over.
    static Zq::RInstanceLock startLock(programName);
    // Taken for a moment is not taken: retry briefly before concluding a
    // primary runs. Only when no lock file can be made at all does the
    // start go on unguarded.
    const bool primaryHoldsLock =
        !startLock.tryLock(kLockAttempts, kLockBackoffMs) && !startLock.isUnavailable();
    const bool primaryRuns = argc == 1 && primaryHoldsLock;
    const bool traceOn = settings.value(QStringLiteral("/RLoggerLevel/level"), false).toBool();
    const bool noSystemProxy =
        settings.value(QStringLiteral("/network/disablesystemnetprxxy"), false).toBool();

    // 6: OpenGL before the application object.
    ROpenGLSetting openGL(configPath, nullptr);
    openGL.beforeApplication();

    // 7-8: trace log. A start that only hands its command to the running
    // program makes no log file of its own: its files would count among the
    // newest at the next start's pruning and push the running program's own
    // log out. Its lines are not written; should the primary end meanwhile
    // (the start is then the primary), the log is set up after all.
    const QString logFolder = getUserPath() + programName;
    const std::string logFolderText = logFolder.toLocal8Bit().toStdString();
    std::string logFile;
    const auto setUpTraceLog = [&] {
        Zq::RLog::init(logFolderText);
        const int cacheNum = settings.value(QStringLiteral("/log/logcachenum"), 2).toInt();
        const qint64 cacheSize =
            settings.value(QStringLiteral("/log/logcachesize"), qint64(200000000)).toLongLong();
        logFile = Zq::RLog::CreateTraceCache(static_cast<std::uint32_t>(cacheSize),
                                             static_cast<std::uint32_t>(cacheNum), logFolderText);
        Zq::RApp::setLogDirEx(logFolderText);
    };
    if (primaryHoldsLock)
        Zq::RLog::setTraceLevel(6);
    else
        setUpTraceLog();
    // 9-10: keeping the display awake and DPI awareness have no counterpart here.

    // 11: single instance.
    ZQSingleApp app(programName, argc, argv);
    if (!app.isRunning() && primaryHoldsLock) {
        Zq::RLog::setTraceLevel(2);
        setUpTraceLog();
    }
    if (app.isRunning()) {
        // Handing the arguments to the primary is this start's whole job;
        // only when they did not get there did the start fail.
        if (primaryRuns)
            std::fputs(alreadyRunningText(chosenLanguage).c_str(), stdout);
        else if (!app.handedOver())
            qWarning().noquote() << QString::fromStdString(startFailedText(chosenLanguage));
        std::fflush(stdout);
        app.quit();
        return 0;
    }
    openGL.afterApplication();
    Wendrill::setQtDebugMessagesOnConsole(true);

    if (noSystemProxy)
        QNetworkProxyFactory::setUseSystemConfiguration(false);

    trustExtraAuthority(settings.value(QStringLiteral("/network/extracafile")).toString());

    // 14: skins.
    {
        QList<QString> sheets =
            styleSheetList(Lomadex::getAppUiStyleQss(), Lomadex::getAppUiStyleMeetQss(),
                           double(Lomadex::displayRadio()));
        RSettingData::setMeetStyle(sheets);
    }

    // 15: language.
    // The user's own choice first: the program folder's setting is every
    // user's of this installation.
    const LanguageChoice language =
        chooseLanguage(Wendrill::languageBeforeProgramSetting(
                           settings.value(QStringLiteral("/Language/currentLanguage")).toString()),
                       QLocale::system().name());
    if (language.writeBack) {
        settings.setValue(QStringLiteral("/Language/currentLanguage"), language.language);
        settings.sync();
    }
    installTranslators(language.language, programFolder, &app);

    // 16-18: log pruning, trace level, crash handler.
    const QString logFileQ = QString::fromLocal8Bit(logFile.c_str());
    pruneLogFiles(logFileQ.isEmpty() ? logFolder : QFileInfo(logFileQ).absolutePath(),
                  settings.value(QStringLiteral("/log/logFileNum"), 5).toInt(), logFileQ);
    // Off, the information lines go; warnings and errors always stay.
    Zq::RLog::setTraceLevel(traceOn ? 2 : 3);
    installCrashDumpFilter(logFolder);

    // 19-21: commands.
    rtraceLog(2, "main::threadId:{0}", threadIdText());
    QElapsedTimer timing;
    timing.start();
    ZQXmlRead::instance()->read(programFolder);
    const std::string linkProtocol = ZQXmlRead::instance()->linkProtocolName();
    RCmdParseManager parser(linkProtocol, argc, argv);
    const slothjson::RCmds_t cmds = parser.cmds();

    // 22: a quit command ends the start here.
    for (const slothjson::RCmd_t &cmd : cmds.cmds) {
        if (cmd.type == RCmdParseManager::eCmdQuitApp) {
            rtraceLog(2, "main::receive quit message, now quit app isRunning:{0}", app.isRunning());
            app.quit();
            return 0;
        }
    }

    // 23-24: the main manager.
    int exitCode = 0;
    {
        QObject managerParent;
        MainManager *manager = MainManager::getInstance(&managerParent);
        manager->cmdmMnage(cmds, parser.cmdIs706());
        // A crash of an earlier run is told once its window can be shown, in the
        // program's language (the main manager installs the catalogue): the
        // newest one (each note is kept, as reported, for whoever looks into it).
        // A start that ends before (a quit command) leaves the notes to the next.
        const QStringList earlierCrashes = reportEarlierCrashes(logFolder);
        if (!earlierCrashes.isEmpty())
            RCrashNotice::show(
                QDir(logFolder).filePath(earlierCrashes.last() + QStringLiteral(".reported")));
        rtraceLog(2, "maincpp: instance mainmanager use {0}ms---", timing.elapsed());
        QObject::connect(&app, &ZQSingleApp::mouseKeyEvent, manager,
                         &MainManager::slot_mouseKeyEvent);
        QObject::connect(manager, &MainManager::signal_quitApp, &app, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        rtraceLog(2, "maincpp: connect mouseKeyEvent signal use {0}ms---", timing.elapsed());

        if (hooks.onFirstEventLoopTurn)
            QTimer::singleShot(0, &app, hooks.onFirstEventLoopTurn);
        exitCode = app.exec();
    }
    // The manager has written the end of the run: the trace log ends with it
    // (what is still queued is written now).
    Zq::RLog::quit();
    return exitCode;
}

} // namespace Quenlor
