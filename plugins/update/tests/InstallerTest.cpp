// The update's installer: its reader refuses a package that would write
// outside the program folder (or holds anything but files and folders)
// before writing anything; the program waits for the main program to end,
// unpacks a good package and starts the main program again; the local
// service's package is one it unpacks.
#include "plugins/update/installer/PackageArchive.h"

#include "platform/service/RLocalService.h"
#include "platform/service/RUpdatePackage.h"
#include "testsupport/GtestWait.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <iostream>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

namespace {

using Fanlowe::PackageArchive;

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString sha256(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// A gzip stream of its own (a second member after a package's).
QByteArray gzipOf(const QByteArray &bytes)
{
    z_stream z = {};
    EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY), Z_OK);
    QByteArray out(int(deflateBound(&z, uLong(bytes.size()))), '\0');
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.data()));
    z.avail_in = uInt(bytes.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    out.truncate(int(z.total_out));
    deflateEnd(&z);
    return out;
}

// Everything under the folder, relative names.
QStringList contents(const QString &folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(folder).relativeFilePath(it.next());
    names.sort();
    return names;
}

RUpdatePackageEntry file(const QString &name, const QByteArray &content, int mode = 0644)
{
    return RUpdatePackageEntry{name, content, '0', mode};
}

constexpr int kBlockOfZeros = 512;

struct Installer : ::testing::Test
{
    QTemporaryDir scratch;
    QString target;  // the program folder
    QString package; // the package file, beside it

    void SetUp() override
    {
        ASSERT_TRUE(scratch.isValid());
        target = scratch.filePath(QStringLiteral("program"));
        ASSERT_TRUE(QDir().mkpath(target));
        package = scratch.filePath(QStringLiteral("package.tar.gz"));
    }
};

