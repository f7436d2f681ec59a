#pragma once

#include <QString>
#include <QWidget>

#include "bellquin_export.h"
#include "platform/guikit/RTitleButtons.h"

class QHBoxLayout;
class QLabel;
class QPushButton;

// The title strip of a tool window: logo, title, minimise and close.
class BELLQUIN_EXPORT RTipTitleBar : public QWidget
{
    Q_OBJECT
public:
    enum eButtonFlags { eMin = 2, eClose = 4 };
    Q_ENUM(eButtonFlags)

    explicit RTipTitleBar(QWidget *parent = nullptr);
    ~RTipTitleBar() override;

    // The title is shown as plain text.
    void setTitleText(const QString &text);
    void setMinButtonVisible(bool visible);
    // The buttons, their pictures, the strip's height, margins and title
    // font grown by the screen's ratio (the bar starts at the ratio of the
    // screen, Zq::displayRadio); a height the window fixed stays.
    void setDisplayRatio(float ratio);
    QString titleText() const;

Q_SIGNALS:
    void signal_buttonClicked(RTipTitleBar::eButtonFlags flag);

private:
    QLabel *m_logo = nullptr;
    QLabel *m_title = nullptr;
    QPushButton *m_min = nullptr;
    QPushButton *m_close = nullptr;
    QHBoxLayout *m_layout = nullptr;
    RTitleStripScale m_scale;
};
