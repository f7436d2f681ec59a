// The plug-ins' per-user settings live in nested folders; files an earlier
// version left in one folder whose name joined the parts with backslashes
// move there once, and a file already in the new place is kept.
#include "platform/plugincore/RUserConfigFolder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

QString joined()
{
    return QStringLiteral("%1\\%2\\config")
        .arg(QCoreApplication::organizationName(), QCoreApplication::applicationName());
}

TEST(RUserConfigFolder, EarlierSettingsMoveToTheNestedFoldersOnce)
{
    QCoreApplication::setOrganizationName(QStringLiteral("FolderTestOrg"));
    QCoreApplication::setApplicationName(QStringLiteral("FolderTestApp"));
    QString oldApp, oldUser;
    {
        QSettings app(QSettings::IniFormat, QSettings::UserScope, joined(),
                      QStringLiteral("AppConfig"));
        app.setValue(QStringLiteral("AppId"), QStringLiteral("kept-app"));
        oldApp = app.fileName();
        QSettings user(QSettings::IniFormat, QSettings::UserScope, joined(),
                       QStringLiteral("UserConfig"));
        user.setValue(QStringLiteral("MyConferenceID"), QStringLiteral("old-number"));
        oldUser = user.fileName();
    }
    const QString nested = QStringLiteral("FolderTestOrg/FolderTestApp/config");
    {
        // Already in the new place: this one stays as it is.
        QSettings user(QSettings::IniFormat, QSettings::UserScope, nested,
                       QStringLiteral("UserConfig"));
        user.setValue(QStringLiteral("MyConferenceID"), QStringLiteral("new-number"));
    }
    ASSERT_TRUE(QFileInfo::exists(oldApp));

    EXPECT_EQ(RUserConfigFolder::organisation(), nested);
    QSettings app(QSettings::IniFormat, QSettings::UserScope, RUserConfigFolder::organisation(),
                  QStringLiteral("AppConfig"));
    EXPECT_EQ(app.value(QStringLiteral("AppId")).toString(), QStringLiteral("kept-app"));
    EXPECT_FALSE(QFileInfo::exists(oldApp)) << "moved, not copied";
    EXPECT_FALSE(app.fileName().contains(QLatin1Char('\\'))) << app.fileName().toStdString();
    QSettings user(QSettings::IniFormat, QSettings::UserScope, nested,
                   QStringLiteral("UserConfig"));
    EXPECT_EQ(user.value(QStringLiteral("MyConferenceID")).toString(),
              QStringLiteral("new-number"));
    EXPECT_TRUE(QFileInfo::exists(oldUser)) << "the earlier file is left where a newer one is";
}

} // namespace
