#pragma once

#include <QString>
#include <QVariant>
#include <QWidget>

#include "bellquin_export.h"
#include "platform/guikit/RTitleButtons.h"

class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;

// The title strip of a frameless dialog window: logo ("labelLogo"), title
// ("labelTitle"), minimise ("btnMin") and close ("btnClose"); the window's
// style sheet sizes and paints them by these names. Its frames carry dynamic
// properties the style sheets select on. The buttons are reported through
// signal_min and signal_close; unless the window takes them over with
// setBtnControlPowerIsByParent(true), the bar also minimises or closes its
// window itself.
class BELLQUIN_EXPORT RNomalTitleBar : public QWidget
{
    Q_OBJECT
public:
    explicit RNomalTitleBar(QWidget *parent = nullptr);
    ~RNomalTitleBar() override;

    // The title is shown as plain text.
    void setTitleText(const QString &text);
    QString titleText() const;
    void setMinButtonVisible(bool visible);
    // The buttons, their pictures, the strip's height, margins and title
    // font grown by the screen's ratio (the bar starts at the ratio of the
    // screen, Zq::displayRadio); a height the window fixed stays.
    void setDisplayRatio(float ratio);
    void setWindowIconVisible(bool visible);
    // Sets the property on the bar's inner frames and re-applies their style,
    // so that selectors on the property take effect.
    void setFrameProperty(const char *name, const QVariant &value);
    // True: the bar only reports its buttons, the window acts on them.
    void setBtnControlPowerIsByParent(bool byParent);
    bool btnControlPowerIsByParent() const { return m_byParent; }
    QPushButton *minButton() const { return m_min; }
    QPushButton *closeButton() const { return m_close; }

Q_SIGNALS:
    void signal_close();
    void signal_min();

private:
    QFrame *m_frame = nullptr;
    QFrame *m_buttonFrame = nullptr;
    QLabel *m_icon = nullptr;
    QLabel *m_title = nullptr;
    QPushButton *m_min = nullptr;
    QPushButton *m_close = nullptr;
    QHBoxLayout *m_layout = nullptr;
    RTitleStripScale m_scale;
    bool m_byParent = false;
};
