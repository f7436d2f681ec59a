// The settings dialog: it stores what its pages choose in both settings
// files only once a definition is committed (OK, Cancel and Close of the
// weak-machine warning), reads its own settings, and switches its pages.
#include "meetingui/settings/Acquen.h"
#include "meetingui/settings/RPanelGeneralSetting.h"
#include "meetingui/settings/SystemSettingGraphicButton.h"
#include "meetingui/sharing/RPanelMeetingShareSetting.h"
#include "platform/guikit/RConfirmBox.h"
#include "platform/guikit/RTipDialog.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QString davevo()
{
    return Wendrill::getAppConfigPath(QString()) + QStringLiteral("davevo.ini");
}

QString media()
{
    return QDir(Wendrill::getAppPath()).filePath(QStringLiteral("MediaConfig.ini"));
}

// A fresh program folder's settings for each dialog.
void writeSettings(const QByteArray &extra)
{
    QFile::remove(media());
    QFile f(davevo());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[Language]\ncurrentLanguage=en\n"
            "[videoencodelevelEn]\n"
            "a=UltraHD 1920 1080 30 4000 1000\n"
            "b=HighDefinition 1280 720 30 2000 500\n"
            "c=StandardDefinition 960 540 25 1000 300\n" +
            extra);
    f.close();
}

QString value(const QString &file, const char *key)
{
    QSettings s(file, QSettings::IniFormat);
    return s.value(QLatin1String(key)).toString();
}

} // namespace

TEST(SettingsDialogTest, BothFilesHoldOnlyCommittedDefinitions)
{
    enum Answer { Ok, Cancel, Close };
    for (Answer answer : {Ok, Cancel, Close}) {
        writeSettings(QByteArray());
        Acquen dialog;
        RPanelGeneralSetting *general = dialog.generalSettingWidget();
        general->setHardware(2, QStringLiteral("Intel i3")); // a weak machine
        QComboBox *levels = general->combo("comboBox_articulation");
        ASSERT_EQ(levels->count(), 3);
        levels->setCurrentIndex(0);
        ASSERT_NE(general->confirmBox(), nullptr);
        // The warning waits: neither file holds high definition.
        EXPECT_NE(value(davevo(), "/video/FrameRate_w"), QStringLiteral("1920"));
        EXPECT_NE(value(media(), "/video/VideoEncodeWidth_H"), QStringLiteral("1920"));
        RConfirmBox *box = general->confirmBox();
        if (answer == Ok)
            Q_EMIT box->okButtonClicked();
        else if (answer == Cancel)
            Q_EMIT box->cancleButtonClicked();
        else
            Q_EMIT box->closeButtonClicked();
        const char *width = answer == Ok ? "1920" : "1280";
        EXPECT_EQ(value(davevo(), "/video/FrameRate_w"), QLatin1String(width)) << answer;
        EXPECT_EQ(value(media(), "/video/VideoEncodeWidth_H"), QLatin1String(width)) << answer;
        EXPECT_EQ(value(media(), "/video/VideoEncodeMaxBitrate_H"),
                  QLatin1String(answer == Ok ? "4000" : "2000"))
            << answer;
        if (answer == Ok) {
            ASSERT_NE(dialog.tipDialog(), nullptr);
            EXPECT_EQ(dialog.tipDialog()->tipMessage(), QStringLiteral("New meeting takes effect"));
        }
    }
}

TEST(SettingsDialogTest, ReadsItsSettings)
{
    struct Row
    {
        const char *list;
        QStringList items;
    } rows[] = {{"", {"14px", "20px", "24px"}}, {"12,16px,,20", {"12px", "16px", "20px"}}};
    for (const Row &r : rows)
        EXPECT_EQ(Acquen::fontSizeItems(QLatin1String(r.list)), r.items) << r.list;

    // A missing profile is written as 2; the poll duration reads in seconds.
    writeSettings("[videooptions]\npollduration=90000\n[render]\nnicknamefont=\"a,b\"\n");
    {
        Acquen dialog;
        EXPECT_EQ(value(davevo(), "/Setting/proFiles"), QStringLiteral("2"));
        EXPECT_EQ(dialog.shareSettingWidget()->comboBox()->currentText(),
                  QStringLiteral("H.264 High Profile"));
        EXPECT_EQ(dialog.readPollDuration(), 90);
        EXPECT_EQ(dialog.currentPage(), 0);
        // The sharing profile chosen is stored.
        dialog.shareSettingWidget()->comboBox()->setCurrentIndex(1);
        EXPECT_EQ(value(davevo(), "/Setting/proFiles"), QStringLiteral("0"));
    }
    // Without the General tab the dialog opens on the audio page.
    writeSettings("[SysPage]\nSysBtnGeneral=false\nSysBtnMeetShare=false\n");
    Acquen dialog;
    EXPECT_TRUE(dialog.tabButton(Acquen::ePageGeneral)->isHidden());
    EXPECT_TRUE(dialog.tabButton(Acquen::ePageShare)->isHidden());
    EXPECT_EQ(dialog.currentPage(), 1);
    dialog.show();
    EXPECT_EQ(dialog.currentPage(), 1);
    EXPECT_EQ(dialog.tabButton(Acquen::ePageAudio)->mouseState(),
              Zq::RDaveVOView::SystemSettingGraphicButton::Select);
    dialog.close();
    EXPECT_EQ(dialog.currentPage(), 1);
}

