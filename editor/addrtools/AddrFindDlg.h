#pragma once
#include <QDialog>
#include <QStringList>

class QCheckBox;
class QDialogButtonBox;
class QFrame;
class QLabel;
class QLineEdit;
struct StcAddr;

// Asks for one register address ("D100", "M0.15") and writes to the output
// window every place of the project that uses it: the project settings and
// global macros, then every frame, pop-up window and system window with its
// macros and objects, one row per place, between a heading and a closing
// row. The connection and the station are not compared. Deletes itself
// when closed.
class AddrFindDlg : public QDialog
{
    Q_OBJECT
public:
    explicit AddrFindDlg(QWidget* parent = nullptr);

    // Whether an address in use reads `sought` (its register name and
    // address text), under `caseSensitive` (Qt's case sensitivity).
    static bool IsSameAddr(bool inUse, const StcAddr& addr, const QString& sought, int caseSensitive);
    // The texts a row of the search begins with, in the interface
    // language: the frame's, the pop-up window's and the system window's
    // ("位置: 画面-" ...). The output window finds a row's screen by them.
    static QStringList ScreenPrefixes();

public Q_SLOTS:
    // Runs the search, then closes the dialog.
    void accept() override;

private:
    QCheckBox* ckbCaseSensitive;
    QLabel* lbFindAddr;
    QLineEdit* editFindAddr;
    QDialogButtonBox* BtnBox;
    QFrame* line;
    QString m_Sought;
    int m_CaseSensitive = 0;
};
