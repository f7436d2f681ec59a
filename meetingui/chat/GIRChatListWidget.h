#pragma once

#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "mivarexwindow_export.h"

class QPainter;
class QScrollArea;
class QVBoxLayout;

// The text bubble of one chat message: measures the text, takes the measured
// height and paints a rounded bubble with a pointer. Text is painted as it is
// (never read as markup).
class MIVAREXWINDOW_EXPORT GIRChatTextInfo : public QWidget
{
    Q_OBJECT
public:
    explicit GIRChatTextInfo(QWidget *parent = nullptr);
    ~GIRChatTextInfo() override;

    // Stores and measures the text; returns the bubble widget's width.
    int setChatText(const QString &text);
    void setOwnMessage(bool own);
    bool isOwnMessage() const { return m_own; }
    QString text() const { return m_text; }
    // The widest drawn line of the last measurement.
    int textWidth() const { return m_textWidth; }
    // The lines the bubble shows, as the last measurement broke them.
    QStringList lines() const { return m_lines; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Measures (sets the fixed height); paints as well when painter is set.
    void drawItems(QPainter *painter);

    bool m_own = true;
    QString m_text;
    int m_fontPixel = 14;
    QString m_skin;
    float m_ratio = 1.0f;
    int m_textWidth = 0;
    QStringList m_lines;
};

// The head image beside a message, and the "All participants" image, which
// turns red while the group conversation holds unread messages.
class MIVAREXWINDOW_EXPORT GIRHeadPortraitLabel : public QLabel
{
    Q_OBJECT
public:
    explicit GIRHeadPortraitLabel(QWidget *parent = nullptr);
    ~GIRHeadPortraitLabel() override;

    void setAllPeopleState(bool unread);
    bool allPeopleState() const { return m_allPeople; }
    QLabel *imageLabel() const { return m_image; }

private:
    QLabel *m_image = nullptr;
    bool m_allPeople = false;
    QString m_skin;
    float m_ratio = 1.0f;
};

// One message row: head, sender name and bubble, right-hand for our own
// messages, left-hand for others'.
class MIVAREXWINDOW_EXPORT GIRChatWidget : public QWidget
{
    Q_OBJECT
public:
    explicit GIRChatWidget(QWidget *parent = nullptr);
    ~GIRChatWidget() override;

    void setSelf();
    void setOthers();
    void setNickName(const QString &name);
    void setNameVisible(bool visible);
    void setChatText(const QString &text);

    bool isOwn() const { return m_own == 1; }
    QLabel *nameLabel() const { return m_name; }
    GIRChatTextInfo *bubble() const { return m_text; }

private:
    void build();

    GIRChatTextInfo *m_text = nullptr;
    GIRHeadPortraitLabel *m_head = nullptr;
    int m_own = 0;
    QLabel *m_name = nullptr;
    bool m_nameVisible = false;
    float m_ratio = 1.0f;
};

// One conversation's scrolling column of message rows; the newest row is
// kept in view.
class MIVAREXWINDOW_EXPORT GIRChatListWidget : public QWidget
{
    Q_OBJECT
public:
    explicit GIRChatListWidget(QWidget *parent = nullptr);
    ~GIRChatListWidget() override;

    // Appends one row; extra is unused.
    void insertWidget(int memberId, const QString &name, const QString &extra, bool own,
                      const QString &message, bool showName);
    void clearList();

    int rowCount() const;
    GIRChatWidget *row(int index) const;
    QScrollArea *scrollArea() const { return m_scroll; }
    QWidget *contentWidget() const { return m_content; }

public Q_SLOTS:
    void slider();

private:
    void build();

    QVBoxLayout *m_mainLayout = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_content = nullptr;
    QVBoxLayout *m_rows = nullptr;
    float m_ratio = 1.0f;
};
