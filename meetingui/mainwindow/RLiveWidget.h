#pragma once

#include <QDialog>
#include <QList>
#include <QPoint>

#include <functional>

#include <string>

#include "meetingui/mainwindow/RModeratorManageMoreMenu.h"
#include "mivarexwindow_export.h"
#include "rtcrecords/RFacadeRecords.h"

class QCheckBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QVBoxLayout;
class RTipTitleBar;

namespace Zq::RDaveVOView {

// "Start a Live": the moderator's details of a live broadcast before it
// starts — theme, host, public or private with a password, introduction.
// "Open" is enabled only for a valid entry and accepts the dialog; the title
// bar's close rejects it. GUI thread; run with exec.
class MIVAREXWINDOW_EXPORT RLiveWidget : public QDialog
{
    Q_OBJECT
public:
    explicit RLiveWidget(QWidget *parent = nullptr);
    // With a given display ratio instead of the screen's.
    RLiveWidget(QWidget *parent, float ratio);
    ~RLiveWidget() override;

    void resetFields();
    void setInitialInfo(const std::string &subject, const std::string &hostName,
                        const rudvane::RLiveInfo &info);
    // False, the record untouched, for an incomplete entry.
    bool fillLiveInfo(rudvane::RLiveInfo &info) const;
    void updateOpenButton();

    // How a moderator menu runs the dialog: a fresh dialog emptied and
    // filled, centred on the meeting window, reported to `excluded` (its
    // window id, shown) while it shows so a screen share leaves it out, run
    // modal; true when "Open" accepted it, with the record filled.
    // `titleIcon` gives the title bar's logo, a path below the program's
    // folder (the meeting's custom configuration).
    static RModeratorManageMoreMenu::LiveDialogRunner
    dialogRunner(std::function<void(WId, bool)> excluded = {},
                 std::function<QString()> titleIcon = {});
    // The title bar's logo from a path below the program's folder, starting
    // with "/"; a path that would leave the folder or break out of the style
    // rule is refused (false) and the logo left as it is.
    bool setTitleIcon(const QString &iconPath);
    // Cancels the dialog a runner shows, if any (the menu hiding its
    // dialogs at a meeting's end).
    static void cancelRunning();

private Q_SLOTS:
    void slot_radioButtonClicked(bool isChecked);
    void slot_beginLive();
    void slot_textEdit();
    void slot_textChanged();
    void slot_radioButtonClickeds(bool ischcked);
    void slot_WgtMinClose(int flag);

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void buildForm();
    void applyRatio();
    // Every field starts at one left edge: the captions' column is as wide
    // as its widest caption in the user's language.
    void alignFields();

    float m_fRatio = 1.0f;
    bool m_bDragging = false;
    QPoint m_ptPress;
    int m_iChairSuid = 0;

    RTipTitleBar *m_titleBar = nullptr;
    QLineEdit *m_theme = nullptr;
    QLineEdit *m_owner = nullptr;
    QCheckBox *m_public = nullptr;
    QCheckBox *m_private = nullptr;
    QLineEdit *m_password = nullptr;
    QLabel *m_passwordMark = nullptr;
    QFrame *m_frame = nullptr;
    QTextEdit *m_intro = nullptr;
    QLabel *m_counter = nullptr;
    QPushButton *m_open = nullptr;
    QVBoxLayout *m_vl4 = nullptr;
    QHBoxLayout *m_hl8 = nullptr, *m_hl = nullptr, *m_hl9 = nullptr, *m_hl2 = nullptr,
                *m_hl3 = nullptr, *m_hl10 = nullptr, *m_hl4 = nullptr, *m_hl7 = nullptr,
                *m_hl5 = nullptr, *m_hl6 = nullptr;
    QVBoxLayout *m_vl = nullptr, *m_vl2 = nullptr;
    QList<QLabel *> m_captions;
};

} // namespace Zq::RDaveVOView
