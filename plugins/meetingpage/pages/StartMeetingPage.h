/*
 * Declares the page for starting a meeting and the small clickable link it embeds. The owner
 * pushes number, meeting state and options in through the setters, reads the options back through
 * the two queries, and listens to the signals for what the user pressed. The page does not start a
 * meeting itself.
 */
#pragma once

#include <QWidget>

class QCheckBox;
class QFrame;
#include <QLabel>
class QPushButton;
class QSpacerItem;
class QVBoxLayout;

namespace Pelmark {

class MeetingHeader;

// The underlined link to the settings on the start page.
class StartmeetingLabelClicked : public QWidget
{
    Q_OBJECT
public:
    explicit StartmeetingLabelClicked(QWidget *parent = nullptr);
    void setText(const QString &text);
    // Sets the width only; the text has to be set separately.
    void setLanguageWidth(bool isChinese);

Q_SIGNALS:
    void signal_clicked(bool checked = false);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QLabel *m_label = nullptr;
    QFrame *m_line = nullptr;
    float m_ratio = 1.0f;
};

// The start page: the user's own meeting number, two options and the start
// button (which reads "return meeting" while a meeting runs).
class StartMeetingPage : public QWidget
{
    Q_OBJECT
public:
    explicit StartMeetingPage(QWidget *parent = nullptr);

    // Scales the current values in place, so repeated calls add up.
    void setMarginByRatio(const float &ratio);
    void translatorUI(bool isChinese);
    void setMeetingNumber(const QString &number);
    void setMeetingStatus(bool canStart);
    void setStartBtnEnable(bool enable);
    void setMuteState(int visible, int checked);
    void setCloseCameraState(int visible, int checked);
    bool isMuteChecked() const;
    bool isCloseCameraChecked() const;
    void resetStartOptions();

    // These accessors hand out the page's own child widgets: callers must not delete them, and the
    // pointers are valid only as long as the page.
    QLabel *meetingNumberLabel() const { return m_number; }
    QPushButton *startButton() const { return m_start; }
    QCheckBox *muteCheckBox() const { return m_mute; }
    QCheckBox *closeCameraCheckBox() const { return m_camera; }
    QWidget *noNumberNotice() const { return m_failedText; }
    QLabel *noNumberIcon() const { return m_failedIcon; }

Q_SIGNALS:
    void signal_startMeetingBtn_clicked(bool checked = false);
    void signal_titleBarButtonClicked(int flag);
    // Relayed from the settings link, not from the start button.
    void signal_clicked(bool checked = false);

private:
    void applyButtonText();
    void hideHintRow();

    MeetingHeader *m_header = nullptr;
    QWidget *m_body = nullptr;
    QLabel *m_icon = nullptr;
    QLabel *m_numberTitle = nullptr;
    QLabel *m_number = nullptr;
    QLabel *m_failedText = nullptr;
    QLabel *m_failedIcon = nullptr;
    QLabel *m_hintHead = nullptr;
    QLabel *m_hintTail = nullptr;
    QVBoxLayout *m_noticeColumn = nullptr;
    QSpacerItem *m_hintSpacer = nullptr;
    QPushButton *m_start = nullptr;
    QCheckBox *m_mute = nullptr;
    QCheckBox *m_camera = nullptr;
    StartmeetingLabelClicked *m_link = nullptr;
    // True shows "start meeting", false "return meeting"; kept so that a language change can
    // restore the right caption.
    bool m_canStart = true;
};

// The number grouped by four from the right ("1234-5678-9012").
QString groupMeetingNumber(const QString &number);

} // namespace Pelmark
