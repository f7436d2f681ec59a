#include "extensionsystem/wistrel/src/aggregate.h"

#include "extensionsystem/common/RReadWriteLock.h"

#include <QDebug>
#include <QHash>
#include <QList>
#include <QThread>

namespace ZqBase {
namespace Wistrel {

namespace {

// The map and the members of every aggregate, behind the one lock that the
// class hands out. Components live here rather than in each aggregate so the
// compiler can see that every access holds the lock.
struct Registry
{
    RReadWriteLock lock;
    QHash<QObject *, Aggregate *> owner ZQ_GUARDED_BY(lock);
    QHash<const Aggregate *, QList<QObject *>> components ZQ_GUARDED_BY(lock);
};

Registry &registry()
{
    static Registry r;
    return r;
}

} // namespace

Aggregate::Aggregate(QObject *parent)
    : QObject(parent)
{
    Registry &r = registry();
    RWriteLocker locker(r.lock);
    r.owner.insert(this, this);
}

Aggregate::~Aggregate()
{
    Registry &r = registry();
    QList<QObject *> kept;
    {
        RWriteLocker locker(r.lock);
        kept = r.components.take(this);
        for (QObject *component : qAsConst(kept)) {
            disconnect(component, &QObject::destroyed, this, &Aggregate::deleteSelf);
            r.owner.remove(component);
        }
        r.owner.remove(this);
    }
    // Outside the lock: a component's destructor may ask parentAggregate.
    qDeleteAll(kept);
}

void Aggregate::add(QObject *component)
{
    if (!component)
        return;
    Registry &r = registry();
    {
        RWriteLocker locker(r.lock);
        Aggregate *holder = r.owner.value(component, nullptr);
        if (holder == this)
            return;
        if (holder) {
            qWarning() << "Cannot add a component that belongs to a different aggregate"
                       << component;
            return;
        }
        r.components[this].append(component);
        // Direct: a component destroyed on another thread leaves the map at
        // once, so the aggregate can never delete it a second time.
        connect(component, &QObject::destroyed, this, &Aggregate::deleteSelf, Qt::DirectConnection);
        r.owner.insert(component, this);
    }
    emit changed();
}

void Aggregate::remove(QObject *component)
{
    if (!component)
        return;
    Registry &r = registry();
    {
        RWriteLocker locker(r.lock);
        // Only this aggregate's own member becomes free: an entry naming
        // another aggregate, or this one's own entry, stays, so nothing held
        // elsewhere can join a second aggregate and be deleted by both.
        if (component != this && r.owner.value(component, nullptr) == this)
            r.owner.remove(component);
        auto it = r.components.find(this);
        if (it != r.components.end())
            it->removeAll(component);
        disconnect(component, &QObject::destroyed, this, &Aggregate::deleteSelf);
    }
    emit changed();
}

Aggregate *Aggregate::parentAggregate(QObject *obj)
{
    Registry &r = registry();
    RReadLocker locker(r.lock);
    return r.owner.value(obj, nullptr);
}

QReadWriteLock &Aggregate::lock()
{
    return registry().lock.native();
}

void Aggregate::deleteSelf(QObject *obj)
{
    Registry &r = registry();
    {
        RWriteLocker locker(r.lock);
        r.owner.remove(obj);
        auto it = r.components.find(this);
        if (it != r.components.end())
            it->removeAll(obj);
    }
    // The aggregate and its other components belong to the aggregate's
    // thread: from elsewhere the deletion is posted there (and dropped if the
    // aggregate is gone by then).
    if (QThread::currentThread() == thread())
        delete this;
    else
        deleteLater();
}

} // namespace Wistrel
} // namespace ZqBase
