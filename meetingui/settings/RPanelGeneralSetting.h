#pragma once

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

#include "mivarexwindow_export.h"

class QComboBox;
class QLabel;
class QPushButton;
class QFrame;
class QStyle;
class QStyledItemDelegate;
class RConfirmBox;

// One video encoding level of the settings file: "name width height fps
// maxBitrate minBitrate".
struct VideoEncodeLeve
{
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned int frameRate = 0;
    QString name;
    unsigned int maxBitrate = 0;
    unsigned int minBitrate = 0;
};

Q_DECLARE_METATYPE(VideoEncodeLeve *)

namespace Zq::RDaveVOView {
class RSystemSettingGenColorWgt;
}

// The settings dialog's general page: auto answer, the video definition
// (with a warning before a weak machine takes high definition), the poll
// interval, the nickname font and colours, the meeting skin. Choices leave
// as signals; the page itself stores only a committed definition's frame
// and the default poll list.
//
// A definition waiting for the weak-machine answer is not reported: only a
// committed one is, so quitting the dialog with the warning open keeps the
// definition that was in force.
class MIVAREXWINDOW_EXPORT RPanelGeneralSetting : public QWidget
{
    Q_OBJECT
public:
    // iniPath empty: config/davevo.ini in the application folder.
    explicit RPanelGeneralSetting(QWidget *parent = nullptr, const QString &iniPath = QString());
    ~RPanelGeneralSetting() override;

    void initUi();
    void setScaledMargins(float ratio);
    void detectHardware();
    void setHardware(int memoryGiB, const QString &cpuName);
    void loadEncodeLevels(bool chinese);
    void loadSettings();
    void addFontSizeItems(const QStringList &items);
    void setFontSizeText(const QString &text);
    void setBackgroundColor(int red, int green, int blue, int alpha);
    void setFontColor(int red, int green, int blue);
    void initConnections();
    void selectPollDuration(int seconds);
    Zq::RDaveVOView::RSystemSettingGenColorWgt *colorWidget() const { return m_palette; }

    // A level line of the settings file; false unless it has six parts.
    static bool parseLevel(const QString &line, VideoEncodeLeve &level, QString &rawName);
    static bool isWeakMachine(int memoryGiB, const QString &cpuName);
    // The rotation interval and the name's font size as the lists show them.
    static QString intervalText(int seconds);
    static QString fontSizeText(int pixels);
    QString settingsPath() const { return m_ini; }
    const std::vector<std::unique_ptr<VideoEncodeLeve>> &encodeLevels() const { return m_levels; }
    int confirmedIndex() const { return m_confirmedIndex; }
    RConfirmBox *confirmBox() const;
    QComboBox *combo(const char *name) const;

Q_SIGNALS:
    void signal_changeVideoPollduration(int index);
    void signal_changeVideoFontSize(int size);
    void signal_changeVideoFontColor(QColor color);
    void signal_changeVideoFontBackgroundColor(QColor color);
    void signal_changeCallSetting(int index);
    void signal_changeVideoEncode(int index, VideoEncodeLeve *levelEncode);
    void signal_showTip(QString qstrMsg);
    void signal_changeMeetSkin();

public Q_SLOTS:
    void slot_onChangeCallSetting(int index);
    void slot_onChangeVideoEncode(int index);
    void slot_okButtonClicked_confirmBox();
    void slot_cancleButtonClicked_confirmBox();
    void slot_closeClicked_confirmBox();
    void slot_onChangeVideoPollduration(int index);
    void slot_onChangeVideoFontSize(int index);
    void slot_changeVideoFontColor(QColor color);
    void slot_onChangeVideoColor();
    void slot_onChangeVideoBackColor();
    void slot_onChangeMeetSkin(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // The pixel size of the chosen font-size entry.
    int currentFontSize() const;
    void initPollDurationList();
    void initMeetSkin();
    void updatePreview();
    void emitLevelsNamed(int index);

    QString m_ini;
    QStyledItemDelegate *m_delegate = nullptr;
    QStyle *m_comboStyle = nullptr; // owned as a child, shared by the boxes
    int m_memoryGiB = 4;
    QString m_cpuName;
    QPointer<RConfirmBox> m_confirmBox;
    int m_pendingIndex = 0;
    int m_confirmedIndex = 0;
    bool m_hdAccepted = false;
    std::vector<std::unique_ptr<VideoEncodeLeve>> m_levels;
    float m_ratio = 1.0f;
    QColor m_fontColor;
    QColor m_backgroundColor;
    int m_fontSize = 14;
    bool m_pickingFont = false;
    bool m_pickingBackground = false;
    Zq::RDaveVOView::RSystemSettingGenColorWgt *m_palette = nullptr;

    QComboBox *m_autoAnswer = nullptr;
    QComboBox *m_articulation = nullptr;
    QComboBox *m_interval = nullptr;
    QComboBox *m_fontSizes = nullptr;
    QComboBox *m_skin = nullptr;
    QFrame *m_fontFrame = nullptr;
    QFrame *m_backFrame = nullptr;
    QLabel *m_fontSwatch = nullptr;
    QLabel *m_backSwatch = nullptr;
    QLabel *m_preview = nullptr;
    QPushButton *m_fontButton = nullptr;
    QPushButton *m_backButton = nullptr;
    QList<QLabel *> m_texts;
};
