#include "controls/SpcComboBox.h"

#include "controls/MyLabel.h"
#include "DisplayCondition.h"
#include "ObjectFactory.h"
#include "PanelServices.h"
#include "PublicFnc.h"
#include "StreamRead.h"
#include "StreamValues.h"
#include "Utility.h"
#include "VariantData.h"

#include <QAbstractItemView>
#include <QDataStream>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QListView>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

// Object kind 2.
[[maybe_unused]] static const bool s_SpcComboBoxRegistered =
    ObjectFactory::Register(2, &ObjectFactory::Make<SpcComboBox>);

namespace SpcComboBoxLook {

const char* const Sheet = "QComboBox{background:%1; color:%2}QComboBox QAbstractItemView{outline: 0px}"
                          "QComboBox QAbstractItemView::item{height:%3px;color:%2;}"
                          "QComboBox QAbstractItemView::item:selected{background:%1;}";

} // namespace SpcComboBoxLook

SpcComboBox::SpcComboBox(QDataStream& stream, const ObjectContext& context)
    : QComboBox(context.parent)
{
    QRect rect;
    stream >> rect;
    setGeometry(rect);
    m_Overlay = new MyLabel(this, context.services->keyboards);
    qint16 attribute = 0, address = 0, sendCode = 0;
    using StreamRead::Counted;
    using StreamValues::MaxLanguageLists;
    stream >> attribute >> address >> sendCode >> Counted(m_Texts, MaxLanguageLists, StreamValues::MaxListEntries)
        >> Counted(m_Fonts, MaxLanguageLists);
    m_Attribute = quint16(attribute);
    m_Address = quint16(address);
    m_SendCode = quint16(sendCode);
    for (QFont& font : m_Fonts)
        font = Utility::SetFontSimSun16ToSonti16(font);
    quint8 rows = 0;
    stream >> Counted(m_Values, StreamValues::MaxListEntries, &StreamValues::ReadVariant) >> rows;
    m_Language = g_PublicFnc.GetLanguage();
    // a language without its own list shows the first one
    const QStringList texts = m_Texts.value(m_Language, m_Texts.value(0));
    for (int i = 0; i < m_Values.size(); ++i)
        addItem(texts.value(i), m_Values.at(i));
    // the operator never picks the error entry
    if (auto* list = qobject_cast<QListView*>(view()))
        list->setRowHidden(ErrorIndex(), true);
    setAutoFillBackground(true);
    stream >> m_Background >> m_TextColour;
    ApplyLook();
    setMaxVisibleItems(rows);

    m_Conditions.Read(stream);
    slotTimeUpdate();
    // only the operator's choice writes: a refresh that moves the box onto
    // the entry of the register's value is no choice
    connect(this, qOverload<int>(&QComboBox::activated), this, &SpcComboBox::slotLoadList);
    connect(this, &SpcComboBox::signalUpdateLabel, m_Overlay, &MyLabel::slotTimeUpdate);
}

SpcComboBox::~SpcComboBox() = default;

void SpcComboBox::ApplyLook()
{
    const QFont font = m_Fonts.value(m_Language, m_Fonts.value(0, this->font()));
    setFont(font);
    setItemDelegate(new QStyledItemDelegate(this));
    const double rowHeight = QFontMetrics(font).height() * 1.5;
    setStyleSheet(QString::fromLatin1(SpcComboBoxLook::Sheet)
                      .arg(m_Background, m_TextColour, QString::number(rowHeight, 'g', 6)));
}

void SpcComboBox::slotTimeUpdate()
{
    if (DisplayCondition::HidesObject(this, m_Conditions.display.get()))
        return;
    if (isHidden())
        show();
    bool changeLevel = false;
    const bool banned = m_Conditions.Banned(m_Overlay, &changeLevel);
    emit signalUpdateLabel(banned, changeLevel);

    // the entry of the register's value, else the error entry; shown only
    const QVariant value = VariantDataRead(m_Address, m_SendCode, m_Attribute);
    // the search over the entries only when the value or the shown entry
    // moved since the last refresh
    if (value != m_ShownValue || currentIndex() != m_ShownIndex) {
        const int found = value.isValid() ? findData(value) : -1;
        {
            const QSignalBlocker quiet(this);
            setCurrentIndex(found < 0 || found == ErrorIndex() ? ErrorIndex() : found);
        }
        m_ShownValue = value;
        m_ShownIndex = currentIndex();
    }

    const quint8 language = g_PublicFnc.GetLanguage();
    if (language != m_Language) {
        m_Language = language;
        if (language < m_Texts.size()) {
            const QStringList& texts = m_Texts.at(language);
            for (int i = 0; i < texts.size() && i < count(); ++i)
                setItemText(i, texts.at(i));
            ApplyLook();
        }
        update();
    }
}

void SpcComboBox::slotLoadList(int index)
{
    if (index < 0 || index >= ErrorIndex())
        return;
    VariantDataWrite(m_Address, m_SendCode, m_Attribute, itemData(index));
    m_Conditions.Inform();
}

void SpcComboBox::mousePressEvent(QMouseEvent* event)
{
    PublicFnc::TouchBell();
    QComboBox::mousePressEvent(event);
}

void SpcComboBox::focusOutEvent(QFocusEvent* event)
{
    clearFocus();
    QComboBox::focusOutEvent(event);
}
