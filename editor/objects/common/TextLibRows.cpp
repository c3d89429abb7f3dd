/*
 * Runs the language and text-library controls of an object's property dialog. Each change goes
 * straight into the shared marking and face objects, after which the style rows and the preview
 * are refreshed from them. Load shows the stored values and Connect attaches the slots; loading
 * first keeps the filling of the controls from running slots that write back. WriteBack settles
 * the language and library fields at the end.
 */
#include "TextLibRows.h"

#include "HMI.h"
#include "MultiLang.h"
#include "PropertyDialogKit.h"
#include "StateFace.h"
#include "StcTextLibSel.h"
#include "TextLibDlg.h"
#include "TextLibSet.h"
#include "TextMarking.h"
#include "TextStyleRows.h"
#include "UiService.h"


#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGraphicsItem>
#include <QPushButton>

namespace TextLibRowsLibs {
QList<StcTextLib>* Libraries()
{
    // Null without a project or library set; Count turns that into 0 and the other callers test
    // for it.
    return g_HMI && g_HMI->textLibSet ? &g_HMI->textLibSet->libs : nullptr;
}
int Count()
{
    const QList<StcTextLib>* libs = Libraries();
    return libs ? libs->size() : 0;
}
}

TextLibRows::TextLibRows(QDialog* dialog, TextMarking* marking, const QList<StateFace*>& faces,
                         QGraphicsItem* preview)
    : QObject(dialog)
    , m_Dialog(dialog)
    , m_Marking(marking)
    , m_Faces(faces)
    , m_Preview(preview)
{
    m_Lang = PropertyDialogKit::Need<QComboBox>(dialog, "cbLang");
    m_SameFirst = PropertyDialogKit::Need<QCheckBox>(dialog, "ckbLangAllSameFirst");
    m_UseLib = PropertyDialogKit::Need<QCheckBox>(dialog, "ckbUseTextLib");
    m_Lib = PropertyDialogKit::Need<QComboBox>(dialog, "cbTextLib");
    m_LibBtn = PropertyDialogKit::Need<QPushButton>(dialog, "btnTextLib");
    m_Locked.append(m_SameFirst);

    if (g_HMI && g_HMI->multiLang) {
        for (const StcLanguage& entry : g_HMI->multiLang->entries) {
            // Load and cbLangIndexChanged take the position in this box as the language number,
            // which relies on the used languages being a leading run without gaps.
            if (entry.used)
                m_Lang->addItem(entry.name);
        }
    }
    FillLibraries();
}

void TextLibRows::FillLibraries()
{
    if (const QList<StcTextLib>* libs = TextLibRowsLibs::Libraries()) {
        for (const StcTextLib& lib : *libs)
            m_Lib->addItem(lib.name);
    }
}

void TextLibRows::SetLibraryLocked(const QList<QWidget*>& widgets)
{
    // Replaces the earlier list and puts the same-text box back in front. Nothing is enabled or
    // disabled until EnableLocked next runs.
    m_Locked = {m_SameFirst};
    m_Locked.append(widgets);
}

void TextLibRows::EnableLocked(bool useLib)
{
    for (QWidget* widget : m_Locked) {
        if (widget)
            widget->setEnabled(!useLib);
    }
}

void TextLibRows::Load()
{
    m_Lang->setCurrentIndex(m_Marking->displayLang);
    m_SameFirst->setChecked(m_Marking->sameText);
    m_Lang->setEnabled(!m_Marking->sameText);

    m_UseLib->setChecked(m_Marking->useTextLib);
    const int count = m_Lib->count();
    // No stored name shows the first library. Otherwise position and name must both match: if
    // position 2 now carries another name, the box shows no selection and does not pass off a
    // different library as the chosen one.
    if (m_Marking->textLibName.isEmpty() && count > 0)
        m_Lib->setCurrentIndex(0);
    else if (m_Marking->textLibIndex >= 0 && m_Marking->textLibIndex < count
             && m_Lib->itemText(m_Marking->textLibIndex) == m_Marking->textLibName)
        m_Lib->setCurrentIndex(m_Marking->textLibIndex);
    else
        m_Lib->setCurrentIndex(-1);

    const bool haveLibs = TextLibRowsLibs::Count() > 0;
    m_UseLib->setEnabled(haveLibs);
    m_Lib->setEnabled(haveLibs && m_Marking->useTextLib);
    EnableLocked(m_Marking->useTextLib);
}

void TextLibRows::ShowDisplayLanguage()
{
    // Calls the slot directly, so the style rows and preview follow the stored language even when
    // no signal is connected yet. Language 0 needs no switch and is skipped.
    if (m_Marking->displayLang != 0)
        cbLangIndexChanged(m_Marking->displayLang);
}

void TextLibRows::Connect()
{
    connect(m_Lang, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TextLibRows::cbLangIndexChanged);
    connect(m_SameFirst, &QCheckBox::stateChanged, this, &TextLibRows::ckbLangAllSameFirstStateChanged);
    connect(m_UseLib, &QCheckBox::stateChanged, this, &TextLibRows::ckbUesTextLib);
    connect(m_Lib, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TextLibRows::cbTextLibIndexChanged);
    connect(m_LibBtn, &QPushButton::clicked, this, &TextLibRows::btnTextLibClicked);
}

