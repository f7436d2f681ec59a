// The program's settings as shipped: the build puts programs/main/config/davevo.ini
// into the program's config folder, and on its first start the meeting's
// tool-bar components read it from there. With the shipped file they make
// their sign-in, vote, captions and chat buttons; without any file the
// sign-in and vote buttons stay away (their default is off).
#include "meetingui/chat/RChatComponent.h"
#include "meetingui/chat/RRealtimesubtitleComponent.h"
#include "meetingui/chat/RSignComponent.h"
#include "meetingui/chat/RVoteComponent.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// A program folder of its own for one start, given back at the end.
class ProgramFolder
{
public:
    ProgramFolder()
        : m_old(qgetenv("QUENLOR_APP_DIR"))
        , m_hadOld(qEnvironmentVariableIsSet("QUENLOR_APP_DIR"))
    {
        qputenv("QUENLOR_APP_DIR", m_dir.path().toLocal8Bit());
    }
    ~ProgramFolder()
    {
        if (m_hadOld)
            qputenv("QUENLOR_APP_DIR", m_old);
        else
            qunsetenv("QUENLOR_APP_DIR");
    }
    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    const QByteArray m_old;
    const bool m_hadOld;
};

} // namespace

TEST(ShippedSettings, TheShippedFileNamesTheButtonsKeysAsTheComponentsReadThem)
{
    QSettings shipped(QStringLiteral(QUENLOR_SHIPPED_DAVEVO), QSettings::IniFormat);
    shipped.setIniCodec("UTF-8");
    ASSERT_EQ(shipped.status(), QSettings::NoError);
    for (const char *key : {"/TestControlBtn/BtnSign", "/TestControlBtn/BtnVote",
                            "/TestControlBtn/BtnRealtimesubtitle", "/TestControlBtn/BtnChat"}) {
        ASSERT_TRUE(shipped.contains(QString::fromLatin1(key))) << key;
        EXPECT_TRUE(shipped.value(QString::fromLatin1(key)).toBool()) << key;
    }
    // Non-zero would move cloud recording out of the moderator menu.
    EXPECT_EQ(shipped.value(QStringLiteral("/TestControlBtn/BtnRecord"), -1).toInt(), 0);
    // The meeting window asks for the company's video watermark and shows
    // it when the company has it on.
    EXPECT_TRUE(shipped.value(QStringLiteral("/rmainwindow/VideoWaterMarkUsed"), false).toBool());
}

TEST(ShippedSettings, AFirstStartShowsTheButtonsTheShippedFileTurnsOn)
{
    const struct
    {
        const char *what;
        bool shipped;
        bool sign, vote, subtitle, chat;
    } cases[] = {
        {"the shipped file in the config folder", true, true, true, true, true},
        {"no file at all", false, false, false, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder program;
        ASSERT_TRUE(program.isValid());
        // The folder the components ask for is the program's own.
        const QString configFolder = Wendrill::getAppConfigPath();
        ASSERT_EQ(QDir::cleanPath(configFolder), QDir(program.path()).filePath("config"));
        if (c.shipped) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(QUENLOR_SHIPPED_DAVEVO),
                                    configFolder + QStringLiteral("davevo.ini")));
        }

        QWidget bar;
        Zq::RDaveVOView::RSignComponent sign;
        Zq::RDaveVOView::RVoteComponent vote;
        Zq::RDaveVOView::RRealtimesubtitleComponent subtitle;
        Zq::RDaveVOView::RChatComponent chat;
        QWidget *signButton = sign.getHomePageButton(&bar);
        QWidget *voteButton = vote.getHomePageButton(&bar);
        QWidget *subtitleButton = subtitle.getHomePageButton(&bar);
        QWidget *chatButton = chat.getHomePageButton(&bar);
        EXPECT_EQ(signButton != nullptr, c.sign);
        EXPECT_EQ(voteButton != nullptr, c.vote);
        EXPECT_EQ(subtitleButton != nullptr, c.subtitle);
        EXPECT_EQ(chatButton != nullptr, c.chat);
        if (signButton) {
            EXPECT_EQ(signButton->objectName(), QStringLiteral("btnSign"));
        }
        if (voteButton) {
            EXPECT_EQ(voteButton->objectName(), QStringLiteral("btnVote"));
        }
    }
}
