/*
 * Edits titles and fonts of several languages through one set of widgets, holding only pointers
 * into the caller's arrays, which must outlive the page. Bind() has to come first, then Load(),
 * then Connect(). m_Shown names the language the widgets stand for at the moment; Store() and
 * Show() move values between that language's array slots and the widgets.
 */
#include "datatables/ColumnTitleRows.h"

#include "DialogKit.h"
#include "EditorGlobals.h"
#include "HMI.h"
#include "MultiLang.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

ColumnTitleRows::ColumnTitleRows(QObject* dialog, const Widgets& widgets)
    : QObject(dialog)
    , m_Widgets(widgets)
{
}

void ColumnTitleRows::Bind(StcTextStyle* styles, const QList<QString*>& titles, int shown)
{
    m_Styles = styles;
    m_Titles = titles;
    m_Shown = shown >= 0 && shown < LangCount ? shown : 0;
}

void ColumnTitleRows::Load()
{
    // Has to run before Connect(): refilling the box emits index changes, and a connected handler
    // would store half-filled widgets into the bound styles.
    m_Widgets.language->clear();
    if (g_HMI && g_HMI->multiLang)
        m_Widgets.language->addItems(g_HMI->multiLang->UsedNames());
    if (m_Shown >= m_Widgets.language->count())
        m_Shown = 0;
    m_Widgets.language->setCurrentIndex(m_Shown);
    m_Widgets.family->clear();
    m_Widgets.family->addItems(g_InstalledFonts);
    m_Widgets.size->clear();
    m_Widgets.size->addItems(g_FontSizeList);
    Show(m_Shown);
}

void ColumnTitleRows::Connect()
{
    connect(m_Widgets.language, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int lang) {
        if (lang < 0 || lang >= LangCount)
            return;
        // Store() goes first because Show() moves m_Shown and overwrites the widgets with the new
        // language's values.
        Store();
        Show(lang);
        Q_EMIT changed();
    });
}

void ColumnTitleRows::WriteBack()
{
    Store();
}

void ColumnTitleRows::Store()
{
    StcTextStyle& style = m_Styles[m_Shown];
    style.font.setFamily(m_Widgets.family->currentText());
    const int size = m_Widgets.size->currentText().toInt();
    // A font sized in points reports a pixelSize() of -1, which Show() displays as "-1"; this test
    // then leaves its size alone.
    if (size > 0)
        style.font.setPixelSize(size);
    for (int column = 0; column < m_Titles.size() && column < m_Widgets.titles.size(); ++column)
        m_Titles.at(column)[m_Shown] = m_Widgets.titles.at(column)->text();
}

void ColumnTitleRows::Show(int lang)
{
    m_Shown = lang;
    const QFont& font = m_Styles[lang].font;
    {
        const QSignalBlocker familyQuiet(m_Widgets.family);
        const QSignalBlocker sizeQuiet(m_Widgets.size);
        DialogKit::ShowEntry(m_Widgets.family, font.family());
        DialogKit::ShowEntry(m_Widgets.size, QString::number(font.pixelSize()));
    }
    for (int column = 0; column < m_Titles.size() && column < m_Widgets.titles.size(); ++column)
        m_Widgets.titles.at(column)->setText(m_Titles.at(column)[lang]);
    DialogKit::SetVisible(m_Widgets.firstLanguageOnly, lang == 0);
}
