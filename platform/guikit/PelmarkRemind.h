#pragma once

#include <QString>
#include <QWidget>

#include <string>

#include "bellquin_export.h"

class MostrelTitleBar;
class QLabel;
class QTranslator;

// The popup that tells the user one of their meetings has started (the home
// window and the meeting window show it). The meeting's texts come from the
// server and are shown as plain text.
class BELLQUIN_EXPORT PelmarkRemind : public QWidget
{
    Q_OBJECT
public:
    // The translation catalogue of the program that opens the popup: the
    // files below the program folder for either language.
    struct Catalogue
    {
        QString chinese;
        QString english;
    };
    // The meeting window's.
    static Catalogue meetingCatalogue();
    // The home window's.
    static Catalogue homeCatalogue();

    // The popup speaks Chinese when `languageChinese` (the program's language,
    // which the window that opens it knows), else English, from the opening
    // program's catalogue.
    explicit PelmarkRemind(bool languageChinese, QWidget *parent = nullptr,
                           const Catalogue &catalogue = meetingCatalogue());
    ~PelmarkRemind() override;

    // The catalogue file loaded; empty when none loaded.
    QString translationFile() const { return m_translationFile; }

    void setConferenceTheme(QString text);
    void setConferenceStartTime(QString text);
    void setConferenceHost(QString text);
    void setConferenceNum(QString text);
    void setJoinInfo(std::string info);
    void setRemindKey(QString key);
    QString remindKey() const;

    MostrelTitleBar *titleBar() const;
    QLabel *joinLabel() const;
    QLabel *valueLabel(int row) const;
    // Where a popup of `size` shows: the bottom right corner of the screen's
    // available area, 10 pixels in, wherever that area starts (a primary
    // screen right of another, a panel above).
    static QPoint placeIn(const QRect &available, const QSize &size);

Q_SIGNALS:
    void sign_ClicktoJoin(QString qstrInfo);
    void sign_CloseWgt(QString qstrkey);

public Q_SLOTS:
    void slot_BtnTitleClicked(int flag);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setValue(QLabel *label, const QString &text);

    float m_ratio = 1.0F;
    MostrelTitleBar *m_titleBar = nullptr;
    QLabel *m_tip = nullptr;
    QLabel *m_captions[4] = {};
    QLabel *m_values[4] = {};
    QLabel *m_join = nullptr;
    std::string m_joinInfo;
    QString m_key;
    bool m_languageChinese = false;
    QTranslator *m_translator = nullptr;
    QString m_translationFile;
};
