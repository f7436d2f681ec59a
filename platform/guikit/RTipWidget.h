#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include "bellquin_export.h"

class QEvent;
class QHBoxLayout;
class QLabel;
class QPushButton;

enum eOtherWidgetType {
    eOtherWidgetType_Default = 0,
    // A row of extra buttons under the text; a click reports its index.
    eOtherWidgetType_ButtonRow = 1,
};

// A note window with a caption (its window title, the row hidden while
// that is empty), a text (plain) and an accept and a reject button; the
// owner decides what either does through the two signals. Its close cross
// hides it and counts as the reject button. It wears the kit's confirmation
// look (RConfirmBox's) whatever sheet its owner gives it: white with a
// hairline edge, a bold caption, the icon set's close cross, an outlined
// reject and a filled accept button, all grown by the screen's ratio.
class BELLQUIN_EXPORT RTipWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RTipWidget(QWidget *parent = nullptr);
    ~RTipWidget() override;

    void setOtherWidgetType(eOtherWidgetType type);
    void setAcceptText(const QString &text);
    void setRejectText(const QString &text);
    void setHideRejectButton();
    void setTipInfo(const QString &text);
    // The extra button row (type 1): how many buttons, their texts, shown.
    void setOtherWidgetButtonCount(int count);
    void setOtherWidgetButtonText(int index, const QString &text);
    void setOtherWidgetVisible(bool visible);
    int otherWidgetButtonCount() const;
    // The option last clicked (0 the first), -1 before any.
    int selectButtonOtherWidget() const { return m_selected; }
    QPushButton *otherWidgetButton(int index) const;

    QString tipInfo() const;
    QString acceptText() const;
    bool rejectButtonHidden() const;
    eOtherWidgetType otherWidgetType() const;

    QString titleText() const;
    QPushButton *closeButton() const { return m_close; }

Q_SIGNALS:
    void signal_accept();
    void signal_reject();
    // An extra button of the row was clicked.
    void signal_accepttochangemaster(int index);

protected:
    void changeEvent(QEvent *event) override;

private:
    float m_ratio = 1.0F;
    QLabel *m_title = nullptr;
    QPushButton *m_close = nullptr;
    eOtherWidgetType m_type = eOtherWidgetType_Default;
    QLabel *m_text = nullptr;
    QPushButton *m_accept = nullptr;
    QPushButton *m_reject = nullptr;
    QWidget *m_row = nullptr;
    QHBoxLayout *m_rowLayout = nullptr;
    QList<QPushButton *> m_rowButtons;
    int m_selected = -1;
};
