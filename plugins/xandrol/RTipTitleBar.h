#pragma once

#include <QMargins>
#include <QSize>
#include <QString>
#include <QWidget>

#include "xandrol_export.h"

class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;

// The version of this library.
extern "C" XANDROL_EXPORT const char *version();

// A title bar for frameless tip windows: logo, title, a free middle area,
// minimise and close. Dragging the bar drags the window it sits in (its
// parent); minimise minimises that window; close only reports signal_close.
class XANDROL_EXPORT RTipTitleBar : public QWidget
{
    Q_OBJECT
public:
    explicit RTipTitleBar(QWidget *parent = nullptr);
    ~RTipTitleBar() override;

    QMargins getMargins() const;
    void setMargins(QMargins margins);
    void setSpace(int space);
    void setTitleFrameWidth(int width);
    void setButtonFrameWidth(int width);
    void setButtonSize(QSize size);
    void setButtonStyleSheet();
    void setMinButtonStyleSheet(const QString &style);
    void setCloseButtonStyleSheet(const QString &style);
    void setMinButtonVisible(bool visible);
    void setTitleVisible(bool visible);
    void setWindowIconVisible(bool visible);
    void setTitleText(const QString &text);
    // Shows the image of that file, scaled into 20 x 20 keeping its shape.
    void setWindowIcon(const QString &path);
    // Appends the widget to the middle area; null does nothing.
    void setMiddleWidget(QWidget *widget);
    // The bar's style sheet from that file; none when it cannot be read.
    void setStyle(const QString &path);

Q_SIGNALS:
    void signal_close();

private Q_SLOTS:
    void on_min_button();
    void on_close_button();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    int m_pressX = 0;
    int m_pressY = 0;
    bool m_dragSuspended = false;
    QHBoxLayout *m_layout = nullptr;
    QFrame *m_frame = nullptr;
    QLabel *m_logo = nullptr;
    QLabel *m_title = nullptr;
    QHBoxLayout *m_middle = nullptr;
    QFrame *m_frame3 = nullptr;
    QPushButton *m_min = nullptr;
    QPushButton *m_close = nullptr;
};
