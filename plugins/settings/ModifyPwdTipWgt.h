#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;
class QTranslator;
class RPublicTitleBarWidget;

namespace Acquen {

// The password-rules tip: a frameless, application-modal window with a
// heading, the rule lines the settings panel gives and an OK button, the one
// way to dismiss it. OK empties and hides it, so the panel fills and shows
// the same tip again.
class ModifyPwdTipWgt : public QWidget
{
    Q_OBJECT
public:
    explicit ModifyPwdTipWgt(QWidget *parent = nullptr);
    ~ModifyPwdTipWgt() override;

    // The rules to show, in place of any shown before.
    void addRuleItems(const QStringList &lines);
    QStringList ruleItems() const;
    RPublicTitleBarWidget *titleBar() const { return m_titleBar; }
    QPushButton *okButton() const { return m_ok; }

public Q_SLOTS:
    void slot_BtnOkClicked(bool checked = false);

private:
    QTranslator *m_translator = nullptr;
    float m_displayRatio = 1.0f;
    bool m_isChinese = true;
    QString m_translationFile;
    RPublicTitleBarWidget *m_titleBar = nullptr;
    QLabel *m_heading = nullptr;
    QListWidget *m_list = nullptr;
    QPushButton *m_ok = nullptr;
};

} // namespace Acquen
