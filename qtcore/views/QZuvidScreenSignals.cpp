/*
 * Passes the parent to QObject, which deletes its children when it is destroyed.
 */
#include "qtcore/views/QZuvidScreenSignals.h"

QZuvidScreenSignals::QZuvidScreenSignals(QObject *parent)
    : QObject(parent)
{}

QZuvidScreenSignals::~QZuvidScreenSignals() = default;