TEST_F(Installer, APackageThatWouldLeaveTheFolderOrHoldsMoreThanFilesIsRefusedWhole)
{
    const QString outside = scratch.filePath(QStringLiteral("x"));
    const QByteArray good = makeUpdatePackage({file(QStringLiteral("a.txt"), "a")});
    QByteArray cutShort = good;
    cutShort.chop(8); // the gzip trailer: its checksum and length
    const struct
    {
        const char *name;
        QByteArray package;
    } cases[] = {
        {"a parent entry", makeUpdatePackage({file(QStringLiteral("../x"), "out")})},
        {"an absolute entry", makeUpdatePackage({file(outside, "out")})},
        {"a parent part inside",
         makeUpdatePackage({file(QStringLiteral("config/../../x"), "out")})},
        {"a good file before a parent entry",
         makeUpdatePackage(
             {file(QStringLiteral("first.txt"), "1"), file(QStringLiteral("../x"), "out")})},
        {"a good file before an absolute entry",
         makeUpdatePackage({file(QStringLiteral("first.txt"), "1"), file(outside, "out")})},
        {"a symbolic link",
         makeUpdatePackage({RUpdatePackageEntry{QStringLiteral("link"), QByteArray(), '2', 0777},
                            file(QStringLiteral("link/x"), "out")})},
        {"a hard link",
         makeUpdatePackage({RUpdatePackageEntry{QStringLiteral("hard"), QByteArray(), '1', 0644}})},
        {"a name with a line feed", makeUpdatePackage({file(QStringLiteral("a\nb"), "1")})},
        {"a file twice", makeUpdatePackage({file(QStringLiteral("a.txt"), "1"),
                                            file(QStringLiteral("a.txt"), "2")})},
        {"a file under a file",
         makeUpdatePackage({file(QStringLiteral("a"), "1"), file(QStringLiteral("a/b"), "2")})},
        {"a file where an earlier entry's folder is",
         makeUpdatePackage({file(QStringLiteral("a/b"), "1"), file(QStringLiteral("a"), "2")})},
        {"a file where a deeper entry's folder is",
         makeUpdatePackage({file(QStringLiteral("a/b/c"), "1"), file(QStringLiteral("a/b"), "2")})},
        {"a file in the installer's own folder",
         makeUpdatePackage({file(QStringLiteral(".quenlor-update/journal"), "{}")})},
        {"the installer's own folder as a file",
         makeUpdatePackage({file(QStringLiteral("./.quenlor-update"), "x")})},
        {"a folder named as a file",
         makeUpdatePackage({file(QStringLiteral("a"), "1"),
                            RUpdatePackageEntry{QStringLiteral("a/"), QByteArray(), '5', 0755}})},
        {"zeros without end after the end marker",
         good + gzipOf(QByteArray(int(PackageArchive::kMaxPaddingBytes) + kBlockOfZeros, '\0'))},
        {"an empty package", makeUpdatePackage({})},
        {"a plain tar", QByteArray(1024, '\0')},
        {"a damaged gzip stream", cutShort},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writeFile(package, c.package));
        QStringList written;
        QString error;
        EXPECT_FALSE(PackageArchive::unpack(package, target, &written, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_TRUE(written.isEmpty());
        EXPECT_EQ(contents(target), QStringList()) << "nothing written";
        EXPECT_FALSE(QFileInfo::exists(outside)) << "nothing written outside";
        EXPECT_FALSE(PackageArchive::check(package).isEmpty());
    }
    // The same package whole is taken: the refusals were the entries'.
    ASSERT_TRUE(writeFile(package, good));
    EXPECT_EQ(PackageArchive::check(package), QString());
}

// A small package of many empty files would fill the disk's table of files:
// one entry beyond the limit refuses it whole; at the limit it is read.
TEST_F(Installer, APackageOfMoreEntriesThanAcceptedIsRefusedWhole)
{
    for (const qint64 count : {PackageArchive::kMaxEntries + 1, PackageArchive::kMaxEntries}) {
        SCOPED_TRACE(count);
        QList<RUpdatePackageEntry> entries;
        entries.reserve(int(count));
        for (qint64 i = 0; i < count; ++i)
            entries << file(QStringLiteral("f/%1").arg(i), QByteArray());
        ASSERT_TRUE(writeFile(package, makeUpdatePackage(entries)));
        const QString why = PackageArchive::check(package);
        EXPECT_EQ(why.isEmpty(), count <= PackageArchive::kMaxEntries) << why.toStdString();
    }
    QStringList written;
    QString error;
    ASSERT_TRUE(
        writeFile(package, makeUpdatePackage({file(QStringLiteral("a"), "1")}) +
                               gzipOf(QByteArray(PackageArchive::kMaxPaddingBytes + 1, '\0'))));
    EXPECT_FALSE(PackageArchive::unpack(package, target, &written, &error));
    EXPECT_EQ(contents(target), QStringList());
    // The padding of a record, as other tools write it, is taken.
    ASSERT_TRUE(writeFile(package, makeUpdatePackage({file(QStringLiteral("a"), "1")}) +
                                       gzipOf(QByteArray(10240, '\0'))));
    EXPECT_TRUE(PackageArchive::unpack(package, target, &written, &error)) << error.toStdString();
}

// What the program folder holds already decides before anything is
// written: a link there (to a folder outside, or a file's) is never written
// through, and a folder where the package has a file (or the reverse) stops
// the package whole, not half way.
TEST_F(Installer, WhatTheFolderHoldsIsCheckedBeforeAnythingIsWritten)
{
    const QString outside = scratch.filePath(QStringLiteral("outside"));
    const QDir program(target);
    const struct
    {
        const char *name;
        std::function<bool()> prepare;
        QString entry;
    } cases[] = {
        {"a link to a folder outside",
         [&] {
             return QDir().mkpath(outside) &&
                    QFile::link(outside, program.filePath(QStringLiteral("lib")));
         },
         QStringLiteral("lib/x")},
        {"a link to a file outside",
         [&] {
             return writeFile(scratch.filePath(QStringLiteral("outside.txt")), "mine") &&
                    QFile::link(scratch.filePath(QStringLiteral("outside.txt")),
                                program.filePath(QStringLiteral("x")));
         },
         QStringLiteral("x")},
        {"a folder where the file goes", [&] { return program.mkpath(QStringLiteral("x/y")); },
         QStringLiteral("x")},
        {"a file where the folder goes",
         [&] { return writeFile(program.filePath(QStringLiteral("x")), "mine"); },
         QStringLiteral("x/y")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir(target).removeRecursively() && QDir().mkpath(target));
        QDir(outside).removeRecursively();
        QFile::remove(scratch.filePath(QStringLiteral("outside.txt")));
        ASSERT_TRUE(c.prepare());
        const QStringList before = contents(target);
        ASSERT_TRUE(writeFile(package, makeUpdatePackage({file(QStringLiteral("first.txt"), "1"),
                                                          file(c.entry, "package")})));
        QStringList written;
        QString error;
        EXPECT_FALSE(PackageArchive::unpack(package, target, &written, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(contents(target), before) << "nothing written";
        EXPECT_EQ(contents(outside), QStringList()) << "nothing written outside";
        if (QFileInfo::exists(scratch.filePath(QStringLiteral("outside.txt")))) {
            EXPECT_EQ(readFile(scratch.filePath(QStringLiteral("outside.txt"))), "mine");
        }
    }
}

// A package that does not fit on the program folder's disk is refused
// before a file is replaced, not half installed when the disk fills. Needs
// a small disk of its own: a memory file system the test may mount.
TEST_F(Installer, APackageThatDoesNotFitOnTheDiskIsRefusedWhole)
{
    const QString small = scratch.filePath(QStringLiteral("small"));
    ASSERT_TRUE(QDir().mkpath(small));
    QProcess mount;
    mount.start(QStringLiteral("mount"),
                {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                 QStringLiteral("size=1m"), QStringLiteral("tmpfs"), small});
    if (!mount.waitForFinished(testsupport::kWaitLimitMs) || mount.exitCode() != 0)
        GTEST_SKIP() << "no small disk can be mounted here";
    struct Unmount
    {
        QString at;
        ~Unmount() { QProcess::execute(QStringLiteral("umount"), {at}); }
    } unmount{small};
    ASSERT_TRUE(writeFile(QDir(small).filePath(QStringLiteral("old.txt")), "old"));
    const QByteArray big(700 * 1024, 'b');
    ASSERT_TRUE(writeFile(package, makeUpdatePackage({file(QStringLiteral("old.txt"), "new"),
                                                      file(QStringLiteral("a.dat"), big),
                                                      file(QStringLiteral("b.dat"), big)})));
    QStringList written;
    QString error;
    EXPECT_FALSE(PackageArchive::unpack(package, small, &written, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(written.isEmpty());
    EXPECT_EQ(contents(small), QStringList{QStringLiteral("old.txt")});
    EXPECT_EQ(readFile(QDir(small).filePath(QStringLiteral("old.txt"))), "old");
    // One that fits is installed.
    ASSERT_TRUE(writeFile(package, makeUpdatePackage({file(QStringLiteral("old.txt"), "new"),
                                                      file(QStringLiteral("a.dat"), big)})));
    EXPECT_TRUE(PackageArchive::unpack(package, small, &written, &error)) << error.toStdString();
    EXPECT_EQ(readFile(QDir(small).filePath(QStringLiteral("a.dat"))), big);
}

TEST_F(Installer, AGoodPackageWritesItsFilesWholeWithTheirModes)
{
    ASSERT_TRUE(writeFile(QDir(target).filePath(QStringLiteral("old.txt")), "kept"));
    ASSERT_TRUE(QDir(target).mkpath(QStringLiteral("config")));
    ASSERT_TRUE(writeFile(QDir(target).filePath(QStringLiteral("config/zqloginconfig.ini")),
                          "[User]\nVersion=5.3.3\n"));
    const QByteArray big(200000, 'b');
    ASSERT_TRUE(writeFile(
        package, makeUpdatePackage(
                     {RUpdatePackageEntry{QStringLiteral("config/"), QByteArray(), '5', 0755},
                      file(QStringLiteral("config/zqloginconfig.ini"), "[User]\nVersion=9.1.0\n"),
                      file(QStringLiteral("./bin/tool"), "#!/bin/true\n", 0755),
                      file(QStringLiteral("share/deep/big.dat"), big)})));
    QStringList written;
    QString error;
    ASSERT_TRUE(PackageArchive::unpack(package, target, &written, &error)) << error.toStdString();
    EXPECT_EQ(written,
              (QStringList{QStringLiteral("config/zqloginconfig.ini"), QStringLiteral("bin/tool"),
                           QStringLiteral("share/deep/big.dat")}));
    const QDir dir(target);
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral("config/zqloginconfig.ini"))),
              QByteArray("[User]\nVersion=9.1.0\n"));
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral("share/deep/big.dat"))), big);
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral("old.txt"))), QByteArray("kept"));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("bin/tool"))).isExecutable());
    EXPECT_FALSE(
        QFileInfo(dir.filePath(QStringLiteral("config/zqloginconfig.ini"))).isExecutable());
}

