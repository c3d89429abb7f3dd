#pragma once
#include <QDialog>

namespace Ui {
class AboutDlg;
}

// The product-information box: logo, code picture, product title with the
// application's name and version, company line with a legal note and a
// one-line note. It has no buttons; it deletes itself when closed.
class AboutDlg : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDlg(QWidget* parent = nullptr);
    ~AboutDlg() override;

private:
    Ui::AboutDlg* ui;
};
