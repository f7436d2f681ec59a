#pragma once

#include "messages/RDictionaryInfo_t.h"

#include <QPoint>
#include <QWidget>

#include <string>

class QButtonGroup;
class QCloseEvent;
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
    QCheckBox *emailBox() const { return m_emailBox; }
    QCheckBox *messageBox() const { return m_messageBox; }
    // The two columns of boxes (left, then right, above the tip line).
    QVBoxLayout *leftColumn() const { return m_leftColumn; }
    QVBoxLayout *rightColumn() const { return m_rightColumn; }
    QString tipText() const;

Q_SIGNALS:
    void signal_BtnOkClicked(bool emailstatus, bool messagestatus, bool callinstatus,
                             const std::string &invitetype);

protected:
    // Closing (Ok, Cancel, the cross) hides the panel for its next use and
    // forgets the two designed boxes' states.
    void closeEvent(QCloseEvent *event) override;
    // The panel is frameless: a left-button drag anywhere on it (the title
    // bar passes its presses on) moves it.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void updateInviteWays();

    slothjson::RDictionaryInfo_t m_dictionary;
    QButtonGroup *m_group = nullptr;
    QVBoxLayout *m_leftColumn = nullptr;
    QVBoxLayout *m_rightColumn = nullptr;
    QCheckBox *m_emailBox = nullptr;
    QCheckBox *m_messageBox = nullptr;
    QLabel *m_star = nullptr;
    QLabel *m_tip = nullptr;
    QPoint m_pressPos;
    bool m_dragging = false;
    bool m_email = false;
    bool m_message = false;
};
