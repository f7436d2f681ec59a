#pragma once

#include <QMap>
#include <QWidget>

class QPushButton;
class QVBoxLayout;

namespace Lives {

// The small frameless pop-up under a row's more button, in the live list and
// in the record lists: a column of text buttons, one per action. The owning
// list chooses the visible buttons for the row, places and shows it, and
// gets the chosen action back as a signal with the row. It closes itself
// when it loses the keyboard focus.
class RMoreWidget : public QWidget
{
    Q_OBJECT
public:
    // Keys of the buttons the lists choose by a record's transcript state.
    enum Key {
        CreateFile = 0,
        DownloadFile = 1,
        RecreateFile = 2,
        IsCreating = 3,
        LiveDetails = 4
    };

    explicit RMoreWidget(QWidget *parent = nullptr);

    void setRow(int row) { m_row = row; }
    int row() const { return m_row; }
    void setButtonsVisible(bool visible);
    // A key that no button has changes nothing.
    void setButtonVisible(int key, bool visible);
    // The button of key gets visible, every other keyed button the opposite.
    void showOnlyButton(int key, bool visible);
    void setShareRecordVisible(bool visible);
    void setCancelShareVisible(bool visible);
    // Fixes the height to the rows showing now: a hidden pop-up counts none.
    void fitHeight();

    QPushButton *button(int key) const { return m_buttons.value(key); }
    QPushButton *detailButton() const { return m_details; }
    QPushButton *shareRecordButton() const { return m_share; }
    QPushButton *cancelShareButton() const { return m_cancelShare; }

Q_SIGNALS:
    void signal_Detail(int row);
    void signal_CreateTxt(int row);
    void signal_Download(int row);
    void signal_CancelShare(int row);
    void signal_ShareRecord(int row);

protected:
    void showEvent(QShowEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QPushButton *addButton(const char *name, const char *text);

    float m_ratio = 1.0f;
    int m_row = 0;
    QVBoxLayout *m_layout = nullptr;
    QMap<int, QPushButton *> m_buttons;
    QPushButton *m_details = nullptr;
    QPushButton *m_share = nullptr;
    QPushButton *m_cancelShare = nullptr;
};

} // namespace Lives
