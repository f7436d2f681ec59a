#pragma once

#include "foundation/config/SaveSetting.h"
#include "foundation/config/ZQConfig.h"
#include "platform/corelib/RMutex.h"

#include <QList>
#include <QStringList>

#include <atomic>
#include <memory>

class QSettings;

namespace ZQ {

// An INI configuration file (UTF-8, Qt's INI form) with single keys, optionally compressed
// values, a store of saved server entries ("Server<n>" sections, the newest with the highest
// number) and comma-separated name lists (the most recently used name last). Concrete files
// derive from it and write their own default keys.
//
// Single keys are read from and written through one settings object kept open for the file
// (safe from any thread), so a read does not parse the file again. The process's file
// watcher marks it stale when the file changes on disk; the next read then reads it again.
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

private:
    // The kept settings object for the current file name; caller holds m_lock.
    QSettings &settingsLocked() const ZQ_REQUIRES(m_lock);
    // Puts the file under the process's watcher once it exists; not again while watched.
    void watchWhilePresent(const QString &path) const;
    // On the watcher's thread.
    void onFileChanged(const QString &path) ZQ_EXCLUDES(m_lock);

    mutable Zq::RMutex m_lock;
    mutable std::unique_ptr<QSettings> m_settings ZQ_GUARDED_BY(m_lock);
    mutable QString m_settingsPath ZQ_GUARDED_BY(m_lock);
    // Set by the watcher's thread when the file changed on disk.
    mutable std::atomic<bool> m_stale{false};
    mutable std::atomic<bool> m_watching{false};
};

} // namespace ZQ
