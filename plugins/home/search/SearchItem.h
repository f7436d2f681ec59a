/*
 * Holds the values of one search result as plain data, which the search delegate reads when it
 * paints a row. The text setters go through assign, which leaves a field untouched when the value
 * is the same; nothing is signalled on a change.
 */
#pragma once

#include <QString>
#include <QtGlobal>

// One search result row.
class SearchItem
{
public:
    int id() const { return m_id; }
    QString group() const { return m_group; }
    // An empty path makes the row hide its icon column; a path that loads no picture gets a drawn
    // disc instead.
    QString icon() const { return m_icon; }
    QString firsttitle() const { return m_firsttitle; }
    QString secondtitle() const { return m_secondtitle; }
    // The delegate shows either this or secondtitle in the second line, not both.
    QString secondcontext() const { return m_secondcontext; }
    QString starttime() const { return m_starttime; }
    QString reference() const { return m_reference; }
    qint64 recordId() const { return m_recordId; }

    void setId(int id) { m_id = id; }
    void setGroup(const QString &v) { assign(m_group, v); }
    void setIcon(const QString &v) { assign(m_icon, v); }
    void setFirsttitle(const QString &v) { assign(m_firsttitle, v); }
    void setSecondtitle(const QString &v) { assign(m_secondtitle, v); }
    void setSecondcontext(const QString &v) { assign(m_secondcontext, v); }
    void setStarttime(const QString &v) { assign(m_starttime, v); }
    void setReference(const QString &v) { assign(m_reference, v); }
    void setRecordId(qint64 v) { m_recordId = v; }

private:
    static void assign(QString &field, const QString &value)
    {
        if (field != value)
            field = value;
    }

    int m_id = 0;
    QString m_group;
    QString m_icon;
    QString m_firsttitle;
    QString m_secondtitle;
    QString m_secondcontext;
    QString m_starttime;
    QString m_reference;
    qint64 m_recordId = 0;
};
