#pragma once

#include "extensionsystem/harpel/src/extensionsystem_global.h"

#include <QMetaType>
#include <QObject>
#include <QVarLengthArray>

namespace ZqBase {
namespace ExtensionSystem {

// Calls a method of any QObject by its name and argument types, so plug-ins
// can call one another without linking against one another. One invoker
// serves one call.
class HARPEL_EXPORT InvokerBase
{
public:
    InvokerBase();
    ~InvokerBase();
    InvokerBase(const InvokerBase &other);
    InvokerBase &operator=(const InvokerBase &other);

    bool wasSuccessful() const;
    void setConnectionType(Qt::ConnectionType type);
    void invoke(QObject *target, const char *slot);

    // The typed front end: each argument's normalised type name and address.
    template <typename T> void addArgument(const T &value)
    {
        if (argCount < 10)
            args[argCount++] = QGenericArgument(typeName<T>(), &value);
    }
    template <typename T> void setReturnValue(T &value)
    {
        returnArg = QGenericReturnArgument(typeName<T>(), &value);
        wantsReturn = true;
    }

private:
    template <typename T> static const char *typeName()
    {
        return QMetaType::typeName(qMetaTypeId<T>());
    }

    QObject *target;
    QGenericArgument args[10];
    QGenericReturnArgument returnArg;
    QVarLengthArray<char, 512> signature;
    int argCount;
    bool success;
    bool wantsReturn;
    Qt::ConnectionType connectionType;
    mutable bool warnOnFailure;
};

// Calls target->slot(args...) by name; true when a method of exactly that
// signature was found and called.
template <typename... Args> bool invoke(QObject *target, const char *slot, const Args &...args)
{
    static_assert(sizeof...(Args) <= 10, "at most ten arguments");
    InvokerBase invoker;
    (invoker.addArgument(args), ...);
    invoker.invoke(target, slot);
    return invoker.wasSuccessful();
}

// As invoke, with the method's result written to *result.
template <typename Result, typename... Args>
bool invokeWithResult(Result *result, QObject *target, const char *slot, const Args &...args)
{
    static_assert(sizeof...(Args) <= 10, "at most ten arguments");
    InvokerBase invoker;
    (invoker.addArgument(args), ...);
    invoker.setReturnValue(*result);
    invoker.invoke(target, slot);
    return invoker.wasSuccessful();
}

} // namespace ExtensionSystem
} // namespace ZqBase
