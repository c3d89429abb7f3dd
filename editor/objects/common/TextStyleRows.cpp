#include "TextStyleRows.h"

#include "EditorGlobals.h"
#include "MultiLang.h"
#include "PropertyDialogKit.h"
#include "StateFace.h"
#include "Utility.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontDatabase>
#include <QGraphicsItem>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>

TextStyleWidgets TextStyleWidgets::Find(QWidget* dialog, const QString& state)
{
    TextStyleWidgets w;
    if (state.isEmpty()) {
        w.text = dialog->findChild<QTextEdit*>("editText");
        w.font = dialog->findChild<QComboBox*>("cbTextFont");
        w.size = dialog->findChild<QComboBox*>("cbFontSize");
        w.bold = dialog->findChild<QCheckBox*>("ckbFontBold");
        w.italic = dialog->findChild<QCheckBox*>("ckbFontItalic");
        w.underline = dialog->findChild<QCheckBox*>("ckbFontUnderline");
        w.colour = dialog->findChild<QPushButton*>("btnFontColor");
        w.spacing = dialog->findChild<QSpinBox*>("spinCharSpace");
        w.positions = PropertyDialogKit::FindPositions(dialog, "rdoText");
    } else {
        w.text = dialog->findChild<QTextEdit*>("editText" + state);
        w.font = dialog->findChild<QComboBox*>("cb" + state + "Font");
        w.size = dialog->findChild<QComboBox*>("cb" + state + "FontSize");
        w.bold = dialog->findChild<QCheckBox*>("ckb" + state + "Bold");
        w.italic = dialog->findChild<QCheckBox*>("ckb" + state + "Italic");
        w.underline = dialog->findChild<QCheckBox*>("ckb" + state + "Underline");
        w.colour = dialog->findChild<QPushButton*>("btn" + state + "FontColor");
        w.spacing = dialog->findChild<QSpinBox*>("spin" + state + "CharSpace");
        w.positions = PropertyDialogKit::FindPositions(dialog, "rdo" + state + "Text");
    }
    return w;
}

TextStyleRows::TextStyleRows(QDialog* dialog, const TextStyleWidgets& widgets, StateFace* face,
                             QGraphicsItem* preview)
    : QObject(dialog)
    , m_Dialog(dialog)
    , m_Widgets(widgets)
    , m_Face(face)
    , m_Preview(preview)
    , m_Positions(new QButtonGroup(dialog))
{
    if (!m_Widgets.text || !m_Widgets.font || !m_Widgets.size || !m_Widgets.bold || !m_Widgets.italic
        || !m_Widgets.underline || !m_Widgets.colour || !m_Widgets.spacing)
        qFatal("text style rows without one of their widgets");
    m_Widgets.font->addItems(QFontDatabase().families());
    QStringList sizes = g_FontSizeList;
    if (sizes.isEmpty()) {
        for (int size = 5; size <= 150; ++size)
            sizes.append(QString::number(size));
    }
    m_Widgets.size->addItems(sizes);
    for (int id = 0; id < m_Widgets.positions.size(); ++id) {
        if (m_Widgets.positions[id])
            m_Positions->addButton(m_Widgets.positions[id], id);
    }
}

void TextStyleRows::Load()
{
    m_Lang = 0;
    m_Widgets.text->setPlainText(m_Face->texts[0]);
    m_Widgets.font->setCurrentIndex(-1);
    m_Widgets.font->setCurrentText(m_Face->styles[0].font.family());
    m_Widgets.size->setCurrentText(QString::number(m_Face->styles[0].font.pixelSize()));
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
    connect(m_Positions, QOverload<int>::of(&QButtonGroup::buttonClicked), this, &TextStyleRows::btngpPosClicked);
}

void TextStyleRows::SetLanguage(int lang)
{
    if (lang < 0 || lang >= MultiLang::MaxLangCount)
        return;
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
    m_Widgets.font->setCurrentText(m_Face->styles[lang].font.family());
    m_Widgets.size->setCurrentText(QString::number(m_Face->styles[lang].font.pixelSize()));
}

void TextStyleRows::ShowText()
{
    m_Widgets.text->setPlainText(m_Face->texts[m_Lang]);
}

void TextStyleRows::ShowAll()
{
    m_Widgets.text->setPlainText(m_Face->texts[m_Lang]);
    m_Widgets.font->setCurrentText(m_Face->styles[m_Lang].font.family());
    m_Widgets.size->setCurrentText(QString::number(m_Face->styles[m_Lang].font.pixelSize()));
    ShowShared();
}

// The shared values as the shown language's style holds them.
void TextStyleRows::ShowShared()
{
    const StcTextStyle& style = m_Face->styles[m_Lang];
    m_Widgets.bold->setChecked(style.font.weight() > 57);
    m_Widgets.italic->setChecked(style.font.style() != QFont::StyleNormal);
    m_Widgets.underline->setChecked(style.font.underline());
    Utility::SetBtnColor(m_Widgets.colour, style.color);
    m_Widgets.spacing->setValue(style.letterSpacing);
    if (QAbstractButton* button = m_Positions->button(Utility::AlignToIndex(style.alignment)))
        button->setChecked(true);
}

void TextStyleRows::Changed()
{
    if (m_Preview)
        m_Preview->update();
    emit changed();
}

void TextStyleRows::editTextChanged()
{
    m_Face->texts[m_Lang] = m_Widgets.text->toPlainText();
    Changed();
}

void TextStyleRows::cbFontTextChanged(const QString& family)
{
    if (family.isEmpty())
        return;
    m_Face->styles[m_Lang].font.setFamily(family);
    Changed();
}

void TextStyleRows::cbFontSizeTextChanged(const QString& size)
{
    const int pixels = size.toInt();
    if (pixels <= 0)
        return;
    m_Face->styles[m_Lang].font.setPixelSize(pixels);
    Changed();
}

void TextStyleRows::ckbBoldStateChanged(int state)
{
    for (StcTextStyle& style : m_Face->styles)
        style.font.setWeight(state != Qt::Unchecked ? 75 : 50);
    Changed();
}

void TextStyleRows::ckbItalicStateChanged(int state)
{
    for (StcTextStyle& style : m_Face->styles)
        style.font.setItalic(state != Qt::Unchecked);
    Changed();
}

void TextStyleRows::ckbUnderlineStateChanged(int state)
{
    for (StcTextStyle& style : m_Face->styles)
        style.font.setUnderline(state != Qt::Unchecked);
    Changed();
}

void TextStyleRows::btnColourClicked()
{
    QColor colour;
    if (!PropertyDialogKit::PickColour(m_Dialog, m_Widgets.colour, &colour))
        return;
    for (StcTextStyle& style : m_Face->styles)
        style.color = colour;
    Changed();
}

void TextStyleRows::spinSpacingValueChanged(int value)
{
    for (StcTextStyle& style : m_Face->styles)
        style.letterSpacing = quint8(value);
    Changed();
}

void TextStyleRows::btngpPosClicked(int id)
{
    for (StcTextStyle& style : m_Face->styles)
        style.alignment = Utility::IndexToAlign(id);
    Changed();
}
