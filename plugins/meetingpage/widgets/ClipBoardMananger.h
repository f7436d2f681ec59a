#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;

namespace Pelmark {

// The window shown after a meeting was scheduled: a success heading, the
// meeting's invitation text and one button that copies it.
class ClipBoardMananger : public QWidget
{
    Q_OBJECT
public:
    explicit ClipBoardMananger(QWidget *parent = nullptr);
    ~ClipBoardMananger() override;

    void setMeetingInfo(QString info);
    QString meetingInfo() const { return m_info; }
    QPushButton *copyButton() const { return m_copy; }
    QPushButton *closeButton() const { return m_close; }
    QLabel *infoLabel() const { return m_infoLabel; }
    // The interface language read from the configuration ("en" without one).
    QString language() const { return m_language; }

Q_SIGNALS:
    void sig_cutSuccess();

public Q_SLOTS:
    void slot_closeBtn_clicked();
    void slot_cutBtn_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void buildForm();
    bool readConfigFromFile();

    QLabel *m_icon = nullptr;
    QLabel *m_heading = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QLabel *m_infoLabel = nullptr;
    QPushButton *m_copy = nullptr;
    QPushButton *m_close = nullptr;
    QString m_info;
    QPoint m_dragPos;
    float m_ratio = 1.0f;
    QString m_language;
};

} // namespace Pelmark
