/*
 * Keeps a drop-down box in step with the recipe store and the group's ratio register, in two
 * directions. Each refresh carries the store's names and the register's ratio into the box; an
 * operator's choice carries the index back into the registers. The refresh changes items and index
 * with the box's signals blocked, so that its own changes do not look like someone's choice to a
 * listener. m_Texts holds the names last taken from the record or the store, and m_Language the
 * language they were last shown in.
 */
#include "recipes/RecipeSelBox.h"

#include "controls/MyLabel.h"
#include "DisplayCondition.h"
#include "ObjectContext.h"
#include "ObjectFactory.h"
#include "PanelServices.h"
#include "PublicFnc.h"
#include "Recipe.h"
#include "RecipeNames.h"
#include "SpcData.h"
#include "StreamRead.h"
#include "StreamValues.h"
#include "Utility.h"

#include <QDataStream>
#include <QFontMetrics>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace RecipeSelBoxLook {

// %1 is the background, %2 the text colour and %3 the row height. A selected row takes the same
// background as the box.
const char* const Sheet = "QComboBox{background:%1; color:%2}QComboBox QAbstractItemView::item{height:%3px;color:%2;}"
                          "QComboBox QAbstractItemView::item:selected{background:%1;}";

} // namespace RecipeSelBoxLook

RecipeSelBox::RecipeSelBox(QDataStream& stream, const ObjectContext& context)
    : QComboBox(context.parent)
    , m_Store(context.services->recipes)
    , m_Keyboards(context.services->keyboards)
{
    QRect rect;
    stream >> StreamRead::Checked(rect);
    // the touch-ban overlay is laid out from the box's size
    ObjectFactory::TakePlace(this, stream, rect);
    m_Conditions.Read(stream);
    qint8 setting = 0;
    quint8 group = 0;
    bool fromStore = false;
    using StreamRead::Counted;
    using StreamValues::MaxLanguageLists;
    stream >> setting >> group >> fromStore >> Counted(m_Texts, MaxLanguageLists, StreamValues::MaxListEntries)
        >> Counted(m_Fonts, MaxLanguageLists);
    m_Group = group;
    for (QFont& font : m_Fonts)
        font = Utility::SetFontSimSun16ToSonti16(font);
    m_Language = g_PublicFnc.GetLanguage();
    // The record's names are read in either case, to keep the stream in step, and give way only
    // when the store has the group.
    if (fromStore) {
        const QList<QStringList> names = StoreNames();
        if (!names.isEmpty())
            m_Texts = names;
    }
    FillItems(m_Texts.value(m_Language));
    setAutoFillBackground(true);
    // ApplyLook() builds the style sheet from these colours, so it comes after them.
    stream >> StreamRead::Checked(m_TextColour) >> StreamRead::Checked(m_Background);
    ApplyLook();
    slotTimeUpdate();
    // activated comes from the operator's choice alone, also of the entry already shown;
    // setCurrentIndex() in the refresh does not raise it.
    connect(this, qOverload<int>(&QComboBox::activated), this, &RecipeSelBox::slotLoadList);
}

RecipeSelBox::~RecipeSelBox() = default;

quint16 RecipeSelBox::GroupRatioRegister(quint8 group)
{
    // Group 2 gives RecipeSelected + 2; group 0 and those from 3 on give RecipeSelected itself.
    return group == 1 || group == 2 ? quint16(SysReg::RecipeSelected + group) : SysReg::RecipeSelected;
}

QList<QStringList> RecipeSelBox::StoreNames() const
{
    QList<QStringList> names;
    if (!m_Store || m_Group >= m_Store->Groups().size())
        return names;
    for (int lang = 0; lang < RecipeNames::LanguageCount; ++lang)
        names << m_Store->RatioNames(m_Group, lang);
    return names;
}

void RecipeSelBox::FillItems(const QStringList& names)
{
    const QSignalBlocker quiet(this);
    clear();
    addItems(names);
}

void RecipeSelBox::ApplyLook()
{
    const QFont font = m_Fonts.value(0, this->font());
    setFont(font);
    setItemDelegate(new QStyledItemDelegate(this));
    // A font 20 pixels high gives rows of 30.
    const double rowHeight = QFontMetrics(font).height() * 1.5;
    setStyleSheet(QString::fromLatin1(RecipeSelBoxLook::Sheet)
                      .arg(m_Background.name(), m_TextColour.name(), QString::number(rowHeight, 'g', 6)));
}

void RecipeSelBox::slotTimeUpdate()
{
    // While hidden nothing below runs; names, language and ratio catch up on the first refresh
    // that shows the box.
    if (DisplayCondition::HidesObject(this, m_Conditions.display.get()))
        return;
    if (isHidden())
        show();
    bool changeLevel = false, picture = false;
    const bool banned = m_Conditions.Banned(&changeLevel, &picture);
    MyLabel::Follow(m_Overlay, this, this, m_Keyboards, banned, picture);
    // the overlay, made at the first bar, is the one that listens
    if (m_Overlay)
        emit signalUpdateLabel(banned, changeLevel);

    const quint8 language = g_PublicFnc.GetLanguage();
    // the box offers as many ratios as the store's group has, by the
    // store's names; without the group the record's names stay
    const QList<QStringList> store = StoreNames();
    // Names are refilled only when their number changes. A language with 3 names in a group of 5
    // is padded with 2 empty ones: otherwise count() would stay at 3 and the box would be refilled
    // on each refresh.
    if (!store.isEmpty() && store.first().size() != count()) {
        m_Texts = store;
        QStringList names = store.value(language);
        while (names.size() < store.first().size())
            names << QString();
        FillItems(names.mid(0, store.first().size()));
    }
    if (language != m_Language) {
        m_Language = language;
        if (language < m_Texts.size()) {
            const QStringList& texts = m_Texts.at(language);
            // The texts are replaced in place, which keeps the entries and the selection; the
            // limits cover lists of different length.
            for (int i = 0; i < texts.size() && i < count(); ++i)
                setItemText(i, texts.at(i));
            ApplyLook();
        }
        update();
    }

    // Read as signed, a register of 65535 becomes -1. A negative ratio or one past the last entry
    // selects nothing.
    const qint16 ratio = qint16(SpcData::Read(GroupRatioRegister(m_Group)));
    const QSignalBlocker quiet(this);
    setCurrentIndex(ratio >= 0 && ratio < count() ? ratio : -1);
}

void RecipeSelBox::slotLoadList(int index)
{
    if (index < 0)
        return;
    SpcData::Writer(SysReg::RecipeGroup, m_Group);
    SpcData::Writer(SysReg::RecipeRatio, quint16(index));
    SpcData::Writer(GroupRatioRegister(m_Group), quint16(index));
    // The notification goes out last, when all three registers hold the new choice.
    m_Conditions.Inform();
}
