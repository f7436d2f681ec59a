#pragma once

#include "meetingui/participants/RAttendeeMenuRules.h"
#include "rtcrecords/RFacadeRecords.h"

#include <QMap>
#include <QMetaType>
#include <QWidget>

#include "mivarexwindow_export.h"

class QButtonGroup;
class QFrame;
class QPushButton;
class QTimer;
class QVBoxLayout;

namespace Zq::RDaveVOView {

// The action menu of one participant: a frameless, top-most tool window
// with one flat button ("ymenu_btn...") per offered action, each 184 x 41
// design pixels, and above them the invitation entries of the meeting's
// dictionary. A click reports the action and then hides the menu; the
// pointer leaving it hides it, and so does the hide timer when the pointer
// never came in. GUI thread.
class MIVAREXWINDOW_EXPORT RPanelAttendeeMenu : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kItemWidth = 184;
    static constexpr int kItemHeight = 41;
    static constexpr int kHideAfterMs = 3000;

    explicit RPanelAttendeeMenu(QWidget *parent = nullptr, float ratio = -1.0f);
    ~RPanelAttendeeMenu() override;

    // Shows exactly the entries of the flags (with the configuration's and
    // the dictionary's conditions) and sizes the menu to them.
    void setAttendeeActions(int actions, int userType, bool online);
    // Rebuilds the dictionary entries when the list differs from the last.
    void setDictionaryInfo(const rudvane::RDictionaryInfoList &dictionaryInfo);
    bool isDropToAudience() const { return m_dropToAudience; }

    int actions() const { return m_flags; }
    QPushButton *button(eAttendeeAction action) const { return m_buttons.value(action); }
    // The dictionary entries, in the menu's order.
    QList<QPushButton *> dictionaryButtons() const;
    int shownDictionaryCount() const { return m_shownDictionary; }
    QTimer *hideTimer() const { return m_hideTimer; }
    bool renameAllowed() const { return m_renameAllowed; }
    bool cameraControlAllowed() const { return m_cameraControlAllowed; }

    static bool sameDictionary(const rudvane::RDictionaryInfoList &a,
                               const rudvane::RDictionaryInfoList &b);

public Q_SLOTS:
    // The hide timer's end: the pointer never came in.
    void slot_hideTimeout();

Q_SIGNALS:
    void signal_attendeeActionTriggered(Zq::RDaveVOView::eAttendeeAction action);
    // A dictionary entry was chosen: its source type (the kind of invitation).
    void signal_attendeeBtnClicked(int iType);
    void signal_wgthide();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    bool fixedEntryShown(eAttendeeAction action, int actions) const;
    void resizeToEntries();

    QFrame *m_frame = nullptr;
    QVBoxLayout *m_mainLayout = nullptr;
    QMap<int, QPushButton *> m_buttons;
    int m_flags = 0;
    float m_ratio = 1.0f;
    QTimer *m_hideTimer = nullptr;
    bool m_renameAllowed = true;
    bool m_dropToAudience = false;
    rudvane::RDictionaryInfoList m_dictionary;
    QButtonGroup *m_dictionaryGroup = nullptr;
    int m_shownDictionary = 0;
    bool m_cameraControlAllowed = false;
};

} // namespace Zq::RDaveVOView

Q_DECLARE_METATYPE(Zq::RDaveVOView::eAttendeeAction)
