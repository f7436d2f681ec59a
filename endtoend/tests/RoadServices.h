// What both road tests start before any user's program: the local service
// and the call server of one build folder, as scripts/run.sh starts them,
// and the small helpers around a program of that folder.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QJsonArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>

namespace road {

// A safety limit for a loaded machine, never a pace: each wait ends as soon
// as what it waits for is there.
constexpr int kStepLimitMs = 120000;

// The programs' folder: QUENLOR_ROAD_BIN, else this tree's bin/.
QString binFolder();

// With QUENLOR_ROAD_SHOTS naming a folder, the screen of a step is kept
// there as <step>.png, to be looked at.
void keep(const QImage &screen, const char *step);

// A program of the folder with the environment given, its merged output
// appended to `output` as it comes.
std::unique_ptr<QProcess> startProgram(const QString &bin, const QString &name,
                                       const QStringList &args, const QProcessEnvironment &env,
                                       QByteArray *output);

// Ends a program: asked first, killed when it does not go.
void stopProgram(QProcess *p);

class Services
{
public:
    // Starts the service on the folder's seed and, once it says its
    // addresses, the call server with run.sh's scene on the same data
    // folder. An empty answer when both listen, else what failed.
    QString start(const QString &bin, const QString &dataDir, const QProcessEnvironment &env);

    bool running() const;
    void stop();

    // The seed's user records (account, password, ...).
    QJsonArray seedUsers() const;

    // The ends of both programs' output, for a failure's message.
    QByteArray said(int serviceChars, int callServerChars) const;

    // What the service said when it listened; `publisher` may be empty.
    QString address, push, ca, publisher;
    QString seed, scene;
    QByteArray serviceOut, callServerOut;
    std::unique_ptr<QProcess> service, callServer;

private:
    QString lineOfService(const char *key) const;
};

} // namespace road
