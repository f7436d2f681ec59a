#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Every configuration file lives below the per-user data folder; point it at a private
// temporary folder so the tests never touch the real one.
int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QCoreApplication::setOrganizationName(QStringLiteral("QuenlorTest"));
    QCoreApplication::setApplicationName(QStringLiteral("config"));
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
