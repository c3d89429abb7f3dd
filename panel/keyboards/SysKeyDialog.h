#pragma once
// The frame of the panel's system dialogs (login, date and time): a
// 400 x 300 widget on top of its frame page, without a frame of its own,
// destroyed when it closes; two labels on the left, a confirm and an exit
// button at the bottom, all captioned in the system language; painted cyan
// with a black frame. It marks its dialog number open in the keyboard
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
    static QRect FirstField() { return QRect(150, 40, 230, 50); }
    static QRect SecondField() { return QRect(150, 130, 230, 50); }

    QPushButton* m_Confirm = nullptr;
    QPushButton* m_Exit = nullptr;

private:
    QLabel* m_FirstLabel = nullptr;
    QLabel* m_SecondLabel = nullptr;
};
