/*
 * Chooses the language whose texts the registered text rows show, and whether all languages share
 * the first one's text. A switch stores the index, moves the text rows and then tells the
 * listeners. Load comes before Connect, so ShowDisplayLanguage has to apply a stored language
 * afterwards.
 */
#include "common/LanguageRow.h"

#include "common/PropertyDialogKit.h"
#include "common/TextMarking.h"
#include "common/TextStyleRows.h"
#include "HMI.h"
#include "MultiLang.h"
#include "ui_languagerow.h"

LanguageRow::LanguageRow(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::LanguageRow)
{
    ui->setupUi(this);
}

LanguageRow::~LanguageRow()
{
    delete ui;
}

void LanguageRow::Prepare()
{
    // Without a project the combo stays empty and Shown returns -1.
    if (!g_HMI || !g_HMI->multiLang)
        return;
    for (const StcLanguage& entry : g_HMI->multiLang->entries) {
        if (entry.used)
            ui->cbLang->addItem(entry.name);
    }
}

void LanguageRow::Bind(TextMarking* marking)
{
    m_Marking = marking;
}

void LanguageRow::Load()
{
    ui->cbLang->setCurrentIndex(m_Marking->displayLang);
    ui->ckbLangAllSameFirst->setChecked(m_Marking->sameText);
    ui->cbLang->setEnabled(!m_Marking->sameText);
}

void LanguageRow::ShowDisplayLanguage()
{
    // Calls the slot directly, because setting the combo to the index it already has would emit
    // nothing.
    if (m_Marking->displayLang != 0)
        cbLangIndexChanged(m_Marking->displayLang);
}

void LanguageRow::Connect()
{
    connect(ui->cbLang, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &LanguageRow::cbLangIndexChanged);
    connect(ui->ckbLangAllSameFirst, &QCheckBox::stateChanged, this, &LanguageRow::ckbLangAllSameFirstStateChanged);
}

void LanguageRow::WriteBack()
{
    // Replaces the language chosen in this row, which serves the dialog while it is open.
    m_Marking->displayLang = quint8(PropertyDialogKit::MainDisplayLanguage());
}

QCheckBox* LanguageRow::SameTextBox() const
{
    return ui->ckbLangAllSameFirst;
}

int LanguageRow::Shown() const
{
    return ui->cbLang->currentIndex();
}

void LanguageRow::cbLangIndexChanged(int index)
{
    if (index < 0 || index >= MultiLang::MaxLangCount)
        return;
    m_Marking->displayLang = quint8(index);
    // The rows switch first, so listeners to the signals below find them in the new language.
    for (TextStyleRows* rows : m_TextRows)
        rows->SetLanguage(index);
    emit languageChanged(index);
    emit changed();
}

void LanguageRow::ckbLangAllSameFirstStateChanged(int state)
{
    const bool on = state != Qt::Unchecked;
    // Once connected, this runs cbLangIndexChanged, which moves the text rows to the first
    // language before the combo is locked.
    if (on && ui->cbLang->currentIndex() != 0)
        ui->cbLang->setCurrentIndex(0);
    ui->cbLang->setEnabled(!on);
    m_Marking->sameText = on;
    emit changed();
}
