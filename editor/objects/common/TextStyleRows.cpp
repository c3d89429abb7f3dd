/*
 * Shows one state's text and style and writes each edit straight into the bound StateFace. m_Lang
 * selects which of the face's texts and styles the widgets stand for: text, family and size go to
 * that language alone, while the slots of the shared values loop over all styles. Prepare builds
 * the position group that Load and Connect use, and Bind must precede Load, which reads the face.
 * After Connect, setting a widget from code can run its slot too, so the order of steps in the
 * show methods matters unless ShowQuietly wraps them.
 */
#include "common/TextStyleRows.h"

#include "common/PropertyDialogKit.h"
#include "common/StateFace.h"
#include "DialogKit.h"
#include "EditorGlobals.h"
#include "MultiLang.h"
#include "Utility.h"
#include "ui_textstylerows.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QFontDatabase>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>

namespace TextStyleNames {

// The position buttons carry their pattern as a prefix.
const char* const PositionPrefix = "rdoText";

// Pairs each one-state name with its pattern, where %1 is the state: cbFontSize for State0 becomes
// cbState0FontSize. UseStateNames renames and Find searches through this same table, so renamed
// widgets are found again.
const QList<PropertyDialogKit::StateName>& Names()
{
    static const QList<PropertyDialogKit::StateName> names{
        {"editText", "editText%1"},         {"cbTextFont", "cb%1Font"},           {"cbFontSize", "cb%1FontSize"},
        {"ckbFontBold", "ckb%1Bold"},       {"ckbFontItalic", "ckb%1Italic"},     {"ckbFontUnderline", "ckb%1Underline"},
        {"btnFontColor", "btn%1FontColor"}, {"spinCharSpace", "spin%1CharSpace"}, {"lbText", "lb%1Text"},
        {"lbTextFont", "lb%1Font"},         {"lbFontSize", "lb%1FontSize"},       {"lbFontColor", "lb%1FontColor"},
        {"lbCharSpace", "lb%1CharSpace"},   {"gbTextPos", "gb%1TextPos"},         {PositionPrefix, "rdo%1Text"},
    };
    return names;
}

} // namespace TextStyleNames

QString TextStyleWidgets::Name(const QString& oneStateName, const QString& state)
{
    return PropertyDialogKit::NameForState(oneStateName, state, TextStyleNames::Names(), TextStyleNames::PositionPrefix);
}

// A widget the dialog does not have leaves its pointer null, as findChild returns null without a
// match.
TextStyleWidgets TextStyleWidgets::Find(QWidget* dialog, const QString& state)
{
    auto find = [&](const char* name) { return Name(QString::fromLatin1(name), state); };
    TextStyleWidgets w;
    w.text = dialog->findChild<QTextEdit*>(find("editText"));
    w.font = dialog->findChild<QComboBox*>(find("cbTextFont"));
    w.size = dialog->findChild<QComboBox*>(find("cbFontSize"));
    w.bold = dialog->findChild<QCheckBox*>(find("ckbFontBold"));
    w.italic = dialog->findChild<QCheckBox*>(find("ckbFontItalic"));
    w.underline = dialog->findChild<QCheckBox*>(find("ckbFontUnderline"));
    w.colour = dialog->findChild<QPushButton*>(find("btnFontColor"));
    w.spacing = dialog->findChild<QSpinBox*>(find("spinCharSpace"));
    w.positions = PropertyDialogKit::FindPositions(dialog, find(TextStyleNames::PositionPrefix));
    return w;
}

TextStyleRows::TextStyleRows(QWidget* parent)
    : QWidget(parent)
{
    // The form object only holds pointers and may go at the end of the constructor; the widgets
    // are children of this page and are found again by name.
    Ui::TextStyleRows form;
    form.setupUi(this);
    m_Widgets = TextStyleWidgets::Find(this);
}

void TextStyleRows::UseStateNames(const QString& state)
{
    PropertyDialogKit::RenameWidgets(this, [&](const QString& name) { return TextStyleWidgets::Name(name, state); });
    m_Widgets = TextStyleWidgets::Find(this, state);
}

