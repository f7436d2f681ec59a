#pragma once

#include "mivarexannotation_export.h"

#include <QPoint>
#include <QSet>
#include <QWidget>

class RGraphicButton;

namespace Zq::RDaveVOView {

class RMarkClearWidget;
class RMarkPenColorWidget;
class RMarkPenWidget;
class RMarkPenWidthWidget;

// The annotation tool bar: seven items in one row, each click and hover
// reported as a signal; it can be dragged within its screen.
class MIVAREXANNOTATION_EXPORT PelmarkShareMarkControlBar : public QWidget
{
    Q_OBJECT
public:
    enum eButtonType {
        eButton_StopMark = 0,
        eButton_GobackMark = 1,
        eButton_PenMark = 3,
        eButton_PenColor = 4,
        eButton_MarkClear = 5,
        eButton_Mouse = 6,
        eButton_QuitMark = 7,
        eButton_PenWidth = 8,
    };
    Q_ENUM(eButtonType)

    explicit PelmarkShareMarkControlBar(QWidget *parent = nullptr, float ratio = -1);

    void setMode(int mode);
    void setSelectedItem(int type);
    void hideQuitItem();
    void setThicknessVisible(bool visible);
    bool isButtonVisible(int type) const;
    void loadStyleSheet();
    int itemCount() const { return m_itemCount; }
    float ratio() const { return m_ratio; }
    RGraphicButton *item(const char *objectName) const;

signals:
    void signal_buttonClicked(Zq::RDaveVOView::PelmarkShareMarkControlBar::eButtonType type);
    void signal_clearMark(int iType);
    void signal_itemEnter(int type, int width = -1);
    void signal_markControlBarMove();
    void signal_leaveMouse();

public slots:
    void slot_onButtonEnter();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void hovered(RGraphicButton *item);
    void look(RGraphicButton *item, int value);
    void fitWidth();
    void dragTo(const QPoint &global);

    float m_ratio = 1;
    int m_itemCount = 7;
    QPoint m_pressPoint;
    QPoint m_pressPos;
    RGraphicButton *m_mouse = nullptr;
    RGraphicButton *m_pen = nullptr;
    RGraphicButton *m_thickness = nullptr;
    RGraphicButton *m_colour = nullptr;
    RGraphicButton *m_goback = nullptr;
    RGraphicButton *m_clear = nullptr;
    RGraphicButton *m_quit = nullptr;
};

// The tool bar's container: owns the bar and its four pop-ups, opens a
// pop-up under the bar while the pointer is over its item, and tells its
// owner which of its windows the screen capture must leave out. The windows
// it reported are withdrawn together when it hides them.
class MIVAREXANNOTATION_EXPORT PelmarkShareMarkControlWidget : public QWidget
{
    Q_OBJECT
public:
    explicit PelmarkShareMarkControlWidget(QWidget *parent = nullptr, float ratio = -1);
    ~PelmarkShareMarkControlWidget() override;

    void showAll();
    void hideAll();
    void raiseToolBar();
    // Raises the bar and the open pop-ups, activating none.
    void raiseShownWindows();
    // The container to `at` and its bar with it, centred on it as showAll
    // places it; the open pop-ups close (they open again where the bar is).
    void moveTo(const QPoint &at);
    void selectShapeItem();
    void setShowType(bool show);
    void setChangeMeetSkin();
    bool isMoving() const { return m_moving; }
    int normalHeight() const { return m_normalHeight; }
    int expandedHeight() const { return m_expandedHeight; }
    // The windows currently reported for leaving out of the capture, and a
    // report of one more (or one less) of its windows.
    QSet<WId> excludedWindows() const { return m_excluded; }
    void setExcluded(QWidget *window, bool add);

    PelmarkShareMarkControlBar *markControlBar() const { return m_bar; }
    RMarkPenWidget *markPenWidget() const { return m_pMarkPenWidget; }
    RMarkPenColorWidget *markPenColorWidget() const { return m_pMarkPenColorWidget; }
    RMarkClearWidget *markClearWidget() const { return m_pMarkClearWidget; }
    RMarkPenWidthWidget *markPenWidthWidget() const { return m_pMarkPenWidthWidget; }

signals:
    void signal_excludedWindowListChanged(WId wid, bool add);
    void signal_leaveMouse();

public slots:
    void slot_onItemBtnEnter(int type, int width = -1);
    void slot_penWidgetShow(int width);
    void slot_penColorWidgetShow(bool, int);
    void slot_penWidthtShow(bool isVisible, int width);
    void slot_leaveMouse();
    void slot_onItemEnter();
    void slot_onItemLeave();
    void slot_hideAllMarkWidget();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void openUnderBar(QWidget *popup, double offsetWithMouse, double offsetWithout);
    void dragTo(const QPoint &global);

    RMarkPenWidget *m_pMarkPenWidget = nullptr;
    RMarkPenColorWidget *m_pMarkPenColorWidget = nullptr;
    RMarkClearWidget *m_pMarkClearWidget = nullptr;
    PelmarkShareMarkControlBar *m_bar = nullptr;
    RMarkPenWidthWidget *m_pMarkPenWidthWidget = nullptr;
    QPoint m_pressPoint;
    QPoint m_pressPos;
    bool m_moving = false;
    float m_ratio = 1;
    int m_normalHeight = 56;
    int m_expandedHeight = 216;
    QSet<WId> m_excluded;
};

} // namespace Zq::RDaveVOView
