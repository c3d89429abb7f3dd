/*
 * Moves the language table between the record and the widgets and applies the consequences of a
 * smaller count. InitDialog fills the rows and shows as many as there are languages. On OK, accept
 * first writes count, names and use flags, and then corrects the start language, refills the
 * selectors and blanks texts, since these steps follow from the new table.
 */
#include "MultiLangDlg.h"

#include "EditorGlobals.h"
#include "HMI.h"
#include "HMIConfig.h"
#include "MultiLang.h"
#include "SettingsDialogKit.h"
#include "StcTextLib.h"
#include "TextLibSet.h"
#include "Utility.h"
#include "ui_multilangdlg.h"

namespace {
// Rows count from 0, so the first language is editLangName0 in the form.
QLineEdit* NameEdit(const QDialog* dialog, int row)
{
    return dialog->findChild<QLineEdit*>(QStringLiteral("editLangName%1").arg(row));
}
QLabel* NumberLabel(const QDialog* dialog, int row)
{
    return dialog->findChild<QLabel*>(QStringLiteral("lbLangID%1").arg(row));
}
} // namespace

MultiLangDlg::MultiLangDlg(MultiLang* langs, QWidget* parent)
    : QDialog(parent), ui(new Ui::MultiLangDlg), m_Langs(langs)
{
    ui->setupUi(this);
    SettingsDialogKit::Prepare(this);
    InitDialog();
}

MultiLangDlg::~MultiLangDlg()
{
    delete ui;
}

void MultiLangDlg::InitDialog()
{
    for (int i = 1; i <= MultiLang::MaxLangCount; ++i)
        ui->cbNumLang->addItem(QString::number(i));
    for (int row = 0; row < MultiLang::MaxLangCount; ++row)
        NameEdit(this, row)->setText(m_Langs->entries[row].name);
    SettingsDialogKit::SetButtonTexts(ui->BtnBox);
    // The count starts at 1 and the index at 0: three languages select index 2. A count of 0 gives
    // -1, which cbNumLangIndexChanged shows as one row.
    const int index = int(m_Langs->count) - 1;
    ui->cbNumLang->setCurrentIndex(index);
    // Called directly, because the signal is connected only further down.
    cbNumLangIndexChanged(index);
    Utility::AdjustChildrenSize(this);
    connect(ui->cbNumLang, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MultiLangDlg::cbNumLangIndexChanged);
    connect(ui->BtnBox, &QDialogButtonBox::accepted, this, &MultiLangDlg::accept);
    connect(ui->BtnBox, &QDialogButtonBox::rejected, this, &MultiLangDlg::reject);
    connect(ui->BtnBox, &QDialogButtonBox::helpRequested, this,
            [this] { SettingsDialogKit::ShowHelp(QStringLiteral("MultiLang"), this); });
}

void MultiLangDlg::cbNumLangIndexChanged(int index)
{
    const int last = index >= 0 && index < MultiLang::MaxLangCount ? index : 0;
    for (int row = 0; row < MultiLang::MaxLangCount; ++row) {
        NumberLabel(this, row)->setVisible(row <= last);
        NameEdit(this, row)->setVisible(row <= last);
    }
}

void MultiLangDlg::accept()
{
    int index = ui->cbNumLang->currentIndex();
    if (index < 0 || index >= MultiLang::MaxLangCount)
        index = 0;
    m_Langs->count = quint8(index + 1);
    for (int row = 0; row < MultiLang::MaxLangCount; ++row) {
        // Names of hidden rows are stored too, so raising the count later brings them back.
        m_Langs->entries[row].name = NameEdit(this, row)->text();
        m_Langs->entries[row].used = row <= index;
    }
    // The start language counts from 0. With three languages the index is 2, so a start language
    // of 3 no longer exists and falls back to the first.
    if (g_HMI && g_HMI->hmiConfig && g_HMI->hmiConfig->hmiStart.defaultLanguage > index)
        g_HMI->hmiConfig->hmiStart.defaultLanguage = 0;
    m_Langs->RefillLangCombos();
    // With index 2, languages 0 to 2 stay and blanking starts at 3.
    BlankUnusedTexts(index + 1);
    SettingsDialogKit::MarkChanged();
    QDialog::accept();
}

void MultiLangDlg::BlankUnusedTexts(int firstUnused)
{
    if (!g_HMI || !g_HMI->textLibSet)
        return;
    // Works on references, so the texts change in the project's libraries themselves. With no
    // project or no library set there is nothing to do.
    for (StcTextLib& lib : g_HMI->textLibSet->libs) {
        for (int lang = firstUnused; lang < StcTextLib::LangCount; ++lang) {
            // a list shorter than the state count only gets what it holds
            QStringList& texts = lib.texts[lang];
            const int states = qMin(int(lib.stateCount), texts.size());
            for (int state = 0; state < states; ++state)
                texts[state] = QStringLiteral(" ");
        }
    }
}
