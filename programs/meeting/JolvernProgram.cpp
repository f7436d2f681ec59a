/*
 * Ties the meeting manager, the engine and the meeting window together. The constructor hands the
 * window's views to the engine and connects the manager's signals to the window driver, so that
 * start() merely has to set the manager going. Quitting the application first releases the
 * engine's video, through a connection this object holds and cuts when it is destroyed. Static
 * helpers load Qt's translations and list the style sheets of a skin.
 */
#include "programs/meeting/JolvernProgram.h"

#include "brokers/RDataBaseFactory.h"
#include "meetingui/mainwindow/MeetingWindowFiles.h"
#include "meetingui/meetingcore/ZQPaasEngine.h"
#include "meetingui/meetingcore/ZQPaasEngineImpl.h"
#include "platform/corelib/RLog.h"
#include "programs/meeting/MainManager.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>

namespace {

// The skin's camera-off pictures and microphone marks beside the program.
bool installPictures()
{
    // The second call runs only if the first succeeds. A failure is logged and remembered, but
    // does not stop the program from being set up.
    const bool installed =
        Zq::RDaveVOView::installCameraOffPictures() && Zq::RDaveVOView::installTileMarkPictures();
    if (!installed)
        rtraceLog(3, "JolvernProgram: the tiles' pictures could not be laid beside the program");
    return installed;
}

// The engine's frames stop reaching the window's video area before the
// area's widget goes at quit.
QMetaObject::Connection releaseVideoAtQuit(ZQPaasEngine *engine)
{
    // Null for a null engine or another implementation. The empty connection returned then is one
    // the destructor can disconnect without effect.
    auto *engineImpl = dynamic_cast<Zq::RDaveVOPresenter::ZQPaasEngineImpl *>(engine);
    if (!engineImpl)
        return QMetaObject::Connection();
    return QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                            [engineImpl] { engineImpl->releaseVideo(); });
}

} // namespace

JolvernProgram::JolvernProgram(MainManager *manager, ZQPaasEngine *engine)
    : m_manager(manager)
    , m_releaseAtQuit(releaseVideoAtQuit(engine))
    , m_picturesInstalled(installPictures())
    , m_driver(m_ui.window())
{
    // The presenters reach the window and the components through the shared
    // record the engine fills when the host initialises it.
    if (auto *engineImpl = dynamic_cast<Zq::RDaveVOPresenter::ZQPaasEngineImpl *>(engine))
        engineImpl->setViews(m_ui.views());
    // With the driver as receiver, Qt drops these connections when it is destroyed, so the manager
    // may outlive this object.
    QObject::connect(manager, &MainManager::signal_meetingEntering, &m_driver,
                     &RMeetingWindowDriver::onEntering);
    QObject::connect(manager, &MainManager::signal_meetingJoined, &m_driver,
                     &RMeetingWindowDriver::onJoined);
    QObject::connect(manager, &MainManager::signal_meetingLeft, &m_driver,
                     &RMeetingWindowDriver::onLeft);
    QObject::connect(manager, &MainManager::signal_meetingForward, &m_driver,
                     &RMeetingWindowDriver::onForward);
}

JolvernProgram::~JolvernProgram()
{
    // The lambda holds a bare engine pointer and has no receiver whose end would cut the
    // connection. Left in place, it would still call the engine at quit after this object has
    // gone.
    QObject::disconnect(m_releaseAtQuit);
}

void JolvernProgram::keepRecordsIn(Zq::RDataBaseFactory *databases)
{
    Zq::RRtc::RRtcMasterControl *ctrl = rudvane::RRazUvodasEngineImp::instance()->masterCtrl();
    if (!ctrl || !databases)
        return;
    // A local copy, so the added broker takes effect only through setSetting() below.
    Zq::RBrokerSetting setting = ctrl->setting();
    setting.appendBroker(databases);
    ctrl->setSetting(setting);
}

// Returns how many files were installed, 0 if none matched. For "de_DE" it first looks for names
// ending in "de_DE.qm"; if there are none, the short form "de" finds "qtbase_de.qm".
int JolvernProgram::installToolkitTranslations(const QString &qtFolder, const QString &language,
                                               QObject *parent)
{
    const QDir folder(qtFolder);
    QStringList files = folder.entryList({QStringLiteral("*%1.qm").arg(language)}, QDir::Files);
    if (files.isEmpty())
        files = folder.entryList({QStringLiteral("*%1.qm").arg(QLocale(language).bcp47Name())},
                                 QDir::Files);
    int installed = 0;
    for (const QString &file : files) {
        // installTranslator() does not take ownership, and a translator must live as long as it is
        // in use: the parent keeps the installed ones, and a failed one is deleted at once.
        auto *translator = new QTranslator(parent);
        if (translator->load(file, qtFolder) && QCoreApplication::installTranslator(translator)) {
            ++installed;
        } else {
            rtraceLog(3, "JolvernProgram: the toolkit's translation {0} could not be installed",
                      file.toStdString());
            delete translator;
        }
    }
    return installed;
}

QList<QString> JolvernProgram::meetingStyleSheets(const QString &skin, float displayRatio)
{
    const QString folder = skin == QLatin1String("blue") ? QStringLiteral("default") : skin;
    // Only a ratio of exactly 1 takes the normal sheets; 1.25 takes the HD ones, and so does 0.75.
    const bool hd = displayRatio != 1.0f;
    if (hd) {
        QList<QString> sheets{QStringLiteral(":/qss/Resources/mivarexviewHD.qss")};
        for (const char *name : {"RMainWindowHD", "RPanelLeaveMeetingHD", "RPanelAttendManagerHD",
                                 "PelmarkShareHD", "layoutHD", "systemsettingHD", "RimWidgetHD"})
            sheets.append(QStringLiteral(":/%1QssHD/Resources/image/skin/%2/qssHD/%3.qss")
                              .arg(folder, folder, QLatin1String(name)));
        return sheets;
    }
    // The general sheet comes first, then the skin's seven. "orange" gives
    // ":/orangeQss/Resources/image/skin/orange/qss/RMainWindow.qss", while "blue" looks under
    // "default" in both places.
    QList<QString> sheets{QStringLiteral(":/qss/Resources/mivarexview.qss")};
    for (const char *name : {"RMainWindow", "RPanelLeaveMeeting", "RPanelAttendManager",
                             "PelmarkShare", "layout", "systemsetting", "RimWidget"})
        sheets.append(QStringLiteral(":/%1Qss/Resources/image/skin/%2/qss/%3.qss")
                          .arg(folder, folder, QLatin1String(name)));
    return sheets;
}

// The constructor has already connected the driver, so it sees the manager's signals from the
// first meeting on.
void JolvernProgram::start()
{
    m_manager->start();
}
