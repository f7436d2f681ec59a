#pragma once

#include "meetingui/sharing/PlatformCaps.h"
#include "platform/system/IWindowSource.h"

#include <QDialog>
#include <QMap>
#include <QPoint>
#include <QRect>

#include <functional>
#include <vector>

#include "mivarexwindow_export.h"

class QCheckBox;
class QFileDialog;
class QLabel;
class QPushButton;
class QTableWidget;
class QThread;
class RTipWidget;

namespace Zq::RDaveVOView {

class RApplyShareAppWork;
class RApplyShareTile;

// The window handle as the chooser's signals carry it (an X window id).
using RHWD = quint64;

// The dialog in which a participant picks what to share: a screen, the
// whiteboard, a media file or an application window, as tiles four to a
// row, with the fluency and audio options. It shares nothing itself: the
// share button emits signal_applyShare.
//
// Screens: a screen tile carries the name of its screen besides its type
// (1, 2, 3), so the screen shared is the one shown even when the lone tile
// is the primary screen; screens past the third get no tile, as the share
// path knows three. Windows of this program (by process id) get no tile.
//
// Threads: the window lister works on a thread of the chooser's; everything
// else runs on the GUI thread.
class MIVAREXWINDOW_EXPORT RApplyShareWidget : public QDialog
{
    Q_OBJECT
public:
    // `source` is not owned and outlives the chooser.
    RApplyShareWidget(Zq::IWindowSource *source, PlatformCaps caps, QWidget *parent = nullptr);
    ~RApplyShareWidget() override;

    void getInfos();
    void initScreenUI();
    void reset();
    void closeFileDialog();
    void setChangeMeetSkin();
    void setMaxScreenCount(int count) { m_maxScreenCount = count; }
    void setIsInMeeting(bool inMeeting) { m_inMeeting = inMeeting; }
    void setAudioShareEnable(bool enable);
    void setShareUiStatus(int width, int height);
    void showShareMinApp();
    void getAllScreenRect(QMap<QString, QRect> &rects) const;
    // Whether the window is still the one whose tile was chosen: X window
    // ids are reused, so its process and class are compared again.
    bool isChosenWindow(RHWD window);
    QPushButton *closeButton() const { return m_close; }

    // The screens to offer, in the application's order; by default the
    // application's screens. Tests give others.
    struct ShareScreen
    {
        QString name;
        QRect geometry;
        bool primary = false;
    };
    using ScreenList = std::function<std::vector<ShareScreen>()>;
    void setScreenList(ScreenList list) { m_screenList = std::move(list); }
    std::vector<ShareScreen> screens() const;

    // Asks for the media file; by default the file dialog. Tests answer it.
    using FileChooser = std::function<QString()>;
    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }

    RApplyShareTile *tileAt(int row, int column) const;
    int rowCount() const;
    int selectedType() const { return m_selectedType; }
    RApplyShareAppWork *worker() const { return m_worker; }
    RTipWidget *tipWidget() const { return m_tip; }

Q_SIGNALS:
    void signal_applyShare(int type, bool bFluency, bool bShareAudio, const QString &strFileName,
                           Zq::RDaveVOView::RHWD hwnd, const QString &screenName);
    void signal_operate();

public Q_SLOTS:
    void slot_onShare();
    void slot_onChecked(int type, Zq::RDaveVOView::RHWD hwnd);
    void slot_getWindowsInfo();
    void slot_screenCountChanged(int screenCount);
    void onResolutionChanged(int screen);
    QString getOpenFileName();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void initUI();
    // The dialog's sheet with `skinSheet` (empty: no skin) and the icon label's size.
    QString chooserSheet(const QString &skinSheet) const;
    void initTableWidget();
    void watchScreens();
    bool getWgcAvaiableOver1080() const;
    RApplyShareTile *makeTile(int type, const QString &text);
    void setState(QCheckBox *box, bool enabled);
    int scaled(int length) const { return int(length * m_ratio); }

    const PlatformCaps m_caps;
    bool m_dragging = false;
    QPoint m_dragStart;
    int m_selectedType = 1;
    float m_ratio = 1.0f;
    int m_maxScreenCount = 1;
    bool m_inMeeting = false;
    RApplyShareAppWork *m_worker = nullptr;
    QThread *m_thread = nullptr;
    std::vector<Zq::RWindowEntry> m_windows;
    Zq::RWindowEntry m_lastShared;
    QFileDialog *m_fileDialog = nullptr;
    FileChooser m_chooseFile;
    ScreenList m_screenList;
    RTipWidget *m_tip = nullptr;

    QLabel *m_title = nullptr;
    QPushButton *m_close = nullptr;
    QTableWidget *m_table = nullptr;
    QCheckBox *m_fluency = nullptr;
    QLabel *m_tipLabel = nullptr;
    QCheckBox *m_audio = nullptr;
    QPushButton *m_share = nullptr;
};

} // namespace Zq::RDaveVOView
