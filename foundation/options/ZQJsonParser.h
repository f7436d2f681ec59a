#pragma once

#include <QMap>
#include <QObject>
#include <QVariant>

namespace ZQ {

// Reads the option table: a JSON object whose members are arrays of option entries.
class ZQJsonParser : public QObject
{
    Q_OBJECT
public:
    explicit ZQJsonParser(QObject *parent = nullptr);
    ~ZQJsonParser() override;

    // Puts a copy of the built-in table at `path` when nothing is there, then loads the
    // built-in table.
    bool parseFile(const QString &path);
    // Same, from an explicit table file instead of the built-in one.
    bool parseTable(const QString &path, const QString &tableFile);

    QMap<QString, QVariant> table() const { return m_table; }

private:
    void removeDuplicateIds();

    QMap<QString, QVariant> m_table;
};

} // namespace ZQ
