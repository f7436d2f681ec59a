// Jolvern, the meeting program: a host starts it and drives meetings over
// its standard input and output (one frame per message).
#include "app/startup/CrashDump.h"
#include "app/startup/ExtraAuthority.h"
#include "app/startup/ROpenGLSetting.h"
#include "meeting/MainManager.h"
#include "meeting/MeetingFacts.h"
#include "meeting/MeetingFactsDetection.h"
#include "meeting/MeetingWindowHooks.h"
#include "meeting/RMeetingWindowDriver.h"
#include "meetingui/chat/RChatComponent.h"
#include "meetingui/chat/RRealtimesubtitleComponent.h"
#include "meetingui/chat/RSignComponent.h"
#include "meetingui/chat/RVoteComponent.h"
#include "qtcore/helpers/RIniSettings.h"
#ifdef JOLVERN_VOTE_WEB
#include "meetingui/chat/web/RVoteWebEngineWidget.h"
#endif
#include "meetingui/engine/RDaveVOContext.h"
#include "meetingui/engine/ZQPaasEngine.h"
#include "meetingui/engine/ZQPaasEngineImpl.h"
#include "meetingui/invite/PelmarkInfoDisplay.h"
#include "meetingui/mainwindow/MeetingWindowFiles.h"
#include "meetingui/mainwindow/RHandupComponent.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/mainwindow/RModeratorManageComponent.h"
#include "meetingui/mainwindow/RRecordComponent.h"
#include "meetingui/participants/RAudientComponent.h"
#include "meetingui/participants/RParticipantComponent.h"
#include "meetingui/settings/RAudioComponent.h"
#include "meetingui/settings/RDeviceSettingComponent.h"
#include "meetingui/settings/RStaticspageComponent.h"
#include "meetingui/settings/RVideoComponent.h"
#include "meetingui/sharing/PelmarkShareWindow.h"
#include "meetingui/sharing/component/RShareComponent.h"
#include "meetingui/video/RSmallVideoWidget.h"
#include "meetingui/video/RVoicingWidget.h"
#include "platform/corelib/RLog.h"
#include "platform/system/RInstanceLock.h"
#include "platform/system/RModulePath.h"
#include "platform/system/RXcbWindowSource.h"
#include "qtcore/reflect/RReflectFactory.h"
#include "qtcore/views/RIMeetingShareControlView.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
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
    // Old logs pruned, earlier crashes reported, and a crash from now on
    // leaves its note in the log folder.
    const QString logFileQ = QString::fromLocal8Bit(logFile.c_str());
    pruneLogFiles(logFileQ.isEmpty() ? logFolder : QFileInfo(logFileQ).absolutePath(),
                  settings.value("/log/logFileNum", 5).toInt(), logFileQ);
    Zq::RLog::setTraceLevel(traceOn ? 2 : 6);
    reportEarlierCrashes(logFolder);
    installCrashDumpFilter(logFolder);

    // The authority a host trusts beyond the system's (a local service's
    // CA), inherited through the environment.
    trustExtraAuthority();

    // Language: the stored choice, else the system's.
    QString language = settings.value("/Language/currentLanguage").toString();
    if (language.isEmpty() || (!language.contains("zh") && !language.contains("en"))) {
        language = QLocale::system().name().contains("zh") ? "zh_CN" : "en_CN";
        settings.setValue("/Language/currentLanguage", language);
    } else {
        language = language.contains("zh") ? "zh_CN" : "en_CN";
    }
    // The program's own translation is installed whether or not Qt's own
    // translations of the language are there.
    QTranslator translator;
    if (translator.load("Mivarex_" + language, programFolder + "/translations/"))
        app.installTranslator(&translator);
    else
        rtraceLog(3, "main: no translation Mivarex_{0} in {1}/translations, texts stay in English",
                  language.toStdString(), programFolder.toStdString());

    rtraceLog(2, "main::threadId:{0}", std::this_thread::get_id());
    QElapsedTimer elapsed;
    elapsed.start();
    QObject parent;
    MainManager *manager = MainManager::instance(&parent);

    // The engine's frames stop reaching the window's video area before the
    // area's widget goes at quit (its own quit handling comes later, as it
    // is connected when the window is made).
    ZQPaasEngine *engine = createZQPaasEngine();
    auto *engineImpl = dynamic_cast<Zq::RDaveVOPresenter::ZQPaasEngineImpl *>(engine);
    if (engineImpl)
        QObject::connect(&app, &QCoreApplication::aboutToQuit,
                         [engineImpl] { engineImpl->releaseVideo(); });

    // The skin's camera-off pictures lie beside the program before any tile
    // asks the render library for one.
    Zq::RDaveVOView::installCameraOffPictures();

    // The meeting window: the tool-bar components first (the window places
    // their buttons when it is made), then the window by its class name.
    Zq::RDaveVOView::RAudioComponent audio;
    Zq::RDaveVOView::RHandupComponent handup;
    Zq::RDaveVOView::RVideoComponent video;
    Zq::RDaveVOView::RChatComponent chat;
    Zq::RDaveVOView::RParticipantComponent participants;
    // The Share button: the chooser lists this display's application windows.
    Zq::RXcbWindowSource windowSource;
    Zq::RDaveVOView::RShareComponent share(&windowSource);
    Zq::RDaveVOView::RSignComponent sign;
    Zq::RDaveVOView::RVoteComponent vote;
    Zq::RDaveVOView::RRealtimesubtitleComponent subtitle;
    // The settings dialog ("showSettingPage") and the statistics window.
    Zq::RDaveVOView::RDeviceSettingComponent deviceSetting;
    Zq::RDaveVOView::RStaticspageComponent statistics;
    // The host's "More" button and its moderator menu.
    Zq::RDaveVOView::RModeratorManageComponent moderator;
    // The "Cloud Record" button (when the settings show it) and the notice
    // that tells a participant the meeting is being recorded.
    Zq::RDaveVOView::RRecordComponent record;
    record.setReconnectingQuery(
        [] { return Zq::RDaveVOPresenter::RDaveVOContext::instance().isReconnecting(); });
    // An audience member's request for a guest seat; its button shows only
    // when the member watches on the audience page.
    Zq::RDaveVOView::RAudientComponent audience;
    // Their role and room questions are the meeting context's.
    feedMeetingFacts(handup);
    feedMeetingFacts(chat);
    feedMeetingFacts(share);
    feedMeetingFacts(sign);
    feedMeetingFacts(vote);
    feedMeetingFacts(subtitle);
    feedMeetingFacts(moderator);
    feedMeetingFacts(audience);
    feedDetectionFacts(deviceSetting);
    // The floating small-video window, which the engine hands to the meeting
    // window (its parent from then on) as the strip of the speaker layout.
    Zq::RDaveVOView::RSmallVideoComponent smallVideo;
    std::unique_ptr<RReflectBase> windowObject(
        RReflectFactory::getInstance().getObject("RMainWindow"));
    auto *window = dynamic_cast<RIMainWindowView *>(windowObject.get());
    feedSignRecordFacts(sign);
    if (auto *meetingWindow = dynamic_cast<Zq::RDaveVOView::RMainWindow *>(window)) {
        feedContextMenuFacts(*meetingWindow);
        // The information button's panel; an audience member is not shown the host.
        meetingWindow->setMeetingInfoDisplayFactory([](QWidget *parent) {
            auto *panel = new Zq::RDaveVOView::PelmarkInfoDisplay(parent);
            panel->setAudienceCheck(
                [] { return Zq::RDaveVOPresenter::RDaveVOContext::instance().isAudience(); });
            return panel;
        });
        feedWaterMarks(*meetingWindow);
        // The label over the video that names who speaks.
        meetingWindow->setVoiceWidgetFactory(
            [](QWidget *parent) { return static_cast<QWidget *>(new RVoicingWidget(parent)); });
        feedLiveDialog(*meetingWindow);
        Zq::RDaveVOView::feedDialUpLogo();
    }
    // The share window: a running share's floating bar, by its class name.
    std::unique_ptr<RReflectBase> shareWindow(
        RReflectFactory::getInstance().getObject("PelmarkShareWindow"));
    if (auto *shareControl = dynamic_cast<Zq::RDaveVOView::PelmarkShareWindow *>(shareWindow.get()))
        feedMeetingFacts(*shareControl);
    // The presenters reach the window and the components through the shared
    // record the engine fills when the host initialises it.
    if (engineImpl) {
        Zq::RDaveVOPresenter::Param views;
        views.mainWindowView = window;
        views.audioView = &audio;
        views.handupView = &handup;
        views.videoView = &video;
        views.chatView = &chat;
        views.participantView = &participants;
        views.meetingShareView = &share;
        views.shareControlView = dynamic_cast<RIMeetingShareControlView *>(shareWindow.get());
        views.signView = &sign;
        views.voteView = &vote;
        views.subtitleView = &subtitle;
        views.deviceSettingView = &deviceSetting;
        views.staticsPageView = &statistics;
        views.moderatorView = &moderator;
        views.recordView = &record;
        views.audientView = &audience;
        views.smallVideoView = &smallVideo;
        engineImpl->setViews(views);
    }
    RMeetingWindowDriver driver(
        window, [engine] { engine->leaveRoom(); }, [engine] { engine->endRoom(); });
    QObject::connect(manager, &MainManager::signal_meetingEntering, &driver,
                     &RMeetingWindowDriver::onEntering);
    QObject::connect(manager, &MainManager::signal_meetingJoined, &driver,
                     &RMeetingWindowDriver::onJoined);
    QObject::connect(manager, &MainManager::signal_meetingLeft, &driver,
                     &RMeetingWindowDriver::onLeft);
    manager->start();
    rtraceLog(2, "maincpp: instance mainmanager use {0}ms---",
              static_cast<qint64>(elapsed.elapsed()));
    return app.exec();
}
