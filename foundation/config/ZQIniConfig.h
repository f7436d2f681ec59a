#pragma once

#include "foundation/config/SaveSetting.h"
#include "foundation/config/ZQConfig.h"

#include <QList>
#include <QStringList>

namespace ZQ {

// An INI configuration file (UTF-8, Qt's INI form) with single keys, optionally compressed
// values, a store of saved server entries ("Server<n>" sections, the newest with the highest
// number) and comma-separated name lists (the most recently used name last). Concrete files
// derive from it and write their own default keys.
class LOMADEX_EXPORT ZQIniConfig : public ZQConfig
{
    Q_OBJECT
public:
    ZQIniConfig(const QString &fileName, const QString &unused, QObject *parent);
    ZQIniConfig(const QString &fileName, QObject *parent);

    bool contains(const QString &key) const;
    void setValue(const QString &key, const QVariant &value, bool compress = false) override;
    QVariant value(const QString &key, const QVariant &defaultValue = QVariant(),
                   bool uncompress = false) const override;

    void setValueForAD(const QString &key, const SaveSetting &setting, bool flag = false);
    void valueForAD(QList<SaveSetting> &list, bool flag = false) const;
    void deleteValue(const QString &key, const QString &address, bool flag = false) const;

    void setValueForADYuName(const QString &key, const QVariant &name, bool flag = false);
    void deleteValueADYuName(const QString &key, const QString &name, bool flag = false) const;
    QStringList valueForYuName(const QString &key, const QVariant &defaultValue = QVariant(),
                               bool flag = false) const;

protected:
    ~ZQIniConfig() override;
};

} // namespace ZQ
