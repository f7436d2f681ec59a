#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

#include "bellquin_export.h"

class QLabel;
class QPushButton;

// The title bar of the small frameless popups (meeting reminder, incoming
// call): icon, title, network label and the setting, minimise and close
// buttons. It reports minimise and close to its owner, which decides what
// they do; the owner's style sheet gives the rest of its look. Its height,
// icon, glyphs, spacing and title font grow with the screen's ratio (30
// pixels high at 1.0).
class BELLQUIN_EXPORT MostrelTitleBar : public QWidget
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

    explicit MostrelTitleBar(QWidget *parent = nullptr);
    ~MostrelTitleBar() override;

    void setMinVisible(bool visible);
    void setTitle(QString text);
    void setTitleVisible(bool visible);
    // The picture at path, scaled to 20 x 20 (times the ratio); fallback when the file does not
    // load (nothing when fallback is null too).
    void setIcon(QString path, const QPixmap &fallback = QPixmap());
    void setIconVisible(bool visible);
    void setNetVisible(bool visible);
    void setSettingVisible(bool visible);
    void setCloseVisible(bool visible);
    void setButtonCustomStyle(bool custom);
    void setMaximized(bool maximized);

    QLabel *titleLabel() const;
    QPushButton *closeButton() const;
    QPushButton *minButton() const;

Q_SIGNALS:
    void signal_buttonClicked(MostrelTitleBar::eButtonFlags flag);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private Q_SLOTS:
    void slot_onButtonPressed();
    void slot_onButtonClicked(MostrelTitleBar::eButtonFlags flag);

private:
    const float m_ratio;
    QLabel *m_icon = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_net = nullptr;
    QPushButton *m_setting = nullptr;
    QPushButton *m_min = nullptr;
    QPushButton *m_close = nullptr;
    bool m_pressed = false;
    bool m_maximized = false;
    bool m_customStyle = false;
};
