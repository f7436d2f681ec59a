#pragma once

#include <QObject>
#include <QString>

#include "mivarexvoteweb_export.h"

// The poll page's script bridge. It is not published to the page: nothing
// the page says reaches the program until a message format is agreed.
class MIVAREXVOTEWEB_EXPORT RWebObject : public QObject
{
    Q_OBJECT
public:
    explicit RWebObject(QObject *parent = nullptr);
    ~RWebObject() override;

Q_SIGNALS:
    void sig_VoteInfo(QString msg);

public Q_SLOTS:
    void JStoQt(const QString &msg);
};
