// The meeting window's catalogues as the build makes them: the panel, its
// rows and its menu in the catalogue's language, and the source texts where
// the program folder holds none.
#include "meetingui/mainwindow/MeetingWindowFiles.h"
#include "meetingui/participants/RPanelAttendeeMenu.h"
#include "meetingui/participants/RPanelAttendeesManage.h"
#include "meetingui/participants/RparticipantDelegate.h"
#include "platform/guikit/RTipTitleBar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

using namespace Zq::RDaveVOView;

namespace {

QString builtCatalogue(const QString &name)
{
    return QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")) + QStringLiteral("/translations/") +
           name;
}

// A translator installed for one scope, removed before the next case.
struct Installed
{
    explicit Installed(const QString &file)
    {
        loaded = translator.load(file) && QCoreApplication::installTranslator(&translator);
    }
    ~Installed() { QCoreApplication::removeTranslator(&translator); }
    QTranslator translator;
    bool loaded = false;
};

struct Shown
{
    QString muteAll;
    QString title;
    QString focusEntry;
};

Shown shownTexts()
{
    RPanelAttendeesManage panel(nullptr, 1.0f);
    RPanelAttendeeMenu menu(nullptr, 1.0f);
    Shown s;
    if (auto *b = panel.findChild<QPushButton *>(QStringLiteral("btnMuteAll")))
        s.muteAll = b->text();
    if (auto *strip = panel.findChild<RTipTitleBar *>(QStringLiteral("titlebar")))
        s.title = strip->titleText();
    if (auto *b = menu.findChild<QPushButton *>(QStringLiteral("ymenu_btnSetFocus")))
        s.focusEntry = b->text();
    return s;
}

} // namespace

TEST(MeetingCatalogues, ThePanelAndItsMenuShowTheCataloguesLanguage)
{
    struct Case
    {
        const char *file;
        Shown expected;
    } cases[] = {
        {"Mivarex_zh.qm",
         {QStringLiteral("全体静音"), QStringLiteral("参会者"), QStringLiteral("设为焦点")}},
        // The menu's own texts are Chinese; the English catalogue gives them
        // in English and keeps the others' English.
        {"Mivarex_en.qm",
         {QStringLiteral("Mute all"), QStringLiteral("Participants"), QStringLiteral("Set focus")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        Installed installed(builtCatalogue(QString::fromLatin1(c.file)));
        ASSERT_TRUE(installed.loaded) << builtCatalogue(QString::fromLatin1(c.file)).toStdString();
        const Shown s = shownTexts();
        EXPECT_EQ(s.muteAll, c.expected.muteAll);
        EXPECT_EQ(s.title, c.expected.title);
        EXPECT_EQ(s.focusEntry, c.expected.focusEntry);
    }
    // A row's role and terminal texts, which the row item translates in its
    // own class, follow the catalogue too.
    Installed chinese(builtCatalogue(QStringLiteral("Mivarex_zh.qm")));
    ASSERT_TRUE(chinese.loaded);
    EXPECT_EQ(RparticipantDelegate::identityText(false, true, false, true, false),
              QStringLiteral("(主持人)"));
    EXPECT_EQ(RparticipantDelegate::onlineText(false, 0), QStringLiteral("[离线]"));
}

// The window loads the catalogue from the program folder's "translations":
// with none there it reports the failure and the texts stay English; with the
// built one there the panel is Chinese.
TEST(MeetingCatalogues, TheWindowsLoadingFromTheProgramFolder)
{
    const QString folder = programFile(QStringLiteral("translations"));
    QDir(folder).removeRecursively();
    QTranslator *translator = nullptr;
    EXPECT_FALSE(installMeetingTranslator(translator));
    const Shown english = shownTexts();
    EXPECT_EQ(english.muteAll, QStringLiteral("All mute"));
    EXPECT_EQ(english.focusEntry, QStringLiteral("设为焦点"));

    // Either language's name, so the case holds whichever the configuration
    // chose; the Chinese texts show the file was the one loaded.
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString &name : {QStringLiteral("Mivarex_zh.qm"), QStringLiteral("Mivarex_en.qm")})
        ASSERT_TRUE(
            QFile::copy(builtCatalogue(QStringLiteral("Mivarex_zh.qm")), folder + "/" + name));
    EXPECT_TRUE(installMeetingTranslator(translator));
    EXPECT_EQ(shownTexts().muteAll, QStringLiteral("全体静音"));
    QCoreApplication::removeTranslator(translator);
    delete translator;
    QDir(folder).removeRecursively();
}

// The share bar's participants button and the meeting bar's name the
// participants with one word in each catalogue.
TEST(MeetingCatalogues, TheShareBarAndTheMeetingBarNameTheParticipantsAlike)
{
    for (const char *file : {"Mivarex_zh.qm", "Mivarex_en.qm"}) {
        SCOPED_TRACE(file);
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(builtCatalogue(QLatin1String(file))));
        const QString shareBar =
            catalogue.translate("Zq::RDaveVOView::PelmarkShareControlBar", "Attendees");
        const QString meetingBar =
            catalogue.translate("Zq::RDaveVOView::RParticipantComponent", "Participants");
        EXPECT_FALSE(shareBar.isEmpty());
        EXPECT_EQ(shareBar, meetingBar);
    }
}
