// Calling a method by its name and argument types.
#include "extensionsystem/harpel/src/invoker.h"

#include "extensionsystem/harpel/tests/HarpelFixture.h"

#include <QObject>

#include <gtest/gtest.h>

using namespace ZqBase::ExtensionSystem;

namespace {

class Target : public QObject
{
    Q_OBJECT

public:
    QString stored;

public slots:
    int add(int a, int b) { return a + b; }
    void store(const QString &text) { stored = text; }
};

} // namespace

TEST(Invoker, CallsByNameWithMatchingSignature)
{
    Target target;
    int sum = 0;
    EXPECT_TRUE(invokeWithResult(&sum, &target, "add", 2, 3));
    EXPECT_EQ(sum, 5);
    EXPECT_TRUE(invoke(&target, "store", QString("kept")));
    EXPECT_EQ(target.stored, "kept");
}

TEST(Invoker, WrongOrMissingSignatureCallsNothing)
{
    HarpelTest::MessageCatcher catcher;
    Target target;
    int sum = -1;
    EXPECT_FALSE(invokeWithResult(&sum, &target, "add", QString("2"), 3));
    EXPECT_FALSE(invoke(&target, "store"));
    EXPECT_FALSE(invoke(&target, "missing", 1));
    EXPECT_EQ(sum, -1);
    EXPECT_TRUE(target.stored.isEmpty());
    // Each was asked for its result: none warns.
    EXPECT_TRUE(catcher.warnings().isEmpty());
}

TEST(Invoker, UnaskedFailureWarnsWithTheBuiltSignature)
{
    HarpelTest::MessageCatcher catcher;
    Target target;
    {
        InvokerBase unused; // never invoked: no warning
    }
    {
        const int one = 1;
        const QString two("x");
        InvokerBase invoker;
        invoker.addArgument(one);
        invoker.addArgument(two);
        invoker.invoke(&target, "nope");
    }
    EXPECT_EQ(catcher.warnings(),
              QStringList{"Could not invoke function 'nope(int,QString)' in object of type "
                          "'Target'."});
}

#include "InvokerTest.moc"
