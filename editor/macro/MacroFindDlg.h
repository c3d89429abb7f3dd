#pragma once
#include <QDialog>

namespace Ui {
class MacroFindDlg;
}

// Finds the project's macros by their whole name and lists where each one
// is in the output window, whose double-click on a screen's line shows
// that screen. Changes nothing in the project. Deletes itself when it
// closes.
class MacroFindDlg : public QDialog
{
    Q_OBJECT
public:
    explicit MacroFindDlg(QWidget* parent = nullptr);
    ~MacroFindDlg() override;

public Q_SLOTS:
    // Runs the search, then closes.
    void accept() override;

private:
    Ui::MacroFindDlg* ui;
};
