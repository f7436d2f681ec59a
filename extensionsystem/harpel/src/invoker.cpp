#include "extensionsystem/harpel/src/invoker.h"

#include <QMetaMethod>

#include <cstring>

namespace ZqBase {
namespace ExtensionSystem {

InvokerBase::InvokerBase()
    : target(nullptr)
    , argCount(0)
    , success(true)
    , wantsReturn(false)
    , connectionType(Qt::AutoConnection)
    , warnOnFailure(true)
{}

InvokerBase::InvokerBase(const InvokerBase &other)
    : InvokerBase()
{
    *this = other;
}

InvokerBase &InvokerBase::operator=(const InvokerBase &other)
{
    target = other.target;
    for (int i = 0; i < 10; ++i)
        args[i] = other.args[i];
    returnArg = other.returnArg;
    signature = other.signature;
    argCount = other.argCount;
    success = other.success;
    wantsReturn = other.wantsReturn;
    connectionType = other.connectionType;
    warnOnFailure = other.warnOnFailure;
    return *this;
}

InvokerBase::~InvokerBase()
{
    if (!success && warnOnFailure) {
        signature.append('\0');
        qWarning("Could not invoke function '%s' in object of type '%s'.", signature.constData(),
                 target ? target->metaObject()->className() : "(null)");
    }
}

bool InvokerBase::wasSuccessful() const
{
    warnOnFailure = false;
    return success;
}

void InvokerBase::setConnectionType(Qt::ConnectionType type)
{
    connectionType = type;
}

void InvokerBase::invoke(QObject *t, const char *slot)
{
    target = t;
    success = false;
    if (slot)
        signature.append(slot, int(std::strlen(slot)));
    signature.append('(');
    for (int i = 0; i < argCount; ++i) {
        if (i > 0)
            signature.append(',');
        const char *name = args[i].name();
        signature.append(name, int(std::strlen(name)));
    }
    signature.append(')');
    signature.append('\0');
    // The terminating zero is not part of the signature's text: the warning
    // of the destructor appends its own.
    const QByteArray text(signature.constData());
    signature.removeLast();
    if (!target)
        return;
    const int index = target->metaObject()->indexOfMethod(text.constData());
    if (index < 0)
        return;
    const QMetaMethod method = target->metaObject()->method(index);
    if (wantsReturn)
        success = method.invoke(target, connectionType, returnArg, args[0], args[1], args[2],
                                args[3], args[4], args[5], args[6], args[7], args[8], args[9]);
    else
        success = method.invoke(target, connectionType, args[0], args[1], args[2], args[3], args[4],
                                args[5], args[6], args[7], args[8], args[9]);
}

} // namespace ExtensionSystem
} // namespace ZqBase