// A write that fails part way, whatever the entry it fails on, leaves the
// program folder as it was: the files written before it are not left in
// place of the old ones, the folders made for them are gone, and nothing of
// the attempt stays behind. The failing write is a real one: a file beyond
// the process's file-size limit (which binds root too), or a folder nobody
// but root could write.
TEST_F(Installer, AWriteThatFailsPartWayLeavesTheProgramFolderAsItWas)
{
    const QByteArray big(128 * 1024, 'b');
    const QList<RUpdatePackageEntry> entries = {
        file(QStringLiteral("a.txt"), "new a"),
        file(QStringLiteral("lib/b.txt"), "new b", 0755),
        file(QStringLiteral("fresh/deep/c.txt"), "new c"),
    };
    struct rlimit unlimited = {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &unlimited), 0);
    const struct
    {
        const char *name;
        int at; // where the failing entry goes among the others
        bool tooBig;
    } cases[] = {
        {"the first file too big", 0, true},
        {"a middle file too big", 2, true},
        {"the last file too big", 3, true},
        {"the last file in a folder that cannot be written", 3, false},
    };
    const QDir program(target);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.tooBig && ::geteuid() == 0) {
            std::cout << "skipped: " << c.name << " (root writes any folder)\n";
            continue;
        }
        ASSERT_TRUE(QDir(target).removeRecursively() && QDir().mkpath(target));
        ASSERT_TRUE(writeFile(program.filePath(QStringLiteral("a.txt")), "old a"));
        ASSERT_TRUE(program.mkpath(QStringLiteral("lib")));
        ASSERT_TRUE(writeFile(program.filePath(QStringLiteral("lib/b.txt")), "old b"));
        ASSERT_TRUE(writeFile(program.filePath(QStringLiteral("kept.txt")), "kept"));
        ASSERT_TRUE(program.mkpath(QStringLiteral("locked")));
        QList<RUpdatePackageEntry> package = entries;
        package.insert(c.at, c.tooBig ? file(QStringLiteral("big.dat"), big)
                                      : file(QStringLiteral("locked/d.txt"), "new d"));
        ASSERT_TRUE(writeFile(this->package, makeUpdatePackage(package)));
        const QStringList before = contents(target);
        QStringList written;
        QString error;
        bool installed = true;
        if (c.tooBig) {
            // Beyond the limit a write fails with EFBIG; the signal that
            // comes with it would end the test.
            const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
            struct rlimit small = unlimited;
            small.rlim_cur = 64 * 1024;
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
            installed = PackageArchive::unpack(this->package, target, &written, &error);
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &unlimited), 0);
            ::signal(SIGXFSZ, oldHandler);
        } else {
            ASSERT_TRUE(QFile::setPermissions(program.filePath(QStringLiteral("locked")),
                                              QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            installed = PackageArchive::unpack(this->package, target, &written, &error);
            QFile::setPermissions(program.filePath(QStringLiteral("locked")),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ExeOwner);
        }
        EXPECT_FALSE(installed);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_TRUE(written.isEmpty());
        EXPECT_EQ(contents(target), before) << "nothing added, nothing left of the attempt";
        EXPECT_EQ(readFile(program.filePath(QStringLiteral("a.txt"))), "old a");
        EXPECT_EQ(readFile(program.filePath(QStringLiteral("lib/b.txt"))), "old b");
        EXPECT_FALSE(QFileInfo(program.filePath(QStringLiteral("lib/b.txt"))).isExecutable());
        EXPECT_EQ(readFile(program.filePath(QStringLiteral("kept.txt"))), "kept");
    }
    // Within the limit the same package installs whole.
    QList<RUpdatePackageEntry> package = entries;
    package.insert(1, file(QStringLiteral("big.dat"), big));
    ASSERT_TRUE(writeFile(this->package, makeUpdatePackage(package)));
    QStringList written;
    QString error;
    ASSERT_TRUE(PackageArchive::unpack(this->package, target, &written, &error))
        << error.toStdString();
    EXPECT_EQ(readFile(program.filePath(QStringLiteral("a.txt"))), "new a");
    EXPECT_EQ(readFile(program.filePath(QStringLiteral("lib/b.txt"))), "new b");
    EXPECT_EQ(readFile(program.filePath(QStringLiteral("fresh/deep/c.txt"))), "new c");
    EXPECT_EQ(readFile(program.filePath(QStringLiteral("big.dat"))), big);
    EXPECT_EQ(
        contents(target),
        (QStringList{QStringLiteral("a.txt"), QStringLiteral("big.dat"), QStringLiteral("fresh"),
                     QStringLiteral("fresh/deep"), QStringLiteral("fresh/deep/c.txt"),
                     QStringLiteral("kept.txt"), QStringLiteral("lib"), QStringLiteral("lib/b.txt"),
                     QStringLiteral("locked")}))
        << "no file of the attempt stays beside the new ones";
}

