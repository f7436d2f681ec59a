// The stub factory: 1 for each export, whatever the argument, and the caller's pointer left
// as it was; the library carries the three names.

#include "nativehelpers/zentrol/Zentrol.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

TEST(Zentrol, EveryExportAnswersOneAndLeavesThePointer)
{
    void *engine = nullptr;
    EXPECT_EQ(1, CreateZentrol(&engine));
    EXPECT_EQ(nullptr, engine);

    // A non-null pointer is needed here: an export that cleared its argument would go unnoticed
    // with the null one above.
    int marker = 0;
    void *held = &marker;
    // 77 matches neither enumerator, so the answer is shown not to depend on the type.
    for (ZQEngineCreateType type :
         {ZQEngineCreateDefault, ZQEngineCreateDifferent, static_cast<ZQEngineCreateType>(77)}) {
        EXPECT_EQ(1, CreateZQDifferentRtcEngine(&held, type));
        EXPECT_EQ(&marker, held);
    }
    EXPECT_EQ(1, DeleteZentrol(&held));
    EXPECT_EQ(&marker, held);
    // With no pointer to write through, these calls return only because the argument is not
    // dereferenced.
    EXPECT_EQ(1, DeleteZentrol(nullptr));
    EXPECT_EQ(1, CreateZentrol(nullptr));
}

TEST(Zentrol, LibraryExportsTheThreeNames)
{
    void *lib = dlopen(ZENTROL_FILE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(nullptr, lib) << dlerror();
    using Create = int (*)(void **);
    // The exports have C++ linkage, so the lookup needs the mangled name: 13 is the length of
    // CreateZentrol and PPv stands for void **. Changing a parameter type changes the symbol.
    auto create = reinterpret_cast<Create>(dlsym(lib, "_Z13CreateZentrolPPv"));
    ASSERT_NE(nullptr, create);
    EXPECT_NE(nullptr, dlsym(lib, "_Z13DeleteZentrolPPv"));
    EXPECT_NE(nullptr, dlsym(lib, "_Z26CreateZQDifferentRtcEnginePPv18ZQEngineCreateType"));
    void *p = nullptr;
    EXPECT_EQ(1, create(&p));
    EXPECT_EQ(nullptr, p);
    dlclose(lib);
}
