#pragma once
#include <QDialog>
#include <QStringList>

namespace Ui { class EditTextDlg; }
class QLabel;
class QTextEdit;

// Edits the six language texts of one state of a text library; languages not
// in use are shown disabled and handed back as they came (as plain text).
class EditTextDlg : public QDialog
{
    Q_OBJECT
public:
    EditTextDlg(const QString& state, QStringList* texts, QWidget* parent = nullptr);
    ~EditTextDlg() override;

public slots:
    void accept() override;

private:
    QLabel* LangLabel(int lang) const;
    QTextEdit* LangEdit(int lang) const;

    Ui::EditTextDlg* ui;
    QStringList* m_Texts;
};