// All written, but one cannot take its place (an old file that may not be
// replaced, here one made immutable): those already in place go back to the
// old ones. Needs a file system that keeps the immutable attribute and the
// right to set it.
TEST_F(Installer, AReplacementThatFailsPartWayPutsTheOldFilesBack)
{
    const QDir program(target);
    ASSERT_TRUE(writeFile(program.filePath(QStringLiteral("a.txt")), "old a"));
    ASSERT_TRUE(program.mkpath(QStringLiteral("lib")));
    ASSERT_TRUE(writeFile(program.filePath(QStringLiteral("lib/b.txt")), "old b"));
    const QString fixed = program.filePath(QStringLiteral("z.txt"));
    ASSERT_TRUE(writeFile(fixed, "old z"));
    if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), fixed}) != 0)
        GTEST_SKIP() << "no immutable file can be made here";
    struct Release
    {
        QString path;
        ~Release() { QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path}); }
    } release{fixed};
    ASSERT_TRUE(writeFile(package, makeUpdatePackage({file(QStringLiteral("a.txt"), "new a"),
                                                      file(QStringLiteral("lib/b.txt"), "new b"),
                                                      file(QStringLiteral("new/c.txt"), "new c"),
                                                      file(QStringLiteral("z.txt"), "new z")})));
    const QStringList before = contents(target);
    QStringList written;
    QString error;
    EXPECT_FALSE(PackageArchive::unpack(package, target, &written, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(written.isEmpty());
    EXPECT_EQ(contents(target), before) << "nothing added, nothing left of the attempt";
    EXPECT_EQ(readFile(program.filePath(QStringLiteral("a.txt"))), "old a");
    EXPECT_EQ(readFile(program.filePath(QStringLiteral("lib/b.txt"))), "old b");
    EXPECT_EQ(readFile(fixed), "old z");
}

// The process unpacking killed between two replacements (or after the last,
// before it is done): no old file is missing meanwhile, and the next run
// puts the folder back as it was before going on, whatever it then
// unpacks; nothing of the stopped run stays behind. A stage a run killed
// while writing left (without a record of replacements) is cleared too.
int g_replacementsLeft = 0;

TEST_F(Installer, AnUnpackingKilledBetweenTwoReplacementsIsUndoneByTheNextRun)
{
    const QDir program(target);
    const QByteArray good = makeUpdatePackage({file(QStringLiteral("a.txt"), "new a", 0755),
                                               file(QStringLiteral("lib/b.txt"), "new b"),
                                               file(QStringLiteral("fresh/deep/c.txt"), "new c"),
                                               file(QStringLiteral("z.txt"), "new z")});
    const QByteArray refused = makeUpdatePackage({file(QStringLiteral("../x"), "out")});
    auto setUpOld = [&] {
        ASSERT_TRUE(QDir(target).removeRecursively() && QDir().mkpath(target));
        ASSERT_TRUE(writeFile(program.filePath(QStringLiteral("a.txt")), "old a"));
        ASSERT_TRUE(QFile::setPermissions(program.filePath(QStringLiteral("a.txt")),
                                          QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner));
        ASSERT_TRUE(program.mkpath(QStringLiteral("lib")));
        ASSERT_TRUE(writeFile(program.filePath(QStringLiteral("lib/b.txt")), "old b"));
        ASSERT_TRUE(writeFile(program.filePath(QStringLiteral("kept.txt")), "kept"));
    };
    const QStringList installed = {QStringLiteral("a.txt"),      QStringLiteral("fresh"),
                                   QStringLiteral("fresh/deep"), QStringLiteral("fresh/deep/c.txt"),
                                   QStringLiteral("kept.txt"),   QStringLiteral("lib"),
                                   QStringLiteral("lib/b.txt"),  QStringLiteral("z.txt")};
    for (int killedAfter = 1; killedAfter <= 4; ++killedAfter) {
        SCOPED_TRACE(killedAfter);
        ASSERT_NO_FATAL_FAILURE(setUpOld());
        const QStringList before = contents(target);
        ASSERT_TRUE(writeFile(package, good));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            g_replacementsLeft = killedAfter;
            PackageArchive::replaced = [](const QString &) {
                if (--g_replacementsLeft == 0)
                    ::raise(SIGKILL);
            };
            QString error;
            PackageArchive::unpack(package, target, nullptr, &error);
            ::_exit(3); // not killed: the stop was never reached
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        for (const char *name : {"a.txt", "lib/b.txt"}) {
            const QByteArray now = readFile(program.filePath(QLatin1String(name)));
            EXPECT_TRUE(now.startsWith("old ") || now.startsWith("new "))
                << name << " holds \"" << now.toStdString() << "\" after the kill";
        }
        // The next run, though its package is refused, puts the old files
        // back, modes and all.
        ASSERT_TRUE(writeFile(package, refused));
        QString error;
        EXPECT_FALSE(PackageArchive::unpack(package, target, nullptr, &error));
        EXPECT_EQ(contents(target), before);
        EXPECT_EQ(readFile(program.filePath(QStringLiteral("a.txt"))), "old a");
        EXPECT_TRUE(QFileInfo(program.filePath(QStringLiteral("a.txt"))).isExecutable());
        EXPECT_EQ(readFile(program.filePath(QStringLiteral("lib/b.txt"))), "old b");
        // And a good package then installs whole.
        ASSERT_TRUE(writeFile(package, good));
        ASSERT_TRUE(PackageArchive::unpack(package, target, nullptr, &error))
            << error.toStdString();
        EXPECT_EQ(contents(target), installed);
        EXPECT_EQ(readFile(program.filePath(QStringLiteral("z.txt"))), "new z");
    }
    // Killed while writing: the stage holds files but no record.
    ASSERT_NO_FATAL_FAILURE(setUpOld());
    const QString stage = program.filePath(QStringLiteral(".quenlor-update"));
    ASSERT_TRUE(QDir().mkpath(stage));
    ASSERT_TRUE(writeFile(stage + QStringLiteral("/new-0"), "half"));
    ASSERT_TRUE(writeFile(stage + QStringLiteral("/old-1"), "old b"));
    ASSERT_TRUE(writeFile(package, good));
    QString error;
    ASSERT_TRUE(PackageArchive::unpack(package, target, nullptr, &error)) << error.toStdString();
    EXPECT_EQ(contents(target), installed);
    EXPECT_EQ(readFile(program.filePath(QStringLiteral("a.txt"))), "new a");
    EXPECT_EQ(readFile(program.filePath(QStringLiteral("lib/b.txt"))), "new b");
    // A record that cannot be read, or names anything outside the folder or
    // the stage, is not guessed at: nothing is moved, nothing is written.
    for (const char *record :
         {R"({"files":[{"name":"../outside","temporary":"new-0","backup":""}]})",
          R"({"files":[{"name":"a.txt","temporary":"new-0","backup":".."}]})",
          R"({"files":[{"name":"a.txt","temporary":"../kept.txt","backup":""}]})",
          R"({"files":[{"name":"a.txt","temporary":"new-0","backup":""}],"folders":["/tmp"]})",
          "{\"files\":[{\"name\":\"a.t"}) {
        SCOPED_TRACE(record);
        ASSERT_NO_FATAL_FAILURE(setUpOld());
        ASSERT_TRUE(QDir().mkpath(stage));
        ASSERT_TRUE(writeFile(stage + QStringLiteral("/journal"), record));
        const QStringList before = contents(target);
        EXPECT_FALSE(PackageArchive::unpack(package, target, nullptr, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(contents(target), before);
        EXPECT_EQ(readFile(program.filePath(QStringLiteral("a.txt"))), "old a");
        EXPECT_FALSE(PackageArchive::recover(target).isEmpty());
    }
}

// The program as the version update starts it: detached from the main
// program, which it waits for.
struct InstallerProgram : Installer
{
    QString mark;
    QProcess blocker; // the main program it waits for
    QString checked;  // the digest handed over; the package's own when null

    void SetUp() override
    {
        Installer::SetUp();
        mark = scratch.filePath(QStringLiteral("restarted.txt"));
        blocker.start(QStringLiteral(QUENLOR_STANDIN), {QStringLiteral("block")});
        ASSERT_TRUE(blocker.waitForStarted(testsupport::kWaitLimitMs));
    }
    void TearDown() override
    {
        blocker.closeWriteChannel();
        blocker.waitForFinished(testsupport::kWaitLimitMs);
    }
    // Waiting for the blocker, or for the process waitFor when given.
    void startInstaller(QProcess &installer, qint64 waitFor = 0)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QUENLOR_INSTALL_WAIT_PID"),
                           QString::number(waitFor > 0 ? waitFor : blocker.processId()));
        environment.insert(QStringLiteral("QUENLOR_INSTALL_TARGET"), target);
        environment.insert(QStringLiteral("QUENLOR_INSTALL_RESTART"),
                           QStringLiteral(QUENLOR_STANDIN));
        environment.insert(QStringLiteral("QUENLOR_STANDIN_MARK"), mark);
        environment.insert(QStringLiteral("QUENLOR_INSTALL_SHA256"),
                           checked.isNull() ? sha256(readFile(package)) : checked);
        installer.setProcessEnvironment(environment);
        installer.setProcessChannelMode(QProcess::MergedChannels);
        installer.start(QStringLiteral(QUENLOR_INSTALLER), {package});
    }
    // Runs the installer to its end, the main program ending once the
    // installer says it waits for it.
    void install(int expectedExit)
    {
        QProcess installer;
        startInstaller(installer);
        QByteArray said;
        QUENLOR_WAIT_UNTIL((said += installer.readAll()).contains("waiting for process"));
        // The main program still runs: nothing is written under it.
        EXPECT_EQ(contents(target), QStringList());
        EXPECT_FALSE(QFileInfo::exists(mark));
        blocker.closeWriteChannel();
        ASSERT_TRUE(installer.waitForFinished(testsupport::kWaitLimitMs));
        said += installer.readAll();
        EXPECT_EQ(installer.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(installer.exitCode(), expectedExit) << said.toStdString();
        // The main program is started again, from the program folder, without
        // the installer's own settings.
        QUENLOR_WAIT_UNTIL(QFileInfo::exists(mark));
        EXPECT_EQ(readFile(mark), QFile::encodeName(target) + "\nclean\n");
    }
};

TEST_F(InstallerProgram, AGoodPackageIsUnpackedOnceTheProgramEndedAndTheProgramStartsAgain)
{
    ASSERT_TRUE(
        writeFile(package, makeUpdatePackage({file(QStringLiteral("config/zqloginconfig.ini"),
                                                   "[User]\nVersion=9.1.0\nVersionSuffix=\n")})));
    ASSERT_NO_FATAL_FAILURE(install(0));
    EXPECT_EQ(readFile(QDir(target).filePath(QStringLiteral("config/zqloginconfig.ini"))),
              QByteArray("[User]\nVersion=9.1.0\nVersionSuffix=\n"));
}

TEST_F(InstallerProgram, ARefusedPackageWritesNothingAndTheProgramStillStartsAgain)
{
    for (const char *bad : {"../x", "/x"}) {
        SCOPED_TRACE(bad);
        if (bad != std::string("../x")) {
            // A fresh main program to wait for.
            blocker.start(QStringLiteral(QUENLOR_STANDIN), {QStringLiteral("block")});
            ASSERT_TRUE(blocker.waitForStarted(testsupport::kWaitLimitMs));
            QFile::remove(mark);
        }
        const QString name = bad == std::string("/x") ? scratch.filePath(QStringLiteral("x"))
                                                      : QString::fromLatin1(bad);
        ASSERT_TRUE(writeFile(
            package, makeUpdatePackage({file(QStringLiteral("config/zqloginconfig.ini"), "new"),
                                        file(name, "out")})));
        ASSERT_NO_FATAL_FAILURE(install(1));
        EXPECT_EQ(contents(target), QStringList());
        EXPECT_FALSE(QFileInfo::exists(scratch.filePath(QStringLiteral("x"))));
        QUENLOR_WAIT_UNTIL(blocker.state() == QProcess::NotRunning);
    }
}

// The installer unpacks the bytes that were checked: a package whose name
// was given to other bytes since, or that others than the user could have
// changed, is not installed; the program still starts again.
TEST_F(InstallerProgram, APackageOtherThanTheOneCheckedIsNotInstalled)
{
    const QByteArray good = makeUpdatePackage({file(QStringLiteral("a.txt"), "checked")});
    const QByteArray other = makeUpdatePackage({file(QStringLiteral("a.txt"), "swapped")});
    const struct
    {
        const char *name;
        QByteArray bytes;
        int mode;
    } cases[] = {
        {"other bytes under the name", other, 0600},
        {"the checked bytes, writable by all", good, 0666},
        {"the checked bytes, writable by the group", good, 0620},
    };
    bool first = true;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (!first) {
            blocker.start(QStringLiteral(QUENLOR_STANDIN), {QStringLiteral("block")});
            ASSERT_TRUE(blocker.waitForStarted(testsupport::kWaitLimitMs));
            QFile::remove(mark);
        }
        first = false;
        checked = sha256(good);
        QFile::remove(package);
        ASSERT_TRUE(writeFile(package, c.bytes));
        ASSERT_EQ(::chmod(QFile::encodeName(package).constData(), mode_t(c.mode)), 0);
        ASSERT_NO_FATAL_FAILURE(install(1));
        EXPECT_EQ(contents(target), QStringList());
        QUENLOR_WAIT_UNTIL(blocker.state() == QProcess::NotRunning);
    }
    // The checked bytes, the user's alone, are installed.
    blocker.start(QStringLiteral(QUENLOR_STANDIN), {QStringLiteral("block")});
    ASSERT_TRUE(blocker.waitForStarted(testsupport::kWaitLimitMs));
    QFile::remove(mark);
    QFile::remove(package);
    ASSERT_TRUE(writeFile(package, good));
    ASSERT_NO_FATAL_FAILURE(install(0));
    EXPECT_EQ(readFile(QDir(target).filePath(QStringLiteral("a.txt"))), QByteArray("checked"));
}

// An update killed half way leaves the folder half replaced; the next
// installer puts it back once the program has ended (not under it), even
// when its own package is refused, and starts the program again.
TEST_F(InstallerProgram, AnUpdateKilledHalfWayIsPutBackByTheNextInstaller)
{
    const QDir program(target);
    ASSERT_TRUE(writeFile(program.filePath(QStringLiteral("a.txt")), "old a"));
    ASSERT_TRUE(writeFile(program.filePath(QStringLiteral("b.txt")), "old b"));
    const QStringList before = contents(target);
    ASSERT_TRUE(writeFile(package, makeUpdatePackage({file(QStringLiteral("a.txt"), "new a"),
                                                      file(QStringLiteral("b.txt"), "new b"),
                                                      file(QStringLiteral("c/d.txt"), "new d")})));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PackageArchive::replaced = [](const QString &) { ::raise(SIGKILL); };
        PackageArchive::unpack(package, target, nullptr, nullptr);
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    ASSERT_EQ(readFile(program.filePath(QStringLiteral("a.txt"))), "new a");
    const QStringList killed = contents(target);

    checked = QString(64, QLatin1Char('0')); // not this package's digest
    QProcess installer;
    startInstaller(installer);
    QByteArray said;
    QUENLOR_WAIT_UNTIL((said += installer.readAll()).contains("waiting for process"));
    EXPECT_EQ(contents(target), killed) << "nothing is moved under the running program";
    blocker.closeWriteChannel();
    ASSERT_TRUE(installer.waitForFinished(testsupport::kWaitLimitMs));
    said += installer.readAll();
    EXPECT_EQ(installer.exitCode(), 1) << said.toStdString();
    EXPECT_EQ(contents(target), before) << said.toStdString();
    EXPECT_EQ(readFile(program.filePath(QStringLiteral("a.txt"))), "old a");
    QUENLOR_WAIT_UNTIL(QFileInfo::exists(mark));
}

// A process number that is not the program's (another program's of the
// user, one the number was given to after the program ended, another
// user's) is not waited for: the package is installed at once.
TEST_F(InstallerProgram, AProcessThatIsNotTheProgramIsNotWaitedFor)
{
    QProcess other;
    other.start(QStringLiteral("/bin/cat"), QStringList());
    ASSERT_TRUE(other.waitForStarted(testsupport::kWaitLimitMs));
    QList<qint64> pids{other.processId()};
    struct stat init = {};
    if (::stat("/proc/1", &init) == 0 && init.st_uid != ::getuid())
        pids << 1;
    for (const qint64 pid : pids) {
        SCOPED_TRACE(pid);
        QFile::remove(mark);
        QDir(target).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(target));
        ASSERT_TRUE(writeFile(package, makeUpdatePackage({file(QStringLiteral("a.txt"), "a")})));
        QProcess installer;
        startInstaller(installer, pid);
        ASSERT_TRUE(installer.waitForFinished(testsupport::kWaitLimitMs));
        const QByteArray said = installer.readAll();
        EXPECT_EQ(installer.exitCode(), 0) << said.toStdString();
        EXPECT_EQ(readFile(QDir(target).filePath(QStringLiteral("a.txt"))), QByteArray("a"));
        QUENLOR_WAIT_UNTIL(QFileInfo::exists(mark));
    }
    EXPECT_EQ(other.state(), QProcess::Running) << "the other process was not waited for";
    other.closeWriteChannel();
    ASSERT_TRUE(other.waitForFinished(testsupport::kWaitLimitMs));
}

