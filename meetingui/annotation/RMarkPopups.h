#pragma once

#include "mivarexannotation_export.h"

#include <QColor>
#include <QWidget>

#include <functional>

class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolButton;
class QHBoxLayout;

namespace Zq::RDaveVOView {

// The skin sheet of the annotation tool bar and its pop-ups (the HD sheet at
// display ratio 1.5), of the meeting's current skin.
MIVAREXANNOTATION_EXPORT QString markSheetPath(float ratio);
// Tells where the meeting's current skin name comes from (GUI thread only).
MIVAREXANNOTATION_EXPORT void setMarkSkinSource(std::function<QString()> source);
// Gives `widget` the skin sheet, or none when the file cannot be read.
MIVAREXANNOTATION_EXPORT void applyMarkSheet(QWidget *widget, float ratio);
// Sets the look property and gives the widget the application style again,
// so that the sheet's property selectors take effect.
MIVAREXANNOTATION_EXPORT void setCurStyle(QWidget *widget, const QVariant &value);

// The pop-up with the three ways of clearing marks.
class MIVAREXANNOTATION_EXPORT RMarkClearWidget : public QWidget
{
    Q_OBJECT
public:
    enum eClearType { ClearAll = 1, ClearOwn = 2, ClearOthers = 3 };
    Q_ENUM(eClearType)

    explicit RMarkClearWidget(QWidget *parent = nullptr);
    // Shows or hides the rows for the user's own and the others' marks.
    void setShowType(bool show);
    QListWidget *list() const { return m_list; }

signals:
    void signal_clearMark(Zq::RDaveVOView::RMarkClearWidget::eClearType type);
    void signal_enter();
    void signal_leave();

public slots:
    void slot_itemClicked(QListWidgetItem *item);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QListWidget *m_list = nullptr;
};

// The pop-up with six opaque pen colours and the transparency toggle.
class MIVAREXANNOTATION_EXPORT RMarkPenColorWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RMarkPenColorWidget(QWidget *parent = nullptr, float ratio = -1);
    void resetAlpha();
    void loadStyleSheet();
    bool isTransparent() const { return m_transparent; }
    float ratio() const { return m_ratio; }

signals:
    void signal_changPenColor(QColor color);
    void signal_changPenAlpha(int nAlpha);
    void signal_enter();
    void signal_leave();

public slots:
    void slot_changeToRed();
    void slot_changeToyellow();
    void slot_changeToGreen();
    void slot_changeToWhite();
    void slot_changeToBlact();
    void slot_changeToSkyBlue();
    void slot_changeAlpValue(bool checked);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    float m_ratio = 1;
    bool m_transparent = false;
    QToolButton *m_toggle = nullptr;
};

// The pop-up with the four shapes a drag draws.
class MIVAREXANNOTATION_EXPORT RMarkPenWidget : public QWidget
{
    Q_OBJECT
public:
    enum ePenType {
        eButton_LinePenStyle = 0,
        eButton_RectPenStyle = 1,
        eButton_ArrowPenStyle = 2,
        eButton_PointPenStyle = 3,
    };
    Q_ENUM(ePenType)

    explicit RMarkPenWidget(QWidget *parent = nullptr, float ratio = -1);
    void setPenType(int type);
    void setFreeCurveVisible(bool shown);
    bool isFreeCurveVisible() const { return m_freeCurve; }
    void loadStyleSheet();

signals:
    void signal_buttonClicked(Zq::RDaveVOView::RMarkPenWidget::ePenType type);
    void signal_enter();
    void signal_leave();

private slots:
    void slot_BtnquClicked();
    void slot_BtnLineClicked();
    void slot_BtnarrowClicked();
    void slot_BtnRectClicked();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void showChosen(int type);
    void fitWidth();

    bool m_freeCurve = true;
    float m_ratio = 1;
    QPushButton *m_qu = nullptr;
    QPushButton *m_line = nullptr;
    QPushButton *m_arrow = nullptr;
    QPushButton *m_rect = nullptr;
};

// The pop-up with the three pen widths (1, 2 and 3 pixels).
class MIVAREXANNOTATION_EXPORT RMarkPenWidthWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RMarkPenWidthWidget(QWidget *parent = nullptr, float ratio = -1);
    void setPenWidth(int width);
    void loadStyleSheet();

signals:
    void signal_changPenWidth(int iWidth);
    void signal_enter();
    void signal_leave();

public slots:
    void slot_defaultSetting();

private slots:
    void slot_changeToLineWidth1();
    void slot_changeToLineWidth2();
    void slot_changeToLineWidth3();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void chose(int width, bool emitIt);

    float m_ratio = 1;
    QPushButton *m_widths[3] = {nullptr, nullptr, nullptr};
};

} // namespace Zq::RDaveVOView
