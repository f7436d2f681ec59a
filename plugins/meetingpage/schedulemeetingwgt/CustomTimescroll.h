#pragma once

#include <QDateTime>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QFrame;
class QScrollArea;

namespace Pelmark {

// A two-column picker: hours "00".."23" on the left, minutes "00".."55" in
// steps of five on the right. Every click reports its column (0 hour,
// 1 minute) and text; the picker writes nothing itself and stays open until
// the focus or a press leaves it. The two pickers of the schedule form are
// this one with a few differences (see Kind).
class CustomTimescrollBase : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { Duration, StartTime };

    QFrame *panel() const { return m_frame; }
    QScrollArea *hourColumn() const { return m_left; }
    QScrollArea *minuteColumn() const { return m_right; }
    QButtonGroup *hourGroup() const { return m_hourGroup; }
    QButtonGroup *minuteGroup() const { return m_minuteGroup; }
    QString rememberedHour() const { return m_strHour; }
    QString rememberedMinute() const { return m_strMinute; }
    // The field whose presses open and close the picker: a press on it is
    // left to the field, a press anywhere else hides the picker.
    void setOpener(QWidget *field);

Q_SIGNALS:
    void signal_BtnData(int type, const QString &text);

protected:
    CustomTimescrollBase(Kind kind, QWidget *parent);
    void mousePressEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Checks and remembers the entries of this time (no signal).
    void showTime(const QTime &time);
    // Checks the first button of the column with this text (no signal).
    static void checkText(QScrollArea *column, const QString &text);

    QDateTime m_dateTime;
    QButtonGroup *m_hourGroup = nullptr;
    QButtonGroup *m_minuteGroup = nullptr;
    QScrollArea *m_left = nullptr;
    QScrollArea *m_right = nullptr;

private Q_SLOTS:
    void scrollToChecked();
    void sloLeftButtonClicked();
    void sloRightButtonClicked();

private:
    void loadStyleSheet();
    void initTimeButtons();
    // The minute a 00:00 choice moves the check mark to.
    QString smallestStep() const;
    // Whether the global point lies on the opener field.
    bool onOpener(const QPoint &global) const;

    const Kind m_kind;
    QFrame *m_frame = nullptr;
    QFrame *m_line = nullptr;
    QStringList m_hourList;
    QStringList m_minuteList;
    QString m_strHour = QStringLiteral("00");
    QString m_strMinute = QStringLiteral("00");
    QPointer<QWidget> m_opener;
};

// The duration picker.
class CustomTimescrollDlg : public CustomTimescrollBase
{
    Q_OBJECT
public:
    explicit CustomTimescrollDlg(QWidget *parent = nullptr);
    // Back to the default two hours.
    void resetCheckedTime();
};

// The start-time picker: the hours already past today are greyed.
class CustomTimescrollWidget : public CustomTimescrollBase
{
    Q_OBJECT
public:
    explicit CustomTimescrollWidget(QWidget *parent = nullptr);
    void setCurrentDateTime(const QDateTime &dateTime) { m_dateTime = dateTime; }
    QDateTime currentDateTime() const { return m_dateTime; }
};

} // namespace Pelmark
