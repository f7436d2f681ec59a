#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

#include "bellquin_export.h"

class QLabel;
class QLayout;
class QPushButton;
class QSpacerItem;

// The title bar of the small frameless dialogs (screen share, settings): an
// icon, a title and a close button (a minimise button when the owner shows
// it). It turns button clicks into button codes for its owner and leaves
// mouse moves to the dialog, so the dialog is dragged by its title. Images
// come from the owner's style, or the platform's title-bar pixmaps when the
// owner turns the custom style off. It is 30 pixels high at every screen
// ratio (its owner may fix another height); its icon, glyphs, spacing and
// title font grow with the ratio.
class BELLQUIN_EXPORT RPublicTitleBarWidget : public QWidget
{
    Q_OBJECT
public:
    enum eButtonFlags {
        eButtonMax = 0,
        eButtonSetting = 1,
        eButtonMin = 2,
        eButtonRestore = 3,
        eButtonClose = 4,
    };
    Q_ENUM(eButtonFlags)

    explicit RPublicTitleBarWidget(QWidget *parent = nullptr);
    ~RPublicTitleBarWidget() override;

    void setTitle(const QString &text);
    // A new title, centred: the space left of it becomes
    // (640 x ratio - 200) / 2 pixels wide; the same title changes nothing.
    void setTitleText(const QString &text);
    // True: the buttons' look comes from the style sheet; false: the
    // platform style's title-bar pixmaps (minimise, close; maximise and
    // restore kept for the owner).
    void setButtonCustomStyle(bool custom);
    bool buttonCustomStyle() const { return m_customStyle; }
    QPixmap maxPixmap() const { return m_maxPixmap; }
    QPixmap normalPixmap() const { return m_normalPixmap; }
    // Back to the bar's own height, 30 pixels whatever the screen.
    void reset();
    QString title() const;
    void setMinVisible(bool visible);
    void setCloseVisible(bool visible);
    void setSettingVisible(bool visible);
    void setIconVisible(bool visible);
    void setTitleVisible(bool visible);
    void setNetVisible(bool visible);
    // Margins of the title row times ratio, and the rows' spacing scaled
    // with them.
    void setRatioMargins(const float &ratio, int left, int top, int right, int bottom);
    QPushButton *closeButton() const { return m_close; }
    QPushButton *minButton() const { return m_min; }
    QPushButton *settingButton() const { return m_setting; }

Q_SIGNALS:
    void signal_buttonClicked(RPublicTitleBarWidget::eButtonFlags flag);

public Q_SLOTS:
    void slot_onButtonClicked(RPublicTitleBarWidget::eButtonFlags flag);
    void slot_onButtonPressed();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    const float m_ratio;
    QLayout *m_frame = nullptr;
    QLayout *m_row = nullptr;
    QLayout *m_buttons = nullptr;
    // Before the icon: empty until a centred title asks for room.
    QSpacerItem *m_titleSpacer = nullptr;
    // After the title: empty until the title is centred.
    QSpacerItem *m_titleEndSpacer = nullptr;
    QLabel *m_icon = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_net = nullptr;
    QPushButton *m_setting = nullptr;
    QPushButton *m_min = nullptr;
    QPushButton *m_close = nullptr;
    bool m_pressed = false;
    bool m_customStyle = false;
    QPixmap m_maxPixmap;
    QPixmap m_normalPixmap;
    bool m_maximized = false;
};
