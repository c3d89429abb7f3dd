#pragma once
// The frame of the panel's system dialogs (login, date and time): a
// 400 x 300 widget on top of its frame page, without a frame of its own,
// destroyed when it closes; two labels on the left, a confirm and an exit
// button at the bottom, all captioned in the system language; painted cyan
// with a black frame. The labels' column is as wide as the longest of its
// captions in either language at the dialog's font (at least 110 pixels),
// so a switch of the system language never moves the fields and no font
// cuts a caption; the fields take the rest of the row. It marks its dialog number open in the keyboard
// mailbox for as long as it exists, so no second system dialog is requested
// meanwhile.
#include <QWidget>

class QLabel;
class QPushButton;

class SysKeyDialog : public QWidget
{
    Q_OBJECT
public:
    struct Texts
    {
        const char* first;
        const char* second;
    };

    // english and chinese: the captions of the two labels.
    SysKeyDialog(quint8 dialog, const QString& name, Texts english, Texts chinese, QWidget* parent);
    ~SysKeyDialog() override;

    static bool English();

protected:
    void paintEvent(QPaintEvent* event) override;

    // The right-hand field beside the first and the second label.
    QRect FirstField() const { return QRect(m_FieldLeft, 40, FieldRight - m_FieldLeft, 50); }
    QRect SecondField() const { return QRect(m_FieldLeft, 130, FieldRight - m_FieldLeft, 50); }

    QPushButton* m_Confirm = nullptr;
    QPushButton* m_Exit = nullptr;

private:
    static constexpr int FieldRight = 380;

    int m_FieldLeft = 150;
    QLabel* m_FirstLabel = nullptr;
    QLabel* m_SecondLabel = nullptr;
};