// Belongs before Connect: filling an empty combo selects its first item, and a connected slot
// would write that family or size into the face.
void TextStyleRows::Prepare()
{
    m_Widgets.font->addItems(QFontDatabase().families());
    QStringList sizes = g_FontSizeList;
    if (sizes.isEmpty()) {
        for (int size = 5; size <= 150; ++size)
            sizes.append(QString::number(size));
    }
    m_Widgets.size->addItems(sizes);
    m_Positions = new QButtonGroup(this);
    for (int id = 0; id < m_Widgets.positions.size(); ++id) {
        // The list index becomes the button's id, so a missing button leaves a gap and the others
        // keep their position index.
        if (m_Widgets.positions[id])
            m_Positions->addButton(m_Widgets.positions[id], id);
    }
}

void TextStyleRows::Bind(StateFace* face)
{
    m_Face = face;
}

void TextStyleRows::BindStyle(StateFace* face)
{
    Bind(face);
    HideText();
}

void TextStyleRows::Load()
{
    // Set before the show calls, because ShowFont and ShowShared pick the style by m_Lang.
    m_Lang = 0;
    m_Widgets.text->setPlainText(m_Face->texts[0]);
    ShowFont();
    ShowShared();
}

void TextStyleRows::Connect()
{
    connect(m_Widgets.text, &QTextEdit::textChanged, this, &TextStyleRows::editTextChanged);
    connect(m_Widgets.font, &QComboBox::currentTextChanged, this, &TextStyleRows::cbFontTextChanged);
    connect(m_Widgets.size, &QComboBox::currentTextChanged, this, &TextStyleRows::cbFontSizeTextChanged);
    connect(m_Widgets.bold, &QCheckBox::stateChanged, this, &TextStyleRows::ckbBoldStateChanged);
    connect(m_Widgets.italic, &QCheckBox::stateChanged, this, &TextStyleRows::ckbItalicStateChanged);
    connect(m_Widgets.underline, &QCheckBox::stateChanged, this, &TextStyleRows::ckbUnderlineStateChanged);
    connect(m_Widgets.colour, &QPushButton::clicked, this, &TextStyleRows::btnColourClicked);
    connect(m_Widgets.spacing, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &TextStyleRows::spinSpacingValueChanged);
    connect(m_Positions, &QButtonGroup::idClicked, this, &TextStyleRows::btngpPosClicked);
}

void TextStyleRows::SetLanguage(int lang)
{
    if (lang < 0 || lang >= MultiLang::MaxLangCount)
        return;
    // Must change before setPlainText below: that call runs editTextChanged, which writes to
    // texts[m_Lang]. Going from language 0 to 2 with the old value still set would store language
    // 2's text as language 0's.
    m_Lang = lang;
    const bool first = lang == 0;
    QList<QWidget*> shared{m_Widgets.bold, m_Widgets.italic, m_Widgets.underline, m_Widgets.colour,
                           m_Widgets.spacing};
    for (QAbstractButton* button : m_Widgets.positions)
        shared.append(button);
    for (QWidget* widget : shared) {
        if (widget)
            widget->setEnabled(first);
    }
    m_Widgets.text->setPlainText(m_Face->texts[lang]);
    ShowFont();
}

void TextStyleRows::ShowText()
{
    m_Widgets.text->setPlainText(m_Face->texts[m_Lang]);
}

void TextStyleRows::ShowAll()
{
    m_Widgets.text->setPlainText(m_Face->texts[m_Lang]);
    ShowFont();
    ShowShared();
}

void TextStyleRows::ShowQuietly(int lang)
{
    // Load returns to language 0 and fills the shared widgets from its style, then SetLanguage
    // moves on to `lang`. An index out of range is ignored there, so the rows stay at language 0.
    PropertyDialogKit::Quietly(this, [&] {
        Load();
        SetLanguage(lang);
    });
}

