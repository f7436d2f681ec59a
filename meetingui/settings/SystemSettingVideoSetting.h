#pragma once

#include "render/RAbstractRenderCallback.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <atomic>
#include <functional>

#include "mivarexwindow_export.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QStackedWidget;
class QStyledItemDelegate;
class RCombobox;
class RPanelVideoLabel;

namespace Zq {
class ROpenglRenderWidget;
}

// The settings dialog's video page: the camera list, the local preview, the
// mirror choices and the host's camera-control permission. It keeps no
// settings: values come in through its setters, choices leave as signals.
//
// It is also the preview's frame sink, called on the producer's thread: the
// preview stream and the visibility it forwards by are atomics, and the
// stream exists before the page says it is visible, so the first frames
// after that find it.
class MIVAREXWINDOW_EXPORT SystemSettingVideoSetting : public QWidget,
                                                       public Zq::RAbstractRenderCallback
{
    Q_OBJECT
public:
    static constexpr unsigned int kPreviewStreamId = 10000;

    explicit SystemSettingVideoSetting(QWidget *parent = nullptr);
    ~SystemSettingVideoSetting() override;

    void applyDisplayRatio(float ratio);
    void initVideoSetting();
    void setVideoDevices(const QStringList &names, const QStringList &ids, const QString &current);
    void setCurrentVideoDevice(const QString &id);
    void selectVideoDevice(const QString &id, bool needChangeToMeeting);
    void setMirrorFlip(bool on);
    void setFarMirrorFlip(bool on);
    void setFarMirrorVisible(bool visible);
    void setPtzAuthorityVisible(bool visible);
    void setPtzAuthority(int value);

    int renderFrame(Zq::RRenderFrame *frame) override;
    int renderFrame(const unsigned char *y, const unsigned char *u, const unsigned char *v,
                    int width, int height) override;
    int renderFrame(Zq::RRenderFrame &frame) override;

    QString currentCameraId() const { return m_currentId; }
    Zq::RAbstractRenderCallback *previewStream() const { return m_stream.load(); }
    QComboBox *cameraList() const;
    template <typename T> T *part(const char *name) const
    {
        return findChild<T *>(QLatin1String(name));
    }
    // A render target other than the page's own render widget (tests, and
    // hosts that show the preview elsewhere); before the first show.
    void setPreviewTarget(std::function<Zq::RAbstractRenderCallback *()> create);

Q_SIGNALS:
    void signal_selectCameraChanged(QString dev, bool bNeedChangeToMeeting);
    void signal_visibleChanged(bool visible);
    void signal_showTips(QPoint pos);
    void signal_showTipsInRight(QPoint pos);
    void signal_hideTips();
    void signal_mirrorFlip(bool checked);
    void signal_farmirrorFlip(bool checked);
    void signal_CameraPtzAuthority(int iType);

public Q_SLOTS:
    void slot_videolabelclicked(bool checked);
    void slot_currentIndexChanged(int index);
    void slot_ckbBoxmirFlip(bool checked);
    void slot_ckbBoxfarmirFlip(bool checked);
    void slot_ckbPtzAuthority(bool checked);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void mergeVideoDevices(const QStringList &names, const QStringList &ids);

    QString m_currentId;
    std::atomic<Zq::RAbstractRenderCallback *> m_stream{nullptr};
    std::atomic<bool> m_visible{false};
    QStyledItemDelegate *m_delegate = nullptr;
    std::function<Zq::RAbstractRenderCallback *()> m_createStream;

    RCombobox *m_cameras = nullptr;
    QStackedWidget *m_stack = nullptr;
    Zq::ROpenglRenderWidget *m_render = nullptr;
    QLabel *m_emptyText = nullptr;
    QCheckBox *m_mirror = nullptr;
    QCheckBox *m_farMirror = nullptr;
    QLabel *m_ptzLabel = nullptr;
    QCheckBox *m_noAllow = nullptr;
    QCheckBox *m_askAllow = nullptr;
    QCheckBox *m_allow = nullptr;
    RPanelVideoLabel *m_clicked = nullptr;
};
