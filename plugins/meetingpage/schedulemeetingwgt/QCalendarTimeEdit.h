#pragma once

#include "plugins/meetingpage/schedulemeetingwgt/QCustomCalendarTimeWidget.h"

#include <QDateTime>
#include <QLineEdit>
#include <QPointer>

class QHBoxLayout;
class QPushButton;

namespace Pelmark {

// The popup that hosts the calendar: draws its style sheet's background and
// hides itself when the focus leaves it while the pointer is outside.
class BackPaintWidget : public QWidget
{
    Q_OBJECT
public:
    explicit BackPaintWidget(QWidget *parent = nullptr);
    void setCalendar(QCustomCalendarTimeWidget *calendar) { m_calendar = calendar; }
    QCustomCalendarTimeWidget *calendar() const { return m_calendar; }

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QCustomCalendarTimeWidget *m_calendar = nullptr;
};

// A date field the user cannot type into: its icon opens a month calendar
// limited to the field's earliest and latest date, and the day clicked there
// becomes the text ("yyyy-MM-dd").
class QCalendarTimeEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit QCalendarTimeEdit(QWidget *parent = nullptr);
    ~QCalendarTimeEdit() override;

    void setMinDateTime(const QDateTime &dateTime);
    void setMaxDateTime(const QDateTime &dateTime);
    // The range from t to 89 days after it.
    void setDateRangeFrom(const QDateTime &t);
    // The earliest choice: now plus five minutes.
    void resetMinDateTime();
    void setCalendarSelectedDate(const QDate &date);
    void setLanguage(const QString &language) { m_language = language; }
    void setButtonMargins(int left, int top, int right, int bottom);

    QDateTime minDateTime() const { return m_minDateTime; }
    QDateTime maxDateTime() const { return m_maxDateTime; }
    QDate date() const;
    QCustomCalendarTimeWidget *calendar() const { return m_calendar; }
    BackPaintWidget *popup() const { return m_popup; }
    QPushButton *iconButton() const { return m_button; }

Q_SIGNALS:
    void signal_UpdateDate();
    void signal_show();

public Q_SLOTS:
    void slot_BtnClicked();
    void hideCalendarTimeWidget();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    static QDateTime soonToday();
    void initCalendarWidget();
    void onDateChosen(const QDateTime &date);
    void onCleared();

    QPointer<QCustomCalendarTimeWidget> m_calendar;
    QPointer<BackPaintWidget> m_popup;
    QDateTime m_minDateTime;
    QDateTime m_maxDateTime;
    QString m_language = QStringLiteral("zh");
    QHBoxLayout *m_iconLayout = nullptr;
    QPushButton *m_button = nullptr;
};

} // namespace Pelmark
