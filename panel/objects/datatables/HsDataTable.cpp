#include "datatables/HsDataTable.h"

#include "DisplayCondition.h"
#include "ExDisplayFnc.h"
#include "HsDataSpl.h"
#include "ObjectContext.h"
#include "ObjectFactory.h"
#include "PanelServices.h"
#include "ParamFile.h"
#include "StreamRead.h"
#include "Utility.h"
#include "datatables/HsSqlModel.h"
#include "datatables/TableLanguage.h"
#include "datatables/TableLook.h"

#include <QDataStream>
#include <QHeaderView>

// Object kind 9.
[[maybe_unused]] static const bool s_HsDataTableRegistered =
    ObjectFactory::Register(9, &ObjectFactory::Make<HsDataTable>);

HsDataTable::HsDataTable(QDataStream& stream, const ObjectContext& context)
    : QTableView(context.parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    QRect rect;
    stream >> rect;
    ObjectFactory::TakePlace(this, stream, rect);
    BaseExDisplayFnc* display = nullptr;
    NewExDisplayFnc(stream, display);
    m_Display = DisplayCondition::Kept(display);
    if (stream.status() != QDataStream::Ok)
        return;
    HsDataSpl* sampler = context.services->history;
    m_Model = new HsSqlModel(stream, sampler, this);
    setModel(m_Model);
    if (sampler)
        connect(sampler, &HsDataSpl::signalHsChange, m_Model, &HsSqlModel::slotUpdate);
    connect(this, &HsDataTable::signalLanguageChange, m_Model, &HsSqlModel::slotChangeHeaderData);

    QList<quint16> hidden, widths;
    qint16 rowHeight = 0, shown = 0;
    bool ignored = false, rowNumbers = false;
    QString fontSize;
    QColor text, background, border, headerBackground, headerText;
    if (!ParamFile::ReadCounted(stream, hidden, 2) || !ParamFile::ReadCounted(stream, widths, 2))
        return;
    stream >> rowHeight >> shown >> ignored >> rowNumbers >> StreamRead::Checked(background)
        >> StreamRead::Checked(border) >> StreamRead::Checked(headerBackground) >> StreamRead::Checked(headerText)
        >> StreamRead::Checked(text) >> fontSize;
    StreamRead::ReadStringList(stream, m_HeaderFamilies);
    StreamRead::ReadStringList(stream, m_HeaderSizes);
    if (stream.status() != QDataStream::Ok)
        return;

    m_Hidden = hidden;
    m_Widths = widths;
    m_Shown = shown;
    ApplyColumns();
    // a query read anew resets the header's sections
    connect(m_Model, &QAbstractItemModel::modelReset, this, &HsDataTable::ApplyColumns);
    verticalHeader()->setMinimumWidth(10);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_RowHeight = rowHeight;
    verticalHeader()->setVisible(rowNumbers);

    for (int k = 0; k < m_HeaderFamilies.size() && k < m_HeaderSizes.size(); ++k) {
        if (m_HeaderFamilies.at(k) == QLatin1String("SimSun") && m_HeaderSizes.at(k) == QLatin1String("16"))
            m_HeaderFamilies[k] = QStringLiteral("宋体");
    }
    QString family = Utility::GetFontSontiOrSimSun().family();
    if (family == QLatin1String("SimSun") && fontSize == QLatin1String("16"))
        family = QStringLiteral("宋体");
    // The look before the header's font: a header restyled measures its
    // sections again.
    TableLook::Apply(*this, {background, border, headerBackground, headerText, text});
    setFont(TableLook::RecordFont(font(), fontSize, family));
    m_Language = TableLanguage::Current(m_HeaderFamilies.size());
    ApplyHeaderFont();

    horizontalHeader()->setSectionsClickable(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVisible(DisplayCondition::Holds(m_Display.get()));
    slotTimeUpdate();
}

HsDataTable::~HsDataTable() = default;

void HsDataTable::ApplyColumns()
{
    for (quint16 column : qAsConst(m_Hidden))
        setColumnHidden(column, true);
    // the j-th shown column takes the j-th width, one pixel less
    int j = 0;
    for (int column = 0; j < m_Shown && j < m_Widths.size() && column < m_Model->columnCount(); ++column) {
        if (isColumnHidden(column))
            continue;
        setColumnWidth(column, int(m_Widths.at(j) - 0.5));
        ++j;
    }
}

void HsDataTable::ApplyHeaderFont()
{
    // a language without a header font shows the table's
    QFont header = font();
    if (m_Language < m_HeaderFamilies.size() && m_Language < m_HeaderSizes.size())
        header = TableLook::RecordFont(header, m_HeaderSizes.at(m_Language), m_HeaderFamilies.at(m_Language));
    TableLook::SetHeaderFont(*this, header);
    // the header's font sets its sizes: the rows keep the record's height
    horizontalHeader()->setMinimumHeight(m_RowHeight);
    verticalHeader()->setMinimumSectionSize(qMin(m_RowHeight, verticalHeader()->minimumSectionSize()));
    verticalHeader()->setDefaultSectionSize(m_RowHeight);
}

void HsDataTable::slotTimeUpdate()
{
    DisplayCondition::Apply(this, m_Display.get());
    const int language = TableLanguage::Current(qMax(m_HeaderFamilies.size(), m_Model ? m_Model->Languages() : 0));
    if (language != m_Language) {
        m_Language = language;
        ApplyHeaderFont();
        emit signalLanguageChange();
    }
}
