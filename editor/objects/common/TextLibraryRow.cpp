/*
 * Lets a dialog take an object's texts from one of the project's text libraries and keeps that
 * choice in the bound TextMarking. Prepare fills the combo, Load shows the marking, and Connect
 * comes last so that filling and loading write nothing. After that the check box, the combo and
 * the library dialog lead to cbTextLibIndexChanged, which copies the texts and records the
 * library. WriteBack drops the recorded library when the box is unchecked.
 */
#include "common/TextLibraryRow.h"

#include "common/StateFace.h"
#include "common/TextMarking.h"
#include "common/TextStyleRows.h"
#include "HMI.h"
#include "MultiLang.h"
#include "StcTextLibSel.h"
#include "TextLibDlg.h"
#include "TextLibSet.h"
#include "UiService.h"
#include "ui_textlibraryrow.h"

namespace TextLibraryRowLibs {

// Null when there is no project or it has no library set, so callers test the pointer; it points
// into the project's own list, not at a copy.
QList<StcTextLib>* Libraries()
{
    return g_HMI && g_HMI->textLibSet ? &g_HMI->textLibSet->libs : nullptr;
}

int Count()
{
    const QList<StcTextLib>* libs = Libraries();
    return libs ? libs->size() : 0;
}

} // namespace TextLibraryRowLibs

TextLibraryRow::TextLibraryRow(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::TextLibraryRow)
{
    ui->setupUi(this);
}

TextLibraryRow::~TextLibraryRow()
{
    delete ui;
}

void TextLibraryRow::Prepare()
{
    FillLibraries();
}

void TextLibraryRow::Bind(TextMarking* marking, const QList<StateFace*>& faces)
{
    m_Marking = marking;
    m_Faces = faces;
}

// With no faces bound, the copy loop in cbTextLibIndexChanged runs over an empty list and m_Take
// does all the copying.
void TextLibraryRow::Bind(TextMarking* marking, std::function<void(const StcTextLib&)> take)
{
    m_Marking = marking;
    m_Take = std::move(take);
}

void TextLibraryRow::FillLibraries()
{
    if (const QList<StcTextLib>* libs = TextLibraryRowLibs::Libraries()) {
        for (const StcTextLib& lib : *libs)
            ui->cbTextLib->addItem(lib.name);
    }
}

void TextLibraryRow::SetLibraryLocked(const QList<QWidget*>& widgets)
{
    m_Locked = widgets;
}

void TextLibraryRow::EnableLocked(bool useLib)
{
    for (QWidget* widget : m_Locked) {
        if (widget)
            widget->setEnabled(!useLib);
    }
}

void TextLibraryRow::Load()
{
    ui->ckbUseTextLib->setChecked(m_Marking->useTextLib);
    const int count = ui->cbTextLib->count();
    // A stored place counts only while the entry there still has the stored name: place 2 is
    // selected if entry 2 reads that name, otherwise the combo goes blank. An empty name
    // preselects the first library without recording it in the marking.
    if (m_Marking->textLibName.isEmpty() && count > 0)
        ui->cbTextLib->setCurrentIndex(0);
    else if (m_Marking->textLibIndex >= 0 && m_Marking->textLibIndex < count
             && ui->cbTextLib->itemText(m_Marking->textLibIndex) == m_Marking->textLibName)
        ui->cbTextLib->setCurrentIndex(m_Marking->textLibIndex);
    else
        ui->cbTextLib->setCurrentIndex(-1);

    const bool haveLibs = TextLibraryRowLibs::Count() > 0;
    ui->ckbUseTextLib->setEnabled(haveLibs);
    ui->cbTextLib->setEnabled(haveLibs && m_Marking->useTextLib);
    EnableLocked(m_Marking->useTextLib);
}

void TextLibraryRow::Connect()
{
    connect(ui->ckbUseTextLib, &QCheckBox::stateChanged, this, &TextLibraryRow::ckbUesTextLib);
    connect(ui->cbTextLib, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TextLibraryRow::cbTextLibIndexChanged);
    connect(ui->btnTextLib, &QPushButton::clicked, this, &TextLibraryRow::btnTextLibClicked);
}

void TextLibraryRow::WriteBack()
{
    if (!ui->ckbUseTextLib->isChecked()) {
        m_Marking->textLibName.clear();
        m_Marking->textLibIndex = 0;
    }
}

// Switching off keeps the texts already copied into the faces. Switching on copies the selected
// library by a direct call, since the combo's index has not changed and sends no signal.
void TextLibraryRow::ckbUesTextLib(int state)
{
    const bool on = state != Qt::Unchecked;
    ui->cbTextLib->setEnabled(on);
    EnableLocked(on);
    m_Marking->useTextLib = on;
    cbTextLibIndexChanged(ui->cbTextLib->currentIndex());
    emit changed();
}

void TextLibraryRow::cbTextLibIndexChanged(int index)
{
    const QList<StcTextLib>* libs = TextLibraryRowLibs::Libraries();
    if (!ui->ckbUseTextLib->isChecked() || index < 0 || !libs || index >= libs->size())
        return;
    const StcTextLib& lib = libs->at(index);
    if (m_Take)
        m_Take(lib);
    for (int lang = 0; lang < MultiLang::MaxLangCount; ++lang) {
        // The first state always takes entry 0; a later state takes its entry
        // only when the library has that many states. A list shorter than
        // the entries read gives empty texts.
        for (int state = 0; state < m_Faces.size(); ++state) {
            // With stateCount 2 and three faces, face 1 takes entry 1 (2 > 1) and face 2 gets an
            // empty text (2 > 2 fails).
            const bool has = state == 0 || lib.stateCount > state;
            m_Faces[state]->texts[lang] = has ? lib.texts[lang].value(state) : QString();
        }
    }
    m_Marking->textLibIndex = index;
    m_Marking->textLibName = ui->cbTextLib->currentText();
    for (TextStyleRows* rows : m_TextRows)
        rows->ShowText();
    emit changed();
}

void TextLibraryRow::btnTextLibClicked()
{
    if (!g_HMI || !g_HMI->textLibSet)
        return;
    // The library dialog deletes itself when it closes; the request carries
    // its answer: whether a library was chosen and its position.
    StcTextLibSel request(m_Marking->textLibIndex, m_Marking->textLibName, 1);
    if (UiService::Instance()->Exec(new TextLibDlg(g_HMI->textLibSet, &request, window())) != QDialog::Accepted)
        return;
    // Clearing and refilling moves the combo's current index; with the slot connected, that could
    // copy the first library over the object's texts before the answer is looked at.
    disconnect(ui->cbTextLib, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &TextLibraryRow::cbTextLibIndexChanged);
    ui->cbTextLib->clear();
    if (TextLibraryRowLibs::Count() == 0) {
        // The check box is still connected: unchecking it runs ckbUesTextLib, which clears
        // useTextLib and enables the locked widgets.
        ui->ckbUseTextLib->setChecked(false);
        ui->ckbUseTextLib->setEnabled(false);
    } else {
        ui->ckbUseTextLib->setEnabled(true);
        FillLibraries();
        if (request.chosen) {
            ui->cbTextLib->setCurrentIndex(request.states);
            // Called by hand because the combo is disconnected here; it copies nothing while the
            // box is unchecked.
            cbTextLibIndexChanged(request.states);
        } else {
            ui->cbTextLib->setCurrentIndex(0);
            ui->ckbUseTextLib->setChecked(false);
        }
    }
    connect(ui->cbTextLib, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TextLibraryRow::cbTextLibIndexChanged);
    // The box was enabled for the new list alone: a page whose own rules
    // lock it too applies them again.
    emit changed();
}