TEST_F(InstallerProgram, WithoutTheProgramFolderItInstallsNothing)
{
    ASSERT_TRUE(writeFile(package, makeUpdatePackage({file(QStringLiteral("a.txt"), "a")})));
    QProcess installer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QUENLOR_INSTALL_TARGET"));
    installer.setProcessEnvironment(environment);
    installer.start(QStringLiteral(QUENLOR_INSTALLER), {package});
    ASSERT_TRUE(installer.waitForFinished(testsupport::kWaitLimitMs));
    EXPECT_EQ(installer.exitCode(), 2);
    EXPECT_EQ(contents(target), QStringList());
}

// The package the local service offers (scripts/run.sh with
// QUENLOR_OFFER_VERSION) is one the installer unpacks: the version file of
// the offered version, as big as the seed says.
TEST(ServicePackage, IsAnInstallablePackageOfTheOfferedVersion)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    RLocalService service;
    RLocalService::Options options;
    options.dataDir = data.path();
    options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
    options.offeredVersion = QStringLiteral("9.1.0");
    QString error;
    ASSERT_TRUE(service.start(options, error)) << qPrintable(error);
    Zq::Http::HttpRequest download;
    download.method = "GET";
    download.path = "/download/quenlor-9.1.0-linux.tar";
    const QByteArray body = QByteArray::fromStdString(service.handle(download).body);
    service.stop();
    EXPECT_EQ(body.size(), 262144) << "the seed's packageBytes";
    const QString package = data.filePath(QStringLiteral("package"));
    ASSERT_TRUE(writeFile(package, body));
    QStringList names;
    EXPECT_EQ(PackageArchive::check(package, &names), QString());
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("config"), QStringLiteral("config/zqloginconfig.ini")}));
    const QString target = data.filePath(QStringLiteral("program"));
    ASSERT_TRUE(QDir().mkpath(target));
    QStringList written;
    ASSERT_TRUE(PackageArchive::unpack(package, target, &written, &error)) << error.toStdString();
    EXPECT_EQ(readFile(QDir(target).filePath(QStringLiteral("config/zqloginconfig.ini"))),
              QByteArray("[User]\nVersion=9.1.0\nVersionSuffix=\n"));
    // Other tools read it alike.
    const QString tar = QStandardPaths::findExecutable(QStringLiteral("tar"));
    if (tar.isEmpty())
        return;
    QProcess list;
    list.start(tar, {QStringLiteral("-tzf"), package});
    ASSERT_TRUE(list.waitForFinished(testsupport::kWaitLimitMs));
    EXPECT_EQ(list.exitCode(), 0) << list.readAllStandardError().toStdString();
    EXPECT_EQ(list.readAllStandardOutput(), QByteArray("config/\nconfig/zqloginconfig.ini\n"));
}

} // namespace
