#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace Pelmark {

// A small frameless confirmation: a title, a message, close, cancel and
// confirm. It asks before a meeting is deleted and before unsaved input is
// left behind; it is hidden, not destroyed, after every answer.
class DeleteMeetWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DeleteMeetWidget(QWidget *parent = nullptr);

    void setConfId(const QString &id) { confId = id; }
    // The name as the delete message shows it, shortened.
    void setMeetName(const QString &name);
    QString shownMeetName() const { return meetName; }
    void setTitleText(const QString &text);
    void setMessageText(const QString &text);
    QString titleText() const;
    QString messageText() const;
    void showDeleteConfirm();
    // Shows it centred over the home window (the page's own window where
    // there is none), in front.
    void showOverOwner();

    QPushButton *closeButton() const { return m_close; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *confirmButton() const { return m_confirm; }

Q_SIGNALS:
    void signal_deleteMeetItem(const QString &confid);
    void signal_determine();
    void signal_cancle();
    void signal_close();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private Q_SLOTS:
    void slot_deleteMeetItem();
    void slot_BtnCancleClicked();
    void slot_close();

private:
    QLabel *m_title = nullptr;
    QLabel *m_message = nullptr;
    QPushButton *m_close = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_confirm = nullptr;
    QString confId;
    QString meetName;
    QPoint dragOffset;
    float ratio = 1.0f;
};

} // namespace Pelmark
