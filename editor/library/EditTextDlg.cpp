/*
 * Shows one text box per language slot, filled from the caller's list. OK writes the boxes back as
 * plain text, while Cancel leaves the list untouched.
 */
#include "EditTextDlg.h"

#include "DialogKit.h"
#include "HMI.h"
#include "MultiLang.h"
#include "Utility.h"
#include "ui_edittextdlg.h"

EditTextDlg::EditTextDlg(const QString& state, QStringList* texts, QWidget* parent)
    : QDialog(parent), ui(new Ui::EditTextDlg), m_Texts(texts)
{
    ui->setupUi(this);
    DialogKit::Prepare(this);
    const MultiLang* langs = g_HMI ? g_HMI->multiLang : nullptr;
    for (int k = 0; k < MultiLang::MaxLangCount; ++k) {
        const bool used = langs && langs->entries[k].used;
        if (used)
            LangLabel(k)->setText(langs->entries[k].name);
        LangEdit(k)->setText(m_Texts->value(k));  // a short list reads as empty texts
        LangEdit(k)->setEnabled(used);
    }
    ui->lbName->setText(ui->lbName->text() + tr("状态") + state);
    Utility::AdjustChildrenSize(this);
}

EditTextDlg::~EditTextDlg()
{
    delete ui;
}

QLabel* EditTextDlg::LangLabel(int lang) const
{
    // The index is not checked: lang must stay between 0 and 5, in the order in which the form
    // numbers its widgets.
    QLabel* labels[] = {ui->lbLanguage1, ui->lbLanguage2, ui->lbLanguage3,
                        ui->lbLanguage4, ui->lbLanguage5, ui->lbLanguage6};
    return labels[lang];
}

QTextEdit* EditTextDlg::LangEdit(int lang) const
{
    QTextEdit* edits[] = {ui->textEdit1, ui->textEdit2, ui->textEdit3,
                          ui->textEdit4, ui->textEdit5, ui->textEdit6};
    return edits[lang];
}

void EditTextDlg::accept()
{
    // The texts are collected first and then replace the caller's list in one assignment, so a
    // list that came in short leaves with one entry per language slot, disabled boxes included.
    QStringList texts;
    for (int k = 0; k < MultiLang::MaxLangCount; ++k)
        texts.append(LangEdit(k)->toPlainText());
    *m_Texts = texts;
    QDialog::accept();
}
