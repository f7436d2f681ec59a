// The windows of the main program and of its small plug-ins in the language
// the user chose: the catalogues the build makes, loaded as the program loads
// them at start-up, leave no Chinese on an English screen and no English
// source text on a Chinese one.
#include "platform/guikit/RConfirmBox.h"
#include "plugins/about/Sorveni.h"
#include "plugins/incomingcall/MostrelWgt.h"
#include "plugins/invitation/ZorbaniWindow.h"
#include "plugins/layoutchooser/MeetLayoutWidget.h"
#include "plugins/personaldata/PersonalSettingDisplay.h"
#include "plugins/screenshare/RScreenSharingDialog.h"
#include "programkit/devicetest/DeviceDetection.h"
#include "programs/main/pluginhost/tests/HostTestSupport.h"
#include "programs/main/shell/MainManager.h"
#include "programs/main/shell/StartupSettings.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Every text a window puts on the screen when shown: its title, its labels, buttons,
// group titles, placeholders and tool tips.
QStringList shownTexts(QWidget *window)
{
    QStringList texts;
    const auto add = [&texts](const QString &text) {
        if (!text.trimmed().isEmpty())
            texts << text;
    };
    add(window->windowTitle());
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        // What the window would not show when it is shown.
        if (widget != window && !widget->isVisibleTo(window))
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget))
            add(label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(button->text());
        else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            add(edit->placeholderText());
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            add(group->title());
        add(widget->toolTip());
    }
    return texts;
}

const QRegularExpression kChinese(QStringLiteral("[\\x{3400}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
const QRegularExpression kWord(QStringLiteral("[A-Za-z]{2,}"));

struct Language
{
    const char *code;
    bool chinese;
};

class LanguageTest : public ::testing::TestWithParam<Language>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_app.isValid());
        // The program folder as the build lays it out: its settings and the
        // catalogues the build compiled.
        const QDir app(m_app.path());
        ASSERT_TRUE(app.mkpath(QStringLiteral("config")));
        {
            QSettings ini(app.filePath(QStringLiteral("config/davevo.ini")), QSettings::IniFormat);
            ini.setValue(QStringLiteral("Language/currentLanguage"),
                         QString::fromLatin1(GetParam().code));
        }
        for (const char *folder : {"translations", "translator/translations"}) {
            const QDir built(QStringLiteral(QUENLOR_BUILT_PROGRAM_DIR "/") +
                             QString::fromLatin1(folder));
            ASSERT_TRUE(app.mkpath(QString::fromLatin1(folder)));
            for (const QString &file : built.entryList({QStringLiteral("*.qm")}, QDir::Files))
                ASSERT_TRUE(QFile::copy(built.filePath(file),
                                        app.filePath(QString::fromLatin1(folder) + "/" + file)));
        }
        qputenv("QUENLOR_APP_DIR", QFile::encodeName(m_app.path()));

        // The start-up's translators, then the main manager's own.
        m_startup = Quenlor::installTranslators(QString::fromLatin1(GetParam().code), m_app.path(),
                                                nullptr);
        MainManager::Folders folders;
        folders.pluginFolder = hosttest::pluginDir();
        folders.configDefaultsFolder = QStringLiteral(QUENLOR_SHIPPED_XML_CONFIG);
        folders.iniFile = app.filePath(QStringLiteral("config/davevo.ini"));
        MainManager::setFoldersForTest(folders);
        m_parent = std::make_unique<QObject>();
        m_manager = MainManager::getInstance(m_parent.get());
    }
    void TearDown() override
    {
        m_parent.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainManager::setFoldersForTest({});
        qDeleteAll(m_startup);
        qunsetenv("QUENLOR_APP_DIR");
    }

    // The texts of the window that are in the other language.
    static QStringList wrongLanguage(QWidget *window, const QStringList &data = {})
    {
        QStringList wrong;
        for (const QString &text : shownTexts(window)) {
            const bool hasChinese = text.contains(kChinese);
            if (GetParam().chinese ? (!hasChinese && text.contains(kWord) && !data.contains(text))
                                   : hasChinese)
                wrong << text;
        }
        return wrong;
    }

    QTemporaryDir m_app;
    QList<QTranslator *> m_startup;
    std::unique_ptr<QObject> m_parent;
    MainManager *m_manager = nullptr;
};

