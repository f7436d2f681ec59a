#pragma once

// Jolvern as main() sets it up once the application, its log and its
// translation are there: the skin's pictures beside the program, the
// meeting window with its components registered with the engine, the window
// driven through each meeting's course by the manager, and the engine's
// frames stopped before the window's video area goes at quit. start() then
// opens the host's channel (or takes the one a test gave the manager).
// main() makes one; the tests make the same one. GUI thread only.
#include "programs/meeting/JolvernViews.h"
#include "programs/meeting/RMeetingWindowDriver.h"

#include <QList>
#include <QMetaObject>
#include <QString>

class MainManager;
class ZQPaasEngine;
namespace Zq {
class RDataBaseFactory;
}

class JolvernProgram
{
public:
    // Neither is owned; both outlive the program object.
    JolvernProgram(MainManager *manager, ZQPaasEngine *engine);
    ~JolvernProgram();
    JolvernProgram(const JolvernProgram &) = delete;
    JolvernProgram &operator=(const JolvernProgram &) = delete;

    void start();

    // The meeting's own records (how each camera is steered, the address
    // books) kept in the application folder's databases, as the main
    // program keeps its own: made through `databases`, which outlives the
    // meeting's engine. Called once, before the engine starts.
    static void keepRecordsIn(Zq::RDataBaseFactory *databases);

    // The toolkit's own translations of the language (its dialogs' buttons,
    // the edit fields' menus), from qtFolder: the files "*<language>.qm",
    // else those of the language's BCP 47 name. Each that loads is
    // installed, owned by parent; their number is returned.
    static int installToolkitTranslations(const QString &qtFolder, const QString &language,
                                          QObject *parent);

    // The meeting skin's style sheets, in the order they apply (a later one
    // overrides an earlier): the normal list at a display ratio of exactly
    // 1.0, the HD list at any other. The skin "blue" is the "default"
    // folder; any other name is its own folder.
    static QList<QString> meetingStyleSheets(const QString &skin, float displayRatio);

    JolvernViews &ui() { return m_ui; }
    RMeetingWindowDriver &driver() { return m_driver; }

private:
    MainManager *const m_manager;
    // Connected before the window is made, so that it runs before the
    // window's own quit handling; dropped with the program.
    const QMetaObject::Connection m_releaseAtQuit;
    // Made before the views: the pictures lie beside the program before any
    // tile asks the render library for one.
    const bool m_picturesInstalled;
    JolvernViews m_ui;
    RMeetingWindowDriver m_driver;
};
