#pragma once

#include "messages/RDictionaryInfo_t.h"

#include <QPoint>
#include <QWidget>

#include <string>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QMouseEvent;
class QVBoxLayout;

// Asks how a terminal invitation is to reach the invited: one check box per
// invite way of the service's dictionary (the entry of source type 0 is the
// tip line); Ok reports the checked ways as ",<type>" codes.
class rPanelAttendinvitewgt : public QWidget
{
    Q_OBJECT
public:
    explicit rPanelAttendinvitewgt(QWidget *parent = nullptr);
    ~rPanelAttendinvitewgt() override;

    void hideTip();
    void setDictionaryInfo(slothjson::RDictionaryInfo_t dictionary);
    // The checked ways, in the group's order.
    std::string inviteType() const;
    QList<QCheckBox *> wayBoxes() const;

Q_SIGNALS:
    void signal_BtnOkClicked(bool emailstatus, bool messagestatus, bool callinstatus,
                             const std::string &invitetype);

protected:
    // The panel is frameless: a left-button drag anywhere on it (the title
    // bar passes its presses on) moves it.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void updateInviteWays();

    slothjson::RDictionaryInfo_t m_dictionary;
    QButtonGroup *m_group = nullptr;
    QVBoxLayout *m_ways = nullptr;
    QLabel *m_star = nullptr;
    QLabel *m_tip = nullptr;
    QPoint m_pressPos;
    bool m_dragging = false;
    bool m_email = false;
    bool m_message = false;
};
