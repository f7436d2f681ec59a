#pragma once

#include "qtcore/views/RViewFacadeTypes.h"

#include <QDialog>
#include <QPoint>
#include <QPointer>

#include <functional>

#include "mivarexwindow_export.h"

class GIRChatTextEdit;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class RTipDialog;
class RTipTitleBar;

// The chair's caption dialog: the text (at most 150 characters, one line),
// its size, position, colour style and scroll mode. It builds the caption
// record and reports it; the meeting window sends it to the room.
class MIVAREXWINDOW_EXPORT SubTitleSetting : public QDialog
{
    Q_OBJECT
public:
    explicit SubTitleSetting(QWidget *parent = nullptr);
    ~SubTitleSetting() override;

    void setSubtitleInfo(const rudvane::RSubtitleInfo &info) { m_info = info; }
    // Whether the local user may set or close the caption (the chair or a
    // co-host), asked again at every use: the role may change while the
    // dialog is open. Everyone may until it is set.
    void setMayCaption(std::function<bool()> may) { m_mayCaption = std::move(may); }
    rudvane::RSubtitleInfo subtitleInfo() const { return m_info; }
    void resetSettings();

    // The record the dialog's choices make of a text.
    static rudvane::RSubtitleInfo recordOf(const QString &text, int fontData, int posData,
                                           int styleIndex, bool roll);
    static constexpr int kTextLimit = 150;

    QComboBox *fontCombo() const { return m_font; }
    QComboBox *posCombo() const { return m_pos; }
    QComboBox *styleCombo() const { return m_style; }
    QCheckBox *rollCheck() const { return m_roll; }
    GIRChatTextEdit *textEdit() const { return m_text; }
    QLabel *counter() const { return m_counter; }
    QPushButton *applyButton() const { return m_apply; }
    QPushButton *closeButton() const { return m_close; }
    RTipDialog *tipDialog() const;
    RTipTitleBar *titleBar() const { return m_title; }

Q_SIGNALS:
    void signal_showsubtitle(rudvane::RSubtitleInfo info);
    void signal_stopsubtitle();

public Q_SLOTS:
    void slot_setSubTitle();
    void slot_stopSubTitle();
    void slot_poscurrentTextChanged();
    void slot_WgtMinClose(int flag);

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    float m_ratio = 1.0f;
    RTipTitleBar *m_title = nullptr;
    QComboBox *m_font = nullptr;
    QComboBox *m_pos = nullptr;
    QComboBox *m_style = nullptr;
    QCheckBox *m_roll = nullptr;
    GIRChatTextEdit *m_text = nullptr;
    QLabel *m_counter = nullptr;
    QPushButton *m_close = nullptr;
    QPushButton *m_apply = nullptr;
    QPointer<RTipDialog> m_tip;
    bool m_dragging = false;
    QPoint m_pressAt;
    rudvane::RSubtitleInfo m_info;
    std::function<bool()> m_mayCaption = [] { return true; };
};
