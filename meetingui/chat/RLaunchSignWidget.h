#pragma once

#include "qtcore/views/RViewFacadeTypes.h"

#include <QWidget>

#include "mivarexwindow_export.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QTextEdit;

// The sign-in panel's launch page: five minutes or the whole meeting, an
// optional description of at most 30 characters, and "Start now".
class MIVAREXWINDOW_EXPORT RLaunchSignWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxTextLength = 30;

    explicit RLaunchSignWidget(QWidget *parent = nullptr);
    ~RLaunchSignWidget() override;

    QRadioButton *fiveMinutes() const { return m_five; }
    QRadioButton *wholeMeeting() const { return m_whole; }
    QTextEdit *description() const { return m_text; }
    QLabel *counter() const { return m_counter; }
    QPushButton *launchButton() const { return m_launch; }
    // The notice under "Start now" that the service refused the last start;
    // hidden until then, and again at the next press or showing.
    QLabel *refusal() const { return m_refused; }
    void showRefusal();

Q_SIGNALS:
    void signal_LaunchSign(rudvane::RRSignStartReOptions signStart);

public Q_SLOTS:
    void on_pushButton_immediatelyLaunch_clicked();
    void slot_editTextChanged();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QRadioButton *m_five = nullptr;
    QRadioButton *m_whole = nullptr;
    QTextEdit *m_text = nullptr;
    QLabel *m_counter = nullptr;
    QPushButton *m_launch = nullptr;
    QLabel *m_refused = nullptr;
};
