#pragma once

#include <QString>
#include <QWidget>

#include "bellquin_export.h"

class QLabel;
class QPushButton;
class QTimer;
class QVBoxLayout;

// The live-details pop-up of the watch window: theme, lecturer,
// introduction and the live's link with a copy button. It hides itself a
// while after the pointer has left it (the timer interval).
class BELLQUIN_EXPORT RLiveDetailWgt : public QWidget
{
    Q_OBJECT
public:
    explicit RLiveDetailWgt(QWidget *parent = nullptr);
    ~RLiveDetailWgt() override;

    void setTheme(const QString &theme);
    void setIntroduc(const QString &introduction);
    void setLiveLink(const QString &link);
    // `visible` false hides the lecturer's line.
    void setLecturer(const QString &lecturer, bool visible);
    void setTimerInterval(const int &ms);
    // Sizes for a display of `ratio` (1 or 1.5).
    void setDisplayRatio(float ratio);
    QString getLiveLink() const { return m_link; }

    QLabel *themeLabel() const { return m_theme; }
    QLabel *lecturerLabel() const { return m_lecturer; }
    QLabel *introductionLabel() const { return m_introduction; }
    QLabel *linkLabel() const { return m_linkLabel; }
    QPushButton *copyButton() const { return m_copy; }
    int timerInterval() const;

Q_SIGNALS:
    void signal_BtnliveCopyLinkClicked(bool checked);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void showLink();

    QVBoxLayout *m_column = nullptr;
    QLabel *m_theme = nullptr;
    QLabel *m_lecturer = nullptr;
    QLabel *m_introduction = nullptr;
    QLabel *m_linkLabel = nullptr;
    QPushButton *m_copy = nullptr;
    QTimer *m_hideTimer = nullptr;
    QString m_link;
};
