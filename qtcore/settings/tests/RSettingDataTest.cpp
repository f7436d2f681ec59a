/*
 * Checks how RSettingData builds up the application's style sheet, substitutes fonts and stores
 * its settings. The tests share one QApplication, created by the first call of app(), and one
 * settings singleton. The fixture therefore resets the style sheet before each test and writes two
 * small sheets into a fresh temporary directory. Skin type and local path are not reset, so a test
 * has to set them before reading them.
 */
#include "qtcore/settings/RSettingData.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QApplication *app()
{
    // QApplication keeps references to argc and argv for as long as it lives, so they are static
    // rather than locals of the first call.
    static int argc = 1;
    static char name[] = "WendrillSettingsTests";
    static char *argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A machine's fontconfig as Debian installs it: the packages' fonts and
    // no alias for the family the sheets name (the picture tests' file has
    // one, which would hide a missing substitution).
    static QTemporaryDir fonts;
    // The configuration must be on disk and named in the environment before QApplication is
    // constructed below, since fonts are looked up through whatever fontconfig loads first.
    QFile conf(fonts.filePath(QStringLiteral("fonts.conf")));
    if (conf.open(QIODevice::WriteOnly)) {
        conf.write("<?xml version=\"1.0\"?>\n<fontconfig>\n"
                   "<dir>/usr/share/fonts/truetype/dejavu</dir>\n"
                   "<dir>/usr/share/fonts/truetype/wqy</dir>\n"
                   "<cachedir prefix=\"xdg\">fontconfig</cachedir>\n</fontconfig>\n");
        // Closing flushes the buffered text, so fontconfig finds a whole file.
        conf.close();
        qputenv("FONTCONFIG_FILE", conf.fileName().toLocal8Bit());
    }
    // Never deleted, so no widget or font code runs against a destroyed application while statics
    // are torn down at exit.
    static QApplication *a = new QApplication(argc, argv);
    return a;
}

class RSettingDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A known, non-empty start value: it shows that setMeetStyle appends to the present sheet
        // instead of replacing it.
        app()->setStyleSheet(QStringLiteral("QWidget{}"));
        ASSERT_TRUE(dir.isValid());
        a = write(QStringLiteral("a.qss"), "QLabel{color:red;}");
        b = write(QStringLiteral("b.qss"), "QPushButton{color:blue;}");
    }
    QString write(const QString &name, const QByteArray &text)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text);
        // The QFile destructor closes the file on return, so the text is written out before a test
        // reads the path.
        return path;
    }
    QTemporaryDir dir;
    QString a, b;
};

TEST_F(RSettingDataTest, SetMeetStyleAppendsReadableFilesInOrder)
{
    QList<QString> files = {a, dir.filePath(QStringLiteral("missing.qss")), b};
    RSettingData::setMeetStyle(files);
    EXPECT_EQ(app()->styleSheet(),
              QStringLiteral("QWidget{}QLabel{color:red;}QPushButton{color:blue;}"));
    // The text is appended to what the first call left, so the sheet grows from one copy of both
    // rules to two.
    RSettingData::setMeetStyle(files);
    EXPECT_EQ(app()->styleSheet(),
              QStringLiteral("QWidget{}QLabel{color:red;}QPushButton{color:blue;}"
                             "QLabel{color:red;}QPushButton{color:blue;}"))
        << "a second call appends a second copy";
}

TEST_F(RSettingDataTest, EmptyOrUnreadableListLeavesTheStyleSheet)
{
    QList<QString> none;
    RSettingData::setMeetStyle(none);
    QList<QString> missing = {dir.filePath(QStringLiteral("x.qss"))};
    RSettingData::setMeetStyle(missing);
    EXPECT_EQ(app()->styleSheet(), QStringLiteral("QWidget{}"));
}

// Without the family the sheets name, their texts draw with the CJK family
// the packages install, Latin and Chinese alike, as in the pictures.
TEST_F(RSettingDataTest, TheSheetsFamilyDrawsWithThePresentCjkFamily)
{
    const QString present = QStringLiteral("WenQuanYi Micro Hei");
    if (!QFontDatabase().families().contains(present))
        GTEST_SKIP() << "fonts-wqy-microhei is not installed";
    // With the real family installed, Qt would draw with it and never try the substitute, so the
    // check below would prove nothing.
    ASSERT_FALSE(QFontDatabase().families().contains(QStringLiteral("Microsoft YaHei")));
    QList<QString> none;
    // An empty list is enough here: the substitution happens before the loop over the files.
    RSettingData::setMeetStyle(none);
    for (const char *family :
         {"Microsoft YaHei", "Microsoft YaHei UI", "微软雅黑", "PingFangSC-Regular"}) {
        QLabel label(QString::fromUtf8("编辑名称 Edit name"));
        label.setStyleSheet(QStringLiteral("QLabel{font-family:\"%1\";font-size:14px;}")
                                .arg(QString::fromUtf8(family)));
        // Applies the style sheet's font without showing the label; QFontInfo then reports the
        // family really matched, not the one asked for.
        label.ensurePolished();
        EXPECT_EQ(QFontInfo(label.font()).family().toStdString(), present.toStdString()) << family;
    }
}

TEST_F(RSettingDataTest, SkinTypeAndLocalPath)
{
    RSettingData *data = RSettingData::instance();
    EXPECT_EQ(data, RSettingData::instance());
    data->setSkinType(SKIN_GREEN);
    EXPECT_EQ(data->getSkinType(), SKIN_GREEN);
    EXPECT_EQ(app()->styleSheet(), QStringLiteral("QWidget{}"))
        << "storing a type installs nothing";
    data->applySkinType(SKIN_ORCHID); // the program ships none of the built-in skins
    EXPECT_EQ(data->getSkinType(), SKIN_ORCHID);
    EXPECT_EQ(app()->styleSheet(), QStringLiteral("QWidget{}"));
    data->setLocalPath(QStringLiteral("/x"));
    EXPECT_EQ(data->localPath(), QStringLiteral("/x"));
    // The copy is independent of the singleton and takes both values along.
    RSettingData copy = *data;
    EXPECT_EQ(copy.getSkinType(), SKIN_ORCHID);
    EXPECT_EQ(copy.localPath(), QStringLiteral("/x"));
}

} // namespace