// The family and the size of the shown language; one the lists do not hold
// (a family not installed here, a size outside the list) shows no entry
// and stays as it is until another is chosen.
void TextStyleRows::ShowFont()
{
    const QFont& font = m_Face->styles[m_Lang].font;
    // a family that is not installed here (the panel's own) is shown too
    DialogKit::ShowEntry(m_Widgets.font, font.family());
    // A non-editable combo ignores setCurrentText for a text it does not hold, so without this
    // reset a size of 200 missing from the list would leave the previous language's size on show.
    m_Widgets.size->setCurrentIndex(-1);
    m_Widgets.size->setCurrentText(QString::number(font.pixelSize()));
}

// The shared values as the shown language's style holds them.
void TextStyleRows::ShowShared()
{
    const StcTextStyle& style = m_Face->styles[m_Lang];
    // Bold starts above 57: a weight of 63 checks the box and 57 does not. The exact weight
    // survives until the box changes, when ckbBoldStateChanged writes 75 or 50.
    m_Widgets.bold->setChecked(style.font.weight() > 57);
    // An oblique font counts as italic here as well.
    m_Widgets.italic->setChecked(style.font.style() != QFont::StyleNormal);
    m_Widgets.underline->setChecked(style.font.underline());
    Utility::SetBtnColor(m_Widgets.colour, style.color);
    m_Widgets.spacing->setValue(style.letterSpacing);
    if (QAbstractButton* button = m_Positions->button(Utility::AlignToIndex(style.alignment)))
        button->setChecked(true);
}

void TextStyleRows::editTextChanged()
{
    m_Face->texts[m_Lang] = m_Widgets.text->toPlainText();
    emit changed();
}

void TextStyleRows::cbFontTextChanged(const QString& family)
{
    // A combo without a current entry reports an empty text; that must not erase the family the
    // face holds.
    if (family.isEmpty())
        return;
    m_Face->styles[m_Lang].font.setFamily(family);
    emit changed();
}

void TextStyleRows::cbFontSizeTextChanged(const QString& size)
{
    const int pixels = size.toInt();
    // The reset to no entry in ShowFont arrives here as an empty text, which toInt turns into 0,
    // so the stored size is kept.
    if (pixels <= 0)
        return;
    m_Face->styles[m_Lang].font.setPixelSize(pixels);
    emit changed();
}

void TextStyleRows::ckbBoldStateChanged(int state)
{
    for (StcTextStyle& style : m_Face->styles)
        style.font.setWeight(state != Qt::Unchecked ? 75 : 50);
    emit changed();
}

void TextStyleRows::ckbItalicStateChanged(int state)
{
    for (StcTextStyle& style : m_Face->styles)
        style.font.setItalic(state != Qt::Unchecked);
    emit changed();
}

void TextStyleRows::ckbUnderlineStateChanged(int state)
{
    for (StcTextStyle& style : m_Face->styles)
        style.font.setUnderline(state != Qt::Unchecked);
    emit changed();
}

void TextStyleRows::btnColourClicked()
{
    QColor colour;
    // Nothing is written and no change is reported when no colour was picked.
    if (!DialogKit::PickColour(window(), m_Widgets.colour, &colour))
        return;
    for (StcTextStyle& style : m_Face->styles)
        style.color = colour;
    emit changed();
}

void TextStyleRows::spinSpacingValueChanged(int value)
{
    // The spin box has to stay within 0 to 255, because the cast keeps only the low eight bits:
    // 256 would be stored as 0.
    for (StcTextStyle& style : m_Face->styles)
        style.letterSpacing = quint8(value);
    emit changed();
}

void TextStyleRows::btngpPosClicked(int id)
{
    // The id is the position index given in Prepare. The idClicked signal comes from clicks only,
    // so the setChecked in ShowShared does not write here.
    for (StcTextStyle& style : m_Face->styles)
        style.alignment = Utility::IndexToAlign(id);
    emit changed();
}

void TextStyleRows::HideText()
{
    m_Widgets.text->hide();
    // Looked up under the one-state name, which the label has until UseStateNames renames it.
    if (auto* label = findChild<QLabel*>(QStringLiteral("lbText")))
        label->hide();
}
