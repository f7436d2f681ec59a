#pragma once

#include "lomadex_export.h"

#include <QObject>
#include <QString>
#include <QVariant>

namespace ZQ {

// Base of every configuration file: where the file lives, its full path and whether it is
// there. Reading and writing values belongs to the derived classes; nothing is cached and the
// file is opened afresh by every operation of theirs.
class LOMADEX_EXPORT ZQConfig : public QObject
{
    Q_OBJECT
public:
    ZQConfig(const QString &fileName, const QString &unused, QObject *parent);
    ZQConfig(const QString &fileName, QObject *parent);

    // The per-user application data directory (no trailing separator).
    static QString appDataDir();
    // appDataDir, separator, "config", separator.
    static QString configDir();

    virtual void writeDefaultConfig() = 0;
    virtual void setValue(const QString &key, const QVariant &value, bool flag) = 0;
    virtual QVariant value(const QString &key, const QVariant &defaultValue, bool flag) const = 0;

protected:
    virtual ~ZQConfig();

    virtual bool exists();
    virtual void validCheck();

    QString fullFileName() const;
    void setGroup(const QString &group);

private:
    void setFileName(const QString &fileName);
    void baseValidCheck();
    bool baseExists() const;

    QString m_strDir;
    QString m_strFileName;
};

} // namespace ZQ
