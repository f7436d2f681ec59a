#pragma once

// A plug-in of the build, loaded as the main program's host loads it: by exact path from the
// program folder (QUENLOR_TEST_BIN) through QPluginLoader, with an application folder
// (QUENLOR_APP_DIR) for as long as this object lives: a fresh temporary folder of its own, or
// one the test has made and filled. What the variable held before comes back afterwards.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QPluginLoader>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

class BuiltPlugin
{
public:
    // fileName: the library's file name in the program folder ("libKestiva.so"); the
    // application folder is a fresh temporary one.
    explicit BuiltPlugin(const QString &fileName)
        : ownAppDir_(std::make_unique<QTemporaryDir>())
        , loader_(programFolder().filePath(fileName))
    {
        useAppDir(ownAppDir_->path());
    }
    // The same with an application folder the test made (its settings, translations or
    // program files already there); the folder stays the test's.
    BuiltPlugin(const QString &fileName, const QString &appDir)
        : loader_(programFolder().filePath(fileName))
    {
        useAppDir(appDir);
    }
    ~BuiltPlugin()
    {
        if (hadAppDir_)
            qputenv(kAppDirVariable, previousAppDir_);
        else
            qunsetenv(kAppDirVariable);
    }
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

    // The library's root object as the interface the host asks of it (the page or module
    // factory); null when the library is not loaded or its root object is no such factory.
    template <typename Interface> Interface *instance()
    {
        return qobject_cast<Interface *>(loader_.instance());
    }

private:
    static constexpr const char *kAppDirVariable = "QUENLOR_APP_DIR";

    static QDir programFolder()
    {
        return QDir(QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")));
    }

    void useAppDir(const QString &path)
    {
        hadAppDir_ = qEnvironmentVariableIsSet(kAppDirVariable);
        previousAppDir_ = qgetenv(kAppDirVariable);
        qputenv(kAppDirVariable, QFile::encodeName(path));
    }

    std::unique_ptr<QTemporaryDir> ownAppDir_; // null when the test gave its folder
    QPluginLoader loader_;
    bool hadAppDir_ = false;
    QByteArray previousAppDir_;
};

} // namespace testsupport
