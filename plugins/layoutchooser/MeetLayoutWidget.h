#pragma once

#include "platform/plugincore/VarnostPlugin.h"
#include "plugins/layoutchooser/records/RLayouts_t.h"

#include <QPoint>
#include <QPointer>

#include <string>

class CenterLayoutWidget;
class LayoutOptionTab;
class RNomalTitleBar;
#include <QPushButton>
class QTranslator;
class RPluginConfig;
class RQtProcess;
class changeLayoutPage;

// The layout chooser's page: title bar, the two mode tabs, the filter
// switch, "Change" and "Cancel". "Change" minimises the page and opens the
// change-layout window with the five built-in templates; a pick there
// restores the page. Nothing is stored, sent or applied.
class MeetLayoutWidget : public VarnostPluginWidget
{
    Q_OBJECT
public:
    explicit MeetLayoutWidget(RPluginConfig *config);
    ~MeetLayoutWidget() override;

    changeLayoutPage *changePage() const { return m_changePage; }
    const slothjson::RLayouts_t &layouts() const { return m_layouts; }
    float ratio() const { return m_ratio; }
    QString translationPath() const { return m_translationPath; }

public Q_SLOTS:
    void slot_showchangeLayout();
    void slot_layoutClicked(QPushButton *button, int model);
    void slot_messageReceived(std::string msg);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void setupForm();
    void loadStyleSheet(const QString &path);
    bool loadTranlateFile();
    void initWidget();
    void initLayouts();
    void retranslateTexts();

    RPluginConfig *const m_config;
    changeLayoutPage *m_changePage = nullptr;
    QPoint m_dragOffset;
    QTranslator *m_translator = nullptr;
    QString m_translationPath;
    float m_ratio = 1.0f;
    QPointer<RQtProcess> m_process;
    slothjson::RLayouts_t m_layouts;
    RNomalTitleBar *m_titleBar = nullptr;
    LayoutOptionTab *m_optionTab = nullptr;
    CenterLayoutWidget *m_actions = nullptr;
};
