/*
 * Builds a list view from the record once, with its names, font and colours for the language of
 * that moment. Later refreshes apply the display condition and nothing else.
 */
#include "recipes/RecipeSelList.h"

#include "DisplayCondition.h"
#include "ObjectFactory.h"
#include "ObjectContext.h"
#include "PublicFnc.h"
#include "StreamRead.h"
#include "StreamValues.h"
#include "Utility.h"
#include "recipes/ReSelList.h"

#include <QColor>
#include <QDataStream>
#include <QRegularExpression>

RecipeSelList::RecipeSelList(QDataStream& stream, const ObjectContext& context)
    : QListView(context.parent)
{
    QRect rect;
    stream >> rect;
    ObjectFactory::TakePlace(this, stream, rect);
    // the touch and notification are read, never used: the list writes nothing
    m_Conditions.Read(stream);
    // These three values are not used here; they are read to bring the stream to the names.
    qint8 setting = 0, group = 0;
    bool fromStore = false;
    stream >> setting >> group >> fromStore;
    // The model reads its own part of the same stream, so it must be made here, between the flag
    // and the fonts. The view owns it as parent.
    m_Model = new ReSelList(stream, this);
    setModel(m_Model);
    QColor textColour, background;
    using StreamRead::Checked;
    stream >> StreamRead::Counted(m_Fonts, StreamValues::MaxLanguageLists) >> Checked(textColour)
        >> Checked(background);
    for (QFont& font : m_Fonts)
        font = Utility::SetFontSimSun16ToSonti16(font);
    // Falls back from the language's font to the first one, then to the widget's own.
    const QFont font = m_Fonts.value(g_PublicFnc.GetLanguage(), m_Fonts.value(0, this->font()));
    QString family = font.family();
    // a family of no Latin letter is quoted for the style sheet
    if (!family.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
        family = QLatin1Char('"') + family + QLatin1Char('"');
    setStyleSheet(QStringLiteral("QListView{background: %2;color:%1; font-size: %3pt ; font-family: %4; "
                                 "font-weight:normal}QlistView::item:{background:%1;border: 1px solid; "
                                 "border-color : black;}")
                      .arg(textColour.name(), background.name(), QString::number(font.pixelSize()), family));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A string list model's rows are editable by default; without this a double click could change
    // a name.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUpdatesEnabled(true);
    slotTimeUpdate();
}

RecipeSelList::~RecipeSelList() = default;

void RecipeSelList::slotTimeUpdate()
{
    DisplayCondition::Apply(this, m_Conditions.display.get());
}
