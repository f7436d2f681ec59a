#pragma once

// A plug-in of the build, loaded as the main program's host loads it: by exact path from the
// program folder (QUENLOR_TEST_BIN) through QPluginLoader, with an application folder of its
// own (QUENLOR_APP_DIR, a fresh temporary folder) for as long as this object lives.

#include <QDir>
#include <QFile>
#include <QPluginLoader>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace testsupport {

class BuiltPlugin
{
public:
    // fileName: the library's file name in the program folder ("libKestiva.so").
    explicit BuiltPlugin(const QString &fileName)
        : loader_(QDir(QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN"))).filePath(fileName))
    {
        qputenv("QUENLOR_APP_DIR", QFile::encodeName(appDir_.path()));
    }
    ~BuiltPlugin() { qunsetenv("QUENLOR_APP_DIR"); }
    BuiltPlugin(const BuiltPlugin &) = delete;
    BuiltPlugin &operator=(const BuiltPlugin &) = delete;

    // Loads the library; the loader's reason when it cannot.
    ::testing::AssertionResult load()
    {
        if (loader_.load())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << loader_.errorString().toStdString();
    }
    QPluginLoader &loader() { return loader_; }

private:
    QTemporaryDir appDir_;
    QPluginLoader loader_;
};

} // namespace testsupport
