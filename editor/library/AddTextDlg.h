#pragma once
#include <QDialog>
#include <QStringList>

struct StcTextLibReq;
namespace Ui { class AddTextDlg; }

// Asks for a new text library's name and number of states; in modify mode
// only for a new number of states of an existing library.
class AddTextDlg : public QDialog
{
    Q_OBJECT
public:
    AddTextDlg(StcTextLibReq* request, const QStringList& names, QWidget* parent);
    ~AddTextDlg() override;

public slots:
    void accept() override;

private:
    Ui::AddTextDlg* ui;
    StcTextLibReq* m_Request;
    QStringList m_Names;
};
