#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The per-user key that seals stored passwords lives below XDG_CONFIG_HOME: keep the tests'
// key in a private temporary folder.
int main(int argc, char **argv)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
