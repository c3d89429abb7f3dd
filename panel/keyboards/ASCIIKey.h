#pragma once
// The panel's text keyboard: four pages of keys (digits and symbols, more
// symbols, upper-case and lower-case letters) over an entry display. What
// Enter does follows the mailbox's password kind: write the text into
// consecutive registers (a text-input request), hand it to the login, or
// check a CSV import or export password, which opens the CSV import or
// exports the recipe group once the keyboard has closed.
#include "BaseKeyboard.h"

#include <QList>

class Key;
class QLabel;

class ASCIIKey : public BaseKeyboard
{
    Q_OBJECT
public:
    explicit ASCIIKey(QWidget* parent);
    ~ASCIIKey() override;

    void KeyDisplay(QString key) override;

    void showFirstPage();
    void showSecondPage();
    void showThirdPage();
    void showFourthPage();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Keys shown on some pages only; the function keys are always shown.
    enum Group { CharFirst, CharSecond, CharAways, CharThird, CharFourth, AbcKey, NumKey, FunctionKeys };

    void InitUi();
    void LoadData();
    void LoadData(unsigned char length);
    void ButtonEnterClicked();
    void ShowGroups(std::initializer_list<Group> shown);
    void ShowText();

    QLabel* m_Minimum = nullptr;
    QLabel* m_Maximum = nullptr;
    QLabel* m_Display = nullptr;
    QList<QPair<Group, Key*>> m_Keys;
    QString m_Text;
    bool m_PasswordAccepted = false;
};