// A damaged serialised value (a list that claims some two thousand million
// entries) in the program's settings, as a value and as an item of a list: the
// dialog opens, keeps it as the text it is and reads the other keys.
TEST(SettingsDialogTest, ADamagedSerialisedValueIsKeptAsText)
{
    writeSettings("[render]\nnicknamefont=@Variant(\\0\\0\\0\\tx7f)\n"
                  "fontSizeList=12, @Variant(\\0\\0\\0\\tx7f)\n"
                  "[videooptions]\npollduration=90000\n"
                  "[SysPage]\nSysBtnGeneral=false\n");
    Acquen dialog;
    EXPECT_TRUE(dialog.tabButton(Acquen::ePageGeneral)->isHidden());
    EXPECT_FALSE(dialog.tabButton(Acquen::ePageShare)->isHidden());
    EXPECT_EQ(dialog.currentPage(), 1);
    EXPECT_EQ(dialog.readPollDuration(), 90);
    const QString font = value(davevo(), "/render/nicknamefont");
    EXPECT_TRUE(font.startsWith(QStringLiteral("@Variant("))) << font.toStdString();
}

TEST(SettingsDialogTest, TabsSwitchPagesAndTheTitleBarCloses)
{
    writeSettings(QByteArray());
    Acquen dialog;
    dialog.show();
    struct Row
    {
        Acquen::eSettingPageType type;
        int page;
    } rows[] = {{Acquen::ePageAudio, 1},
                {Acquen::ePageVideo, 2},
                {Acquen::ePageShare, 3},
                {Acquen::ePageGeneral, 0}};
    for (const Row &r : rows) {
        QTest::mouseClick(dialog.tabButton(r.type), Qt::LeftButton);
        EXPECT_EQ(dialog.currentPage(), r.page);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(dialog.tabButton(Acquen::eSettingPageType(i))->mouseState() ==
                          Zq::RDaveVOView::SystemSettingGraphicButton::Select,
                      i == r.page)
                << r.page << " " << i;
    }
    QSignalSpy polls(&dialog, &Acquen::signal_changeVideoPollduration);
    dialog.generalSettingWidget()->selectPollDuration(120);
    ASSERT_EQ(polls.count(), 1);
    EXPECT_EQ(value(davevo(), "/videooptions/pollduration"), QStringLiteral("120000"));
    QMetaObject::invokeMethod(&dialog, "slot_buttonClicked", Q_ARG(int, 4));
    EXPECT_FALSE(dialog.isVisible());
}

// A catalogue installed while the dialog lives writes nothing to the
// program's output (a line per change filled it).
QStringList g_lines;
void keepLine(QtMsgType, const QMessageLogContext &, const QString &line)
{
    g_lines << line;
}

TEST(SettingsDialogTest, ALanguageChangeWritesNoLine)
{
    writeSettings(QByteArray());
    Acquen dialog;
    g_lines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepLine);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&dialog, &change);
    qInstallMessageHandler(previous);
    EXPECT_TRUE(g_lines.filter(QStringLiteral("LanguageChange")).isEmpty())
        << g_lines.join(QLatin1Char('\n')).toStdString();
}

// The Audio page's level bars show their empty track before any sound: at
// level 0 each bar is a grey line clearly set off from the white page, and
// a level fills it from the left in the bar's blue.
TEST(SettingsDialogTest, TheLevelBarsShowTheirTrackAtLevelZero)
{
    writeSettings(QByteArray());
    Acquen dialog;
    dialog.show();
    QTest::mouseClick(dialog.tabButton(Acquen::ePageAudio), Qt::LeftButton);
    ASSERT_EQ(dialog.currentPage(), int(Acquen::ePageAudio));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    for (const char *name : {"progressBar_detspeaker", "progressBar_microphone"}) {
        SCOPED_TRACE(name);
        auto *bar = dialog.findChild<QProgressBar *>(QLatin1String(name));
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->isVisible());
        bar->setValue(0);
        EXPECT_GE(bar->height(), 4);
        EXPECT_GE(bar->width(), 100);
        QImage page = dialog.grab().toImage();
        const QPoint at = bar->mapTo(&dialog, QPoint(bar->width() / 2, bar->height() / 2));
        const QColor track(page.pixel(at));
        const QColor around(page.pixel(at - QPoint(0, bar->height())));
        EXPECT_EQ(around, QColor(Qt::white));
        const int contrast = qAbs(track.red() - around.red()) +
                             qAbs(track.green() - around.green()) +
                             qAbs(track.blue() - around.blue());
        EXPECT_GE(contrast, 60) << "track " << track.name().toStdString();
        bar->setValue(bar->maximum() / 2);
        page = dialog.grab().toImage();
        const QPoint filled = bar->mapTo(&dialog, QPoint(bar->width() / 4, bar->height() / 2));
        EXPECT_EQ(QColor(page.pixel(filled)), QColor(0x25, 0x76, 0xFF));
        bar->setValue(0);
    }
}
