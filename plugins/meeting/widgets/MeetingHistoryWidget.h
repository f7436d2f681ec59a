#pragma once

#include <QString>
#include <QVector>
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

namespace Pelmark {

// The meetings this user joined from this computer, newest first: number,
// topic, when and how long. A click on an entry asks to join it again.
class MeetingHistoryWidget : public QWidget
{
    Q_OBJECT
public:
    struct Record
    {
        QString confId;
        QString name;
        QString startTime;
        QString duration;
    };

    explicit MeetingHistoryWidget(QWidget *parent = nullptr);

    void initDB(const QString &path);
    QString databasePath() const { return m_path; }
    void addMeetingRecord(const QString &confId, const QString &name, const QString &startTime,
                          const QString &duration);
    bool updateMeetingRecord(const QString &confId, const QString &name, const QString &startTime,
                             const QString &duration);
    void clearHistory(bool deleteRecords);
    void setJoinEnabled(bool enabled);
    void setMarginByRatio(float ratio);
    void translatorUI();
    QVector<Record> records() const { return m_records; }
    QListWidget *list() const { return m_list; }

Q_SIGNALS:
    void itemClicked(const QString &confid);

private:
    void refill();

    QLabel *m_title = nullptr;
    QPushButton *m_clear = nullptr;
    QListWidget *m_list = nullptr;
    QLabel *m_empty = nullptr;
    QVector<Record> m_records;
    QString m_path;
    bool m_joinEnabled = true;
    float m_ratio = 1.0f;
};

} // namespace Pelmark
