#pragma once

#include "render/RAbstractRenderCallback.h"

#include <QColor>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <cstdint>

#include "mivarexwindow_export.h"

class QStackedWidget;
class QTranslator;
class RPanelGeneralSetting;
class RPublicTitleBarWidget;
class RTipDialog;
class SystemSettingAudioSetting;
class SystemSettingVideoSetting;
struct VideoEncodeLeve;

namespace Zq::RDaveVOView {

class RPanelMeetingShareSetting;
class SystemSettingGraphicButton;
} // namespace Zq::RDaveVOView

// The in-meeting settings dialog: General, Audio, Video and Sharing pages
// behind a column of tabs. It stores the general page's call, poll and
// definition choices and the sharing profile, relays the display choices,
// and passes preview frames on to the video page.
class MIVAREXWINDOW_EXPORT Acquen : public QWidget, public Zq::RAbstractRenderCallback
{
    Q_OBJECT
public:
    enum eSettingPageType { ePageGeneral = 0, ePageAudio = 1, ePageVideo = 2, ePageShare = 3 };

    explicit Acquen(QWidget *parent = nullptr);
    ~Acquen() override;

    SystemSettingAudioSetting *getAudioSettingWidget() const { return m_audio; }
    SystemSettingVideoSetting *getVideoSettingWidget() const { return m_video; }
    // The audio or video page as a host embeds it by its native window id
    // (0 for the other pages). Such a page lives in the host's window from
    // then on: it leaves the stack for a frameless native window of its own,
    // still owned by the dialog so that it goes with it, and an empty page
    // keeps its place, so the stack's indexes stay the page types.
    WId hostedPageWindowId(eSettingPageType type);
    RPanelGeneralSetting *generalSettingWidget() const { return m_general; }
    Zq::RDaveVOView::RPanelMeetingShareSetting *shareSettingWidget() const { return m_share; }
    int currentPage() const;
    Zq::RDaveVOView::SystemSettingGraphicButton *tabButton(eSettingPageType type) const;
    RTipDialog *tipDialog() const;
    int readPollDuration() const;
    // The font sizes the general page offers for a stored list text.
    static QStringList fontSizeItems(const QString &list);

    int renderFrame(Zq::RRenderFrame *frame) override;
    int renderFrame(const unsigned char *y, const unsigned char *u, const unsigned char *v,
                    int width, int height) override;
    int renderFrame(Zq::RRenderFrame &frame) override;

Q_SIGNALS:
    void signal_changeVideoPollduration(uint32_t index);
    void signal_changeFontSize(int32_t iSize);
    void signal_changeNikenameColor(int32_t iR, int32_t _iG, int32_t _iB);
    void signal_changeBackgroundcolor(int32_t iR, int32_t _iG, int32_t _iB);
    void signal_changeMeetSkin();

public Q_SLOTS:
    void slot_onCurrentPageChanged(Acquen::eSettingPageType type);

private Q_SLOTS:
    void slot_changeVideoPollduration(int index);
    void slot_changeVideoFontSize(int size);
    void slot_changeVideoFontColor(QColor color);
    void slot_changeVideoFontBackgroundColor(QColor color);
    void slot_changeCallSetting(int index);
    void slot_changeVideoEncode(int index, VideoEncodeLeve *levelEncode);
    void slot_buttonClicked(int flag);
    void slot_profileChanges(int type);
    void slot_showTip(QString qstrMsg);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool readSettings();
    void saveProfile(int type);
    void loadTranslator();
    void applyDisplayRatio();
    void initWindow();
    void initConnections();
    void initGeneralSetting();
    void switchPage(int type, bool flag);
    void showTipDialog(const QString &message);
    bool writeIni(const QString &path, const QList<QPair<QString, QVariant>> &values);
    QString davevoPath() const;

    QPoint m_pressAt;
    bool m_dragging = false;
    float m_ratio = 1.0f;
    QTranslator *m_translator = nullptr;
    bool m_shareEnabled = true;
    bool m_shareTabShown = true;
    bool m_generalTabShown = true;
    bool m_chinese = true;
    QString m_backR, m_backG, m_backB, m_backA;
    QString m_fontR, m_fontG, m_fontB;
    QString m_fontSizeList;
    QString m_nicknameFont;
    int m_profile = 2;
    QPointer<RTipDialog> m_tip;
    bool m_pageFlag = true;

    RPublicTitleBarWidget *m_title = nullptr;
    Zq::RDaveVOView::SystemSettingGraphicButton *m_tabs[4] = {};
    QStackedWidget *m_stack = nullptr;
    RPanelGeneralSetting *m_general = nullptr;
    SystemSettingAudioSetting *m_audio = nullptr;
    SystemSettingVideoSetting *m_video = nullptr;
    Zq::RDaveVOView::RPanelMeetingShareSetting *m_share = nullptr;
};
