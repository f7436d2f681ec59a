#pragma once

#include <QRect>
#include <QWidget>

#include "mivarexwindow_export.h"

class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;

// One audience row as the audience list paints it: head picture, name and,
// while the row is highlighted, the promote button or, for a raised hand,
// refuse and agree. Only the list's delegate uses it, as its paint stamp;
// it is never shown on its own. GUI thread.
class MIVAREXWINDOW_EXPORT RAudienceItemWidget : public QWidget
{
    Q_OBJECT
public:
    // The name is cut to this many pixels, whatever the display ratio.
    static constexpr int kNameWidth = 200;

    explicit RAudienceItemWidget(QWidget *parent = nullptr, float ratio = -1.0f);
    ~RAudienceItemWidget() override;

    void setAudienceData(unsigned int userId, bool handRaised, unsigned int value,
                         const QString &name);
    void setHoverState(bool highlighted);
    void setHoverStyle(bool highlighted);

    // The buttons' rectangles in the row's coordinates, as last laid out.
    QRect upToGuestRect() const;
    QRect rejectToGuestRect() const;
    QRect agreeToGuestRect() const;
    QRect dropAudienceRect() const;

    bool handRaised() const { return m_handRaised; }
    QLabel *nameLabel() const { return m_attendeeName; }
    QPushButton *upToGuestButton() const { return m_btnUptoGuest; }
    QPushButton *rejectButton() const { return m_btnRejectToGuest; }
    QPushButton *agreeButton() const { return m_btnAgreeToGuest; }
    QPushButton *dropButton() const { return m_btnDropAudience; }
    QLabel *applyLabel() const { return m_upToGuestLabel; }
    QFrame *frame() const { return m_frame; }

private:
    QRect rectOf(const QWidget *w) const;
    void repolish(QWidget *w);

    QFrame *m_frame = nullptr;
    QStackedWidget *m_picStack = nullptr;
    QLabel *m_attendeePic = nullptr;
    QLabel *m_attendeeType = nullptr;
    QLabel *m_attendeeName = nullptr;
    QLabel *m_attendeeIdentify = nullptr;
    QStackedWidget *m_stackedWidget = nullptr;
    QPushButton *m_btnDropAudience = nullptr;
    QPushButton *m_btnUptoGuest = nullptr;
    QPushButton *m_btnRejectToGuest = nullptr;
    QPushButton *m_btnAgreeToGuest = nullptr;
    QLabel *m_upToGuestLabel = nullptr;
    bool m_handRaised = false;
    float m_ratio = 1.0f;
};
