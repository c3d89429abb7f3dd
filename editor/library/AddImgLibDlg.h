#pragma once
#include <QDialog>
#include <QStringList>

struct StcCusImgLib;

namespace Ui {
class AddImgLibDlg;
}

// Asks for the name of a new custom picture library, or a new name for one
// (the record's rename flag): at most 20 characters, no spaces, not empty,
// not one of the names in use. OK stores the name into the record.
class AddImgLibDlg : public QDialog
{
    Q_OBJECT
    friend class TestImgLib;

public:
    AddImgLibDlg(StcCusImgLib* lib, const QStringList& usedNames, QWidget* parent);
    ~AddImgLibDlg() override;

public slots:
    void accept() override;

private:
    Ui::AddImgLibDlg* ui = nullptr;
    StcCusImgLib* lib = nullptr;
    QStringList usedNames;
};
