/*
 * Checks how a plug-in file name from the configuration becomes a Linux library name and then a
 * full path. A name the first step refuses comes out of the second as an empty path, as does an
 * empty folder.
 */
#include "programs/main/pluginhost/RPluginFile.h"

#include <gtest/gtest.h>

namespace {

struct NameCase
{
    const char *fileName;
    const char *library;
};

TEST(RPluginFileTest, OneMappingKeepsTheCaseAndRefusesPaths)
{
    // The suffix is dropped whatever its case while the stem keeps its own, so OstrevanDemo.DLL
    // gives libOstrevanDemo.so.
    const NameCase cases[] = {
        {"Pelmark.dll", "libPelmark.so"},
        {"acquen.dll", "libacquen.so"},
        {"sorveni.dll", "libsorveni.so"},
        {"Varnost", "libVarnost.so"},
        {"OstrevanDemo.DLL", "libOstrevanDemo.so"},
        {"", ""},
        {".dll", ""},
        {"../evil.dll", ""},
        {"/tmp/libx.so", ""},
        {"sub\\Pelmark.dll", ""},
    };
    for (const NameCase &c : cases)
        EXPECT_EQ(Quenlor::pluginLibraryName(QString::fromLatin1(c.fileName)).toStdString(),
                  c.library)
            << c.fileName;
}

TEST(RPluginFileTest, PathIsTheFolderAndTheLibraryName)
{
    EXPECT_EQ(Quenlor::pluginLibraryPath("/opt/q/bin", "Pelmark.dll").toStdString(),
              "/opt/q/bin/libPelmark.so");
    EXPECT_TRUE(Quenlor::pluginLibraryPath("/opt/q/bin", "../x.dll").isEmpty());
    EXPECT_TRUE(Quenlor::pluginLibraryPath(QString(), "Pelmark.dll").isEmpty());
}

} // namespace
