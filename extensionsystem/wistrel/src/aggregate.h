#pragma once

#include "wistrel_export.h"

#include <QObject>
#include <QReadWriteLock>

namespace ZqBase {
namespace Wistrel {

// Objects added to one aggregate live and die together: deleting any of them,
// or the aggregate, deletes all. One process-wide map answers which aggregate
// holds an object; one process-wide lock guards it and every aggregate.
class WISTREL_EXPORT Aggregate : public QObject
{
    Q_OBJECT

public:
    explicit Aggregate(QObject *parent = nullptr);
    ~Aggregate() override;

    void add(QObject *component);
    void remove(QObject *component);

    static Aggregate *parentAggregate(QObject *obj);
    static QReadWriteLock &lock();

signals:
    void changed();

private slots:
    void deleteSelf(QObject *obj);
};

} // namespace Wistrel
} // namespace ZqBase
