#pragma once

#include <QString>
#include <QWidget>

#include "bellquin_export.h"

class QLabel;
class QPushButton;

// The update prompt: a message that may hold a link, a heading, the version,
// an action and a cancel button. Links are never followed by the widget: a
// click is reported as signal_linkActivated with the address, for the owner
// to check. The message is rich text, so the owner escapes what it did not
// write itself. It has the look of the kit's other boxes, grown by the
// screen's ratio: white with a hairline edge, the heading in bold beside a
// close cross (closing the window, reported as signal_close), the version
// below it, an outlined cancel and a filled action button; as tall as its
// texts need.
class BELLQUIN_EXPORT RupdateVersionWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RupdateVersionWidget(QWidget *parent = nullptr);
    ~RupdateVersionWidget() override;

    void setTitleText(const QString &richText);
    void setHeadingText(const QString &text);
    void setVersionText(const QString &text);
    void setOkButtonText(const QString &text);
    void setcancelpushButtonText(const QString &text);
    void setCancelButtonVisable(bool visible);
    void showInScreenCenter();

    QLabel *titleLabel() const { return m_title; }
    QString headingText() const;
    QString versionText() const;
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *closeButton() const { return m_close; }

Q_SIGNALS:
    // The action button (labelled by setOkButtonText) was pressed.
    void closeButtonClicked();
    void cancleButtonClicked();
    void signal_close();
    void signal_linkActivated(const QString &link);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    const float m_ratio;
    QLabel *m_heading = nullptr;
    QLabel *m_version = nullptr;
    QLabel *m_title = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_close = nullptr;
};
