#include "qtcore/settings/RSettingData.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QApplication *app()
{
    static int argc = 1;
    static char name[] = "WendrillSettingsTests";
    static char *argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication *a = new QApplication(argc, argv);
    return a;
}

class RSettingDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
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
    RSettingData copy = *data;
    EXPECT_EQ(copy.getSkinType(), SKIN_ORCHID);
    EXPECT_EQ(copy.localPath(), QStringLiteral("/x"));
}

} // namespace
