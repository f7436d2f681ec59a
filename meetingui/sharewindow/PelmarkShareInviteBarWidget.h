#pragma once

#include <QWidget>

#include <vector>

#include "mivarexsharewindow_export.h"

class QPushButton;
class QVBoxLayout;

namespace Zq::RDaveVOView {

// The pop-up under the control bar's invite button: address book, room
// system, dial-up call or the invitation link. A choice hides it and is
// reported; leaving it hides it.
class MIVAREXSHAREWINDOW_EXPORT PelmarkShareInviteBarWidget : public QWidget
{
    Q_OBJECT
public:
    enum eButtonType {
        eAddressBookInvite = 0,
        eConferenceRoomSystem = 1,
        eDialUpInvite = 2,
        eCopyInviteLink = 3,
    };
    Q_ENUM(eButtonType)

    explicit PelmarkShareInviteBarWidget(QWidget *parent = nullptr);
    ~PelmarkShareInviteBarWidget() override;

    void setChangeMeetSkin();
    QPushButton *button(int type) const;
    // Sizes the menu to its visible entries' texts; it does so when shown,
    // and whoever places it first calls it so the size it places by is the
    // size it shows with.
    void fitToTexts();

Q_SIGNALS:
    void signal_buttonClicked(Zq::RDaveVOView::PelmarkShareInviteBarWidget::eButtonType type);
    void signal_onHideControlBar();

protected:
    void showEvent(QShowEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int scaled(int length) const { return int(length * m_ratio); }

    float m_ratio = 1.0f;
    QVBoxLayout *m_column = nullptr;
    std::vector<QPushButton *> m_buttons;
};

} // namespace Zq::RDaveVOView