void TextLibRows::WriteBack()
{
    // The language picked in the dialog serves only for viewing; what is stored is the main
    // window's.
    m_Marking->displayLang = quint8(PropertyDialogKit::MainDisplayLanguage());
    // While the box is checked, cbTextLibIndexChanged has already kept name and position current,
    // so they are cleared only when it is off.
    if (!m_UseLib->isChecked()) {
        m_Marking->textLibName.clear();
        m_Marking->textLibIndex = 0;
    }
}

void TextLibRows::cbLangIndexChanged(int index)
{
    // A combo box without a selection reports -1, which must not reach the narrowing cast or the
    // style rows.
    if (index < 0 || index >= MultiLang::MaxLangCount)
        return;
    m_Marking->displayLang = quint8(index);
    for (TextStyleRows* rows : m_StyleRows)
        rows->SetLanguage(index);
    if (m_Preview)
        m_Preview->update();
    emit languageChanged(index);
}

void TextLibRows::ckbLangAllSameFirstStateChanged(int state)
{
    const bool on = state != Qt::Unchecked;
    // Once the slots are connected, this index change runs cbLangIndexChanged, so rows and preview
    // are back on the first language before the box is disabled.
    if (on && m_Lang->currentIndex() != 0)
        m_Lang->setCurrentIndex(0);
    m_Lang->setEnabled(!on);
    m_Marking->sameText = on;
}

void TextLibRows::ckbUesTextLib(int state)
{
    const bool on = state != Qt::Unchecked;
    m_Lib->setEnabled(on);
    EnableLocked(on);
    m_Marking->useTextLib = on;
    // Toggling the box does not change the combo's index, so no signal would copy the texts; the
    // call does it. When switched off, the slot returns at once and the faces keep the library
    // texts they have.
    cbTextLibIndexChanged(m_Lib->currentIndex());
}

void TextLibRows::cbTextLibIndexChanged(int index)
{
    const QList<StcTextLib>* libs = TextLibRowsLibs::Libraries();
    if (!m_UseLib->isChecked() || index < 0 || !libs || index >= libs->size())
        return;
    const StcTextLib& lib = libs->at(index);
    for (int lang = 0; lang < MultiLang::MaxLangCount; ++lang) {
        // The first state always takes entry 0; a later state takes its entry
        // only when the library has that many states. A list shorter than
        // the entries read gives empty texts.
        for (int state = 0; state < m_Faces.size(); ++state) {
            // With a stateCount of 2, faces 0 and 1 take entries 0 and 1, while face 2 fails 2 > 2
            // and is emptied in every language.
            const bool has = state == 0 || lib.stateCount > state;
            m_Faces[state]->texts[lang] = has ? lib.texts[lang].value(state) : QString();
        }
    }
    m_Marking->textLibIndex = index;
    m_Marking->textLibName = m_Lib->currentText();
    // The texts were changed behind the rows' backs, so they have to be told to show them again.
    for (TextStyleRows* rows : m_StyleRows)
        rows->ShowText();
    if (m_Preview)
        m_Preview->update();
}

void TextLibRows::btnTextLibClicked()
{
    if (!g_HMI || !g_HMI->textLibSet)
        return;
    // The library dialog deletes itself when it closes; the request carries
    // its answer: whether a library was chosen and its position.
    StcTextLibSel request(m_Marking->textLibIndex, m_Marking->textLibName, 1);
    if (UiService::Instance()->Exec(new TextLibDlg(g_HMI->textLibSet, &request, m_Dialog)) != QDialog::Accepted)
        return;
    // Comes after the early returns, which leave the connection in place. Clearing and refilling
    // moves the current index to -1 and then 0; with the slot attached and the box checked, that
    // would overwrite the face texts with the first library's.
    disconnect(m_Lib, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &TextLibRows::cbTextLibIndexChanged);
    m_Lib->clear();
    if (TextLibRowsLibs::Count() == 0) {
        // The check box is still connected, so unchecking it runs ckbUesTextLib, which clears
        // useTextLib and unlocks the widgets.
        m_UseLib->setChecked(false);
        m_UseLib->setEnabled(false);
    } else {
        m_UseLib->setEnabled(true);
        FillLibraries();
        if (request.chosen) {
            m_Lib->setCurrentIndex(request.states);
            // The signal is detached, so the chosen library is applied by hand. It copies texts
            // only while the use-library box is checked.
            cbTextLibIndexChanged(request.states);
        } else {
            m_Lib->setCurrentIndex(0);
            m_UseLib->setChecked(false);
        }
    }
    // Reached from every branch above, so exactly one connection is restored for the one removed;
    // a second would run the slot twice per change.
    connect(m_Lib, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TextLibRows::cbTextLibIndexChanged);
}
