// The incoming-call window as an invitation pushed by the service opens
// it, checked by its picture and for texts that do not fit.
#include "platform/guikit/tests/TitleButtonChecks.h"
#include "plugins/home/tests/FakeBus.h"
#include "plugins/incomingcall/MostrelWgt.h"
#include "testsupport/GtestWait.h"

#include "messages/RPushInvitation_t.h"
#include "testsupport/Pictures.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace pictures = testsupport::pictures;

namespace {

// No sound in a picture test.
class SilentRing : public Mostrel::RingPlayer
{
public:
    // All three calls do nothing, so the window can go through its ringing without a media player.
    void setMedia(const QString &) override {}
    void play() override {}
    void stop() override {}
};

TEST(IncomingCallPictures, AnInvitationRings)
{
    // A true result ends the test here, before this process changes its environment or makes a
    // window.
    if (pictures::runInChildren())
        return;
    QTemporaryDir appDir;
    ASSERT_TRUE(appDir.isValid());
    // The directory, its translations and its settings are all prepared before the window is
    // constructed.
    qputenv("QUENLOR_APP_DIR", QFile::encodeName(appDir.path()));
    ASSERT_TRUE(QDir().mkpath(appDir.filePath(QStringLiteral("config"))));
    ASSERT_TRUE(QDir().mkpath(appDir.filePath(QStringLiteral("translations"))));
    const QDir bin(QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")));
    for (const char *name : {"Mostrel.zh_CN.qm", "Mostrel.en_CN.qm"})
        QFile::copy(bin.filePath(QStringLiteral("translations/") + QLatin1String(name)),
                    appDir.filePath(QStringLiteral("translations/") + QLatin1String(name)));
    {
        // The inner block destroys the QSettings object, which writes its pending values to the
        // file before the window is made.
        QSettings ini(appDir.filePath(QStringLiteral("config/davevo.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Language/currentLanguage"), pictures::languageSetting());
        ini.setValue(QStringLiteral("meetingcalloption/callsetting"), QString());
    }

    // The configuration keeps a pointer to the bus, so the bus is declared first and destroyed
    // last.
    FakeBus bus;
    FakeConfig config{&bus};
    auto window = std::make_unique<Mostrel::MostrelWgt>(
        &config, nullptr, [] { return std::unique_ptr<Mostrel::RingPlayer>(new SilentRing); });

    // The invitation is serialised twice over: first into the message's data, then the whole
    // message with its header into the text that the bus carries.
    slothjson::RPushInvitation_t call;
    call.callin_joinmeeting_ifon.conferenceId = "7770009";
    call.callin_joinmeeting_ifon.nickname = "Ida Lindqvist";
    call.callin_joinmeeting_ifon.pwd = "pw";
    call.callin_joinmeeting_ifon.token = "inviter-token";
    call.callin_joinmeeting_ifon.speicalType = 3;
    call.invitednickname = "Ida Lindqvist";
    slothjson::RMessage_t message;
    message.header.endpoint = "conferences:mostrel:meetingcallin";
    message.header.to = "client";
    message.header.action = 1;
    slothjson::dump_to_string(call, message.data);
    std::string text;
    slothjson::dump_to_string(message, text);
    Q_EMIT bus.messageReceived(text);
    // The picture is taken only once the window system has exposed the window; a grab made earlier
    // could miss its final layout.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), ::testsupport::kWaitLimitMs));

    pictures::expectPicture(window.get(), QStringLiteral("incoming-call"));
    // The expected button places are scaled with the picture: 1.5 for the "1.5x" ratio and 1.0 for
    // every other.
    expectTitleButtonsInPlace(window.get(), {"btnMin", "btnClose"},
                              pictures::ratio() == QLatin1String("1.5x") ? 1.5F : 1.0F);
    pictures::expectNoCutTexts(window.get());
    // The window is destroyed while its application directory is still set in the environment.
    window.reset();
    qunsetenv("QUENLOR_APP_DIR");
}

} // namespace
