#pragma once

#include <QWidget>

class QLabel;

namespace Pelmark {

class MeetingHeader;

// The schedule page. The form itself (topic, times, calendar, participants)
// is not built yet; the page shows its header and says so.
class ScheduleMeeting : public QWidget
{
    Q_OBJECT
public:
    explicit ScheduleMeeting(QWidget *parent = nullptr);

    void setSubject(const QString &subject) { m_subject = subject; }
    QString subject() const { return m_subject; }
    void resetForm() {}
    bool hasUnsavedChanges() const { return false; }
    void showLeaveConfirm() {}
    void setStartTimeCheck(bool) {}
    void translatorUI();

Q_SIGNALS:
    void signal_titleBarButtonClicked(int flag);

private:
    MeetingHeader *m_header = nullptr;
    QLabel *m_note = nullptr;
    QString m_subject;
};

} // namespace Pelmark
