#pragma once

#include <QString>
#include <QTimer>
#include <QVector>
#include <QWidget>

#include <memory>

class QLabel;
class QListWidget;

namespace Pelmark {

class MeetingHistoryDatebase;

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
    ~MeetingHistoryWidget() override;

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
    bool durationTimerRuns() const { return m_timer.isActive(); }
    // The shown duration of a stored "hh:mm:ss" ("Duration: 1hour 5Minute").
    static QString durationText(const QString &duration);

public Q_SLOTS:
    void updateActiveMeetingInfo();

Q_SIGNALS:
    void itemClicked(const QString &confid);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refill();
    void moveToTop(const Record &record);

    QLabel *m_title = nullptr;
    QListWidget *m_list = nullptr;
    QLabel *m_empty = nullptr;
    QVector<Record> m_records;
    QString m_path;
    std::unique_ptr<MeetingHistoryDatebase> m_db;
    Record m_active;
    bool m_hasActive = false;
    QTimer m_timer;
    bool m_joinEnabled = true;
    float m_ratio = 1.0f;
};

} // namespace Pelmark
