/*
 * Builds a table view over ReSqlModel from the record, then asks on each refresh whether the
 * language or the store's data changed. A change goes to the model, which answers whether it had
 * to reset; after a reset the hidden sections and the widths are set again in the same order as at
 * construction. The constructor's reads follow the record's order, the model taking its part in
 * the middle, so none of them can be moved past another.
 */
#include "recipes/RecipeTable.h"

#include "DisplayCondition.h"
#include "ObjectContext.h"
#include "ObjectFactory.h"
#include "PanelServices.h"
#include "PublicFnc.h"
#include "Recipe.h"
#include "StreamRead.h"
#include "StreamValues.h"
#include "Utility.h"
#include "datatables/TableLook.h"
#include "recipes/ReSqlModel.h"

#include <QDataStream>
#include <QHeaderView>

// Object kind 13.
[[maybe_unused]] static const bool s_RecipeTableRegistered =
    ObjectFactory::Register(13, &ObjectFactory::Make<RecipeTable>);

RecipeTable::RecipeTable(QDataStream& stream, const ObjectContext& context)
    : QTableView(context.parent)
    , m_Store(context.services->recipes)
{
    // Taken first: the header font below is chosen by it, and the first refresh compares against
    // it.
    m_Language = g_PublicFnc.GetLanguage();
    QRect rect;
    stream >> rect;
    ObjectFactory::TakePlace(this, stream, rect);
    BaseExDisplayFnc* display = nullptr;
    NewExDisplayFnc(stream, display);
    m_Display = DisplayCondition::Kept(display);
    m_Model = new ReSqlModel(stream, m_Store, this);
    setModel(m_Model);
    qint16 rowHeight = 0, columns = 0;
    using StreamRead::Counted;
    stream >> Counted(m_Hidden, StreamValues::MaxListEntries) >> Counted(m_Widths, StreamValues::MaxListEntries)
        >> rowHeight >> columns;
    m_RowHeight = quint16(rowHeight);
    // Needs the model in the view, as rows and columns must exist before they can be hidden or
    // sized.
    ApplyColumns();
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(false);
    // The operator cannot drag the columns; setColumnWidth() still works.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumHeight(m_RowHeight);
    verticalHeader()->setDefaultSectionSize(m_RowHeight);

    QColor background, border, headerBackground, headerText, text;
    QString fontSize;
    QList<QString> headerFamilies, headerSizes;
    using StreamRead::Checked;
    stream >> Checked(background) >> Checked(border) >> Checked(headerBackground) >> Checked(headerText)
        >> Checked(text) >> fontSize >> Counted(headerFamilies, StreamValues::MaxLanguageLists)
        >> Counted(headerSizes, StreamValues::MaxLanguageLists);
    QString family = Utility::GetFontSontiOrSimSun().family();
    for (int i = 0; i < headerFamilies.size(); ++i) {
        // Family and size are matched as a pair, entry by entry; a family without a size of its
        // own is left as it is.
        if (headerFamilies.at(i) == QLatin1String("SimSun") && headerSizes.value(i) == QLatin1String("16"))
            headerFamilies[i] = QStringLiteral("宋体");
    }
    if (family == QLatin1String("SimSun") && fontSize == QLatin1String("16"))
        family = QStringLiteral("宋体");
    TableLook::Apply(*this, {background, border, headerBackground, headerText, text});
    setFont(TableLook::RecordFont(font(), fontSize, family));
    // A language without its own header size or family uses the first entry of that list.
    TableLook::SetHeaderFont(*this, TableLook::RecordFont(font(), headerSizes.value(m_Language, headerSizes.value(0)),
                                                          headerFamilies.value(m_Language, headerFamilies.value(0))));
    setVisible(DisplayCondition::Holds(m_Display.get()));
    horizontalHeader()->setSectionsClickable(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    slotTimeUpdate();
    // Runs after the fonts are set, since it measures the texts with them. Its widths replace
    // those ApplyColumns() gave.
    slotUpdateColumnWidth();
}

RecipeTable::~RecipeTable() = default;

// A model reset forgets the header's hidden sections and widths: they are
// set again after each one.
void RecipeTable::ApplyColumns()
{
    // A stored width of 80 gives 79, while 0 stays 0 and does not become -1.
    const auto width = [](quint16 stored) { return stored > 0 ? int(stored) - 1 : 0; };
    if (m_Model->RatiosAsRows()) {
        // the list numbers the ratios from 1, as the columns after the names
        for (quint16 ratio : m_Hidden) {
            // Number 3 hides row 2; a 0 would ask for row -1.
            if (ratio > 0)
                setRowHidden(ratio - 1, true);
        }
        for (int i = 0; i < m_Widths.size(); ++i)
            setColumnWidth(i, width(m_Widths.at(i)));
        return;
    }
    int next = 0;
    // The widths belong to the columns left visible, in order. With column 1 hidden and widths 50
    // and 60, column 0 gets 49, column 1 is hidden and column 2 gets 59.
    for (int column = 0; column < m_Hidden.size() + m_Widths.size(); ++column) {
        if (m_Hidden.contains(quint16(column)))
            setColumnHidden(column, true);
        else if (next < m_Widths.size())
            setColumnWidth(column, width(m_Widths.at(next++)));
    }
}

void RecipeTable::slotTimeUpdate()
{
    // m_Language is not touched while hidden, so a change of language in that time is still
    // noticed when the table shows again.
    if (DisplayCondition::HidesObject(this, m_Display.get()))
        return;
    if (isHidden())
        show();
    const quint8 language = g_PublicFnc.GetLanguage();
    if (language != m_Language || (m_Store && m_Store->GetUpdateTable())) {
        m_Language = language;
        ++m_Updates;
        // Without a reset the header keeps its hidden sections and widths, and nothing needs
        // setting again.
        if (m_Model->slotUpdateData()) {
            ++m_Resets;
            ApplyColumns();
            slotUpdateColumnWidth();
        }
    }
}

void RecipeTable::slotUpdateColumnWidth()
{
    resizeColumnsToContents();
    const int columns = m_Model->getColumns();
    // The share below divides by the number of columns.
    if (columns == 0)
        return;
    quint16 sum = 0;
    for (int i = 0; i < columns; ++i)
        sum = quint16(sum + columnWidth(i));
    const int total = width();
    // Contents wider than the table are widened by half and left to scroll: 100 and 200 in a table
    // of 250 become 150 and 300.
    if (total < sum) {
        for (int i = 0; i < columns; ++i)
            setColumnWidth(i, int(columnWidth(i) * 1.5));
        return;
    }
    // Otherwise each column gets an equal share, or more if its content asks for it. In a table of
    // 600 with 3 columns the share is 200: a content of 100 wants 150 and gets 199, one of 160
    // wants 240 and gets 239.
    const int share = total / columns;
    for (int i = 0; i < columns; ++i) {
        const double wanted = columnWidth(i) * 1.5;
        setColumnWidth(i, wanted > share ? int(wanted) - 1 : share - 1);
    }
}
