/*
 * Holds one sharing record as three texts and registers the type so it can travel inside a
 * QVariant.
 */
#pragma once

#include <QMetaType>
#include <QString>

// One screen-sharing record.
struct SharingInfo
{
    QString sharingId;
    QString sharingGroup;
    QString sharingTime;
};

Q_DECLARE_METATYPE(SharingInfo)
