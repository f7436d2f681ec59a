#pragma once

#include <QCalendarWidget>
#include <QDateTime>
#include <QPoint>
#include <QProxyStyle>

class QLabel;
class QPushButton;

namespace Pelmark {

// Draws everything as the application style does, except focus frames.
class QCustomStyle : public QProxyStyle
{
    Q_OBJECT
public:
    explicit QCustomStyle(QWidget *parent);
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};

// The month calendar of the date field's popup: its own year/month bar, the
// chosen, today's, hovered and out-of-range days drawn in the form's look, and
// a clicked day reported at once.
class QCustomCalendarTimeWidget : public QCalendarWidget
{
    Q_OBJECT
public:
    QCustomCalendarTimeWidget(QWidget *parent, const QString &language);
    ~QCustomCalendarTimeWidget() override;

    void setMinDateTime(const QDateTime &dateTime);
    void setMaxDateTime(const QDateTime &dateTime);
    void setCalendarSelectedDate(const QDate &date);

    QLabel *dataLabel() const { return CalendarDataLabel; }
    QWidget *bottomBar() const { return m_bottom; }
    int fontSize() const { return m_fontSize; }
    QDateTime minDateTime() const { return m_minimum; }
    QDateTime maxDateTime() const { return m_maximum; }
    // The colour the chosen day is drawn in, by skin.
    static QColor skinColour(const QString &skin);

Q_SIGNALS:
    void signalSetCalendarTime(const QDateTime &data);
    void signalClearDateTime();

protected:
    bool event(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintCell(QPainter *painter, const QRect &rect, const QDate &date) const override;

private Q_SLOTS:
    void onbtnClicked();
    void onUpdateHMSmmTime(const QDate &date);

private:
    void initCalendar(const QString &language);
    void initTopWidget();
    void initBottomWidget();
    void updateDataLabel(int year, int month);
    static void drawDayCircle(QPainter *painter, const QRect &rect);

    QPushButton *CalendarLeftYearBtn = nullptr;
    QPushButton *CalendarLeftMonthBtn = nullptr;
    QPushButton *CalendarRightYearBtn = nullptr;
    QPushButton *CalendarRightMonthBtn = nullptr;
    QPushButton *CalendarEnsureBtn = nullptr;
    QPushButton *CalendarClearBtn = nullptr;
    QLabel *CalendarDataLabel = nullptr;
    QWidget *m_bottom = nullptr;
    QDateTime m_minimum;
    QDateTime m_maximum;
    int m_fontSize = 14;
    QPoint m_Point;
};

} // namespace Pelmark
