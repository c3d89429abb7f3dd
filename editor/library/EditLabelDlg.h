#pragma once
#include <QDialog>
#include <QStringList>

namespace Ui { class EditLabelDlg; }

// Asks for a new name of a text library; the name must differ from every
// library's, its own included.
class EditLabelDlg : public QDialog
{
    Q_OBJECT
public:
    EditLabelDlg(QString* name, const QStringList& names, QWidget* parent);
    ~EditLabelDlg() override;

public slots:
    void accept() override;

private:
    Ui::EditLabelDlg* ui;
    QString* m_Name;
    QStringList m_Names;
};