TEST_P(LanguageTest, TheMainProgramsTipIsInTheChosenLanguage)
{
    const QString catalogue =
        QStringLiteral("/translations/main.%1.qm")
            .arg(GetParam().chinese ? QStringLiteral("zh_CN") : QStringLiteral("en_CN"));
    EXPECT_TRUE(m_manager->translationFile().endsWith(catalogue))
        << m_manager->translationFile().toStdString();

    // A command the program cannot read: its tip box.
    m_manager->setAppState(1);
    m_manager->cmdmMnage(hosttest::commands(7, "{}"), false);
    RConfirmBox *tip = m_manager->linkTip();
    ASSERT_NE(tip, nullptr);
    const QStringList texts = shownTexts(tip);
    EXPECT_TRUE(texts.contains(GetParam().chinese ? QStringLiteral("格式错误！")
                                                  : QStringLiteral("Format error!")))
        << texts.join(" | ").toStdString();
    EXPECT_EQ(wrongLanguage(tip), QStringList()) << texts.join(" | ").toStdString();
}

TEST_P(LanguageTest, ThePlugInWindowsAreInTheChosenLanguage)
{
    RQtProcess process;
    hosttest::FakeConfig config(&process);
    Mostrel::MostrelWgt call(&config);
    Kestiva::RScreenSharingDialog share(&config);
    ZorbaniWindow invitation(&config);
    PersonalSettingDisplay personal(&config);
    MeetLayoutWidget layout(&config);
    const struct
    {
        QWidget *window;
        const char *name;
        QStringList data;
    } windows[] = {
        {&call, "incoming call", {}},
        {&share, "screen share", {}},
        {&invitation, "invitation", {}},
        // The account line is "ID:" and the account in both languages.
        {&personal, "personal data", {QStringLiteral("ID:")}},
        {&layout, "layout", {}},
    };
    for (const auto &w : windows) {
        const QStringList texts = shownTexts(w.window);
        EXPECT_FALSE(texts.isEmpty()) << w.name;
        EXPECT_EQ(wrongLanguage(w.window, w.data), QStringList())
            << w.name << ": " << texts.join(" | ").toStdString();
    }
    // One text each whose translation shows the catalogue was loaded, not
    // only that the source text happens to pass.
    EXPECT_TRUE(shownTexts(&call).contains(GetParam().chinese ? QStringLiteral("接听")
                                                              : QStringLiteral("Answer")));
    EXPECT_TRUE(shownTexts(&share).contains(GetParam().chinese ? QStringLiteral("投屏记录")
                                                               : QStringLiteral("Share history")));
}

// The settings page stores a language chosen during the run for the next
// start: the windows opened after the choice, Device detection and About
// among them, stay in the language the program started with.
TEST_P(LanguageTest, ALanguageChosenDuringTheRunWaitsForTheNextStart)
{
    QTemporaryDir userConfig;
    ASSERT_TRUE(userConfig.isValid());
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(userConfig.path()));
    ASSERT_TRUE(Wendrill::setUserLanguage(GetParam().chinese ? QStringLiteral("en")
                                                             : QStringLiteral("zh")));
    QString pinned;
    ASSERT_TRUE(Wendrill::pinnedProgramLanguage(pinned));
    EXPECT_EQ(pinned, QString::fromLatin1(GetParam().code));
    EXPECT_EQ(Wendrill::getAppLanguageIsChinese(QStringLiteral("davevo.ini")), GetParam().chinese);
    RQtProcess process;
    hosttest::FakeConfig config(&process);
    {
        Sorveni about(&config);
        DeviceDetection detection(&config);
        for (QWidget *window :
             {static_cast<QWidget *>(&about), static_cast<QWidget *>(&detection)}) {
            const QStringList texts = shownTexts(window);
            EXPECT_FALSE(texts.isEmpty()) << window->objectName().toStdString();
            EXPECT_EQ(wrongLanguage(window), QStringList())
                << window->objectName().toStdString() << ": " << texts.join(" | ").toStdString();
        }
    }
    QFile::remove(Wendrill::userLanguageFile());
    if (oldConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTest,
                         ::testing::Values(Language{"en_CN", false}, Language{"zh_CN", true}),
                         [](const ::testing::TestParamInfo<Language> &info) {
                             return std::string(info.param.chinese ? "Chinese" : "English");
                         });

} // namespace
