/*
 * Paints a table the way a QTableView would show it, without building one, and makes the real view
 * as a child once a mouse press, the wheel or the focus reaches the table, or at once where
 * Drawable says the look cannot be matched. Settle takes the model, delegate and layout;
 * paintEvent then tries PutWhole, a stored picture of the whole widget, and falls back on Draw,
 * which paints the pieces that Lay has placed. Once m_View exists the widget paints nothing
 * itself, and sizes and cell places are asked of the view. HoldRecord, Keepable, PutAway, Fits,
 * TakenOnto and ReadRecordAgain let a table be set aside and used again for a record of the same
 * bytes. The pictures and measurements are held in function statics without locking, so painting
 * and measuring belong to the GUI thread.
 */
#include "datatables/DeferredTable.h"

#include "datatables/TablePictures.h"

#include "DirectFill.h"
#include "DisplayCondition.h"
#include "ExDisplayFnc.h"
#include "WholePixels.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QHeaderView>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QSet>
#include <QStyleOptionFrame>
#include <QStyleOptionHeader>
#include <QStyleOptionSlider>
#include <QTableView>
#include <QVector>
#include <QWheelEvent>

#include <algorithm>
#include <functional>
#include <iterator>

namespace {

// The longest record kept to be compared.
constexpr qint64 MaxRecordBytes = 4096;

// A header measures the first and the last hundred of its sections.
constexpr int MeasuredSections = 100;

// The classes whose widgets a view is made of, and the class palettes or
// fonts that a platform or an application could give one of them: the
// drawing takes the panel's own for all of them.
bool PlainClassLooks()
{
    static const char* const classes[] = {"QWidget",        "QFrame",     "QAbstractScrollArea", "QAbstractItemView",
                                          "QTableView",     "QHeaderView", "QAbstractSlider",     "QScrollBar",
                                          "QAbstractButton", "QTableCornerButton"};
    const QPalette palette = QApplication::palette();
    const QFont font = QApplication::font();
    // isCopyOf compares shared data, not colours or font attributes: a class palette set
    // separately counts as different even where its values are equal. Such a false answer costs
    // only the early making of the view.
    for (const char* name : classes) {
        if (!QApplication::palette(name).isCopyOf(palette) || !QApplication::font(name).isCopyOf(font))
            return false;
    }
    return true;
}

// A widget takes no size below none.
QRect Placed(const QRect& rect)
{
    // Two corner points the wrong way round give a negative size: from x 10 to x 4 the width is
    // -5, which becomes 0 here while the corner stays at x 10.
    return QRect(rect.topLeft(), rect.size().expandedTo(QSize(0, 0)));
}

// What the picture of a table's column titles is drawn from.
struct TitlesKey
{
    struct Section
    {
        QRect rect;
        uint state = 0;
        int alignment = 0;
        int position = 0;
        // The colour of the section's ButtonText brush, which the model's foreground may have
        // replaced. Sections with an icon or a background of their own never reach a key, so
        // neither has a field here.
        QRgb colour = 0;
        bool ownFont = false;
        QFont font;
        QString title;

        bool operator==(const Section& other) const
        {
            return rect == other.rect && state == other.state && alignment == other.alignment
                && position == other.position && colour == other.colour && ownFont == other.ownFont
                && title == other.title && SameFont(font, other.font);
        }
    };

    const QStyle* style = nullptr;
    QSize size;
    // A QPalette::cacheKey, which copies of one palette share. Switching the current colour group
    // does not change it, so the group has its own field below.
    qint64 palette = 0;
    int group = 0;
    QColor background;
    QColor text;
    QFont font;
    QRect beyond;
    uint beyondState = 0;
    QVector<Section> sections;

    static bool SameFont(const QFont& a, const QFont& b) { return TablePictures::SameFont(a, b); }

    bool operator==(const TitlesKey& other) const
    {
        return style == other.style && size == other.size && palette == other.palette && group == other.group
            && background == other.background && text == other.text && beyond == other.beyond
            && beyondState == other.beyondState && sections == other.sections && SameFont(font, other.font);
    }
};

// Hashes a part of what operator== compares, so equal keys hash alike and keys differing elsewhere
// are told apart by the comparison. A size is packed into one number: 300 by 24 gives 300 * 65536
// + 24 = 19660824. A field added to the hash must also be in operator==.
uint qHash(const TitlesKey& key, uint seed = 0)
{
    uint hash = ::qHash(quintptr(key.style), seed) ^ ::qHash(key.size.width() * 65536 + key.size.height(), seed)
        ^ ::qHash(key.font, seed);
    for (const TitlesKey::Section& section : key.sections)
        hash ^= ::qHash(section.title, seed) ^ ::qHash(section.rect.x() * 65536 + section.rect.width(), seed);
    return hash;
}

// What the picture of a table's scroll bar is drawn from.
struct BarKey
{
    // There is no slider position among the fields because the bar is drawn at position 0 as long
    // as there is no view. Anything else that DrawScrollBar comes to change in its option has to
    // be added here, or a picture of another state would be put.
    const QStyle* style = nullptr;
    QSize size;
    int orientation = 0;
    int maximum = 0;
    int page = 0;
    qint64 palette = 0;
    int groupAndDirection = 0;
    uint state = 0;

    bool operator==(const BarKey& other) const
    {
        return style == other.style && size == other.size && orientation == other.orientation
            && maximum == other.maximum && page == other.page && palette == other.palette
            && groupAndDirection == other.groupAndDirection && state == other.state;
    }
};

// Range and page share one number: a maximum of 300 and a page of 400 give 300 * 4096 + 400 =
// 1229200. Different pairs may meet in the same number, which operator== sorts out.
uint qHash(const BarKey& key, uint seed = 0)
{
    return ::qHash(quintptr(key.style), seed) ^ ::qHash(key.size.width() * 65536 + key.size.height(), seed)
        ^ ::qHash(key.maximum * 4096 + key.page, seed) ^ ::qHash(key.palette, seed) ^ key.state
        ^ uint(key.orientation);
}

} // namespace

// Where the view would place its pieces, in this widget, and what its
// scroll bars would hold.
struct DeferredTable::Places
{
    // The piece rectangles are in this widget's coordinates, and an empty one means that the piece
    // is not drawn. Column positions count from the viewport's left edge instead.
    QRect viewport;
    QRect titles;
    QRect numbers;
    QRect corner;
    QRect horizontalBar;
    QRect verticalBar;
    QRect barCorner;
    // per model column: its place in the viewport, -1 where hidden
    QList<int> positions;
    QList<int> widths;
    int columnsLength = 0;
    int rows = 0;
    int rowsLength = 0;
    // The horizontal range and page are in pixels, the vertical ones in rows, so the two pairs
    // cannot be mixed in one calculation.
    int horizontalMaximum = 0;
    int horizontalPage = 0;
    int verticalMaximum = 0;
    int verticalPage = 0;
    // The headers as they are measured and drawn: the panel's palette as
    // the table holds it, the headers' palette and their sections' options
    // before a section is set, and the sections read from the model while
    // measuring, by section, for drawing them.
    QPalette own;
    QPalette header;
    QStyleOptionHeader titleOption;
    QStyleOptionHeader numberOption;
    // Holds at most the first MeasuredSections sections, indexed by section. An entry may still be
    // unread, for a hidden column or a section whose size the model gave; its read flag tells, and
    // DrawHeader then reads the look itself.
    QVector<SectionLook> titleLooks;
    QVector<SectionLook> numberLooks;
};

DeferredTable::DeferredTable(QWidget* parent)
    : QFrame(parent)
{
    // as a view takes the focus, so that the focus makes it
    setFocusPolicy(Qt::StrongFocus);
}

DeferredTable::~DeferredTable()
{
    // the view goes before the model and the delegate it shows with
    delete m_View;
}

// Does nothing here. FitWidths calls it with the fitted widths, and MakeView with the widths that
// the new view holds.
void DeferredTable::ColumnsSized(const QList<int>&) {}

// Does nothing here. MakeView calls it once the view has its model, delegate and layout, but
// before it is shown and before it can take the focus.
void DeferredTable::ViewMade(QTableView&) {}

// The three fields are set first because Drawable and MakeView read them. Where the table cannot
// be drawn, the view is made at once and the rest is skipped: no palette or frame is set on this
// widget and no signal is connected for redrawing.
void DeferredTable::Settle(QAbstractItemModel* model, QAbstractItemDelegate* delegate, const Layout& layout)
{
    m_Model = model;
    m_Delegate = delegate;
    m_Layout = layout;
    if (!Drawable()) {
        MakeView();
        return;
    }
    setPalette(TableLook::TablePalette(palette(), layout.colours));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    // The widths as they were given stay beside the fitted ones in m_Layout, so that FitWidths can
    // start again from them under another font or style.
    m_RecordWidths = layout.widths;
    FitWidths();
    // With this policy a context menu request is left to the parent widget, as MakeView arranges
    // for the view too, so the table answers alike before and after the view is made.
    setContextMenuPolicy(Qt::NoContextMenu);
    // Once there is a view it follows the model by itself, and this widget has nothing left to
    // repaint.
    const auto redraw = [this] {
        if (!m_View)
            update();
    };
    connect(model, &QAbstractItemModel::modelReset, this, redraw);
    connect(model, &QAbstractItemModel::dataChanged, this, redraw);
    connect(model, &QAbstractItemModel::headerDataChanged, this, redraw);
}

// Starts from the record's widths each time, so a column widened for one font can be narrow again
// under the next. With record widths 0, 12 and 80 and a narrowest of 20 the result is 0, 20 and
// 80. Widths of zero and below stay as they are for Drawable to judge.
void DeferredTable::FitWidths()
{
    // a header takes no section narrower than its font's widest sign
    const int narrowest = MinimumSectionSize();
    m_Layout.widths = m_RecordWidths;
    for (int& width : m_Layout.widths) {
        if (width > 0)
            width = qMax(width, narrowest);
    }
    ColumnsSized(ShownWidths());
}

// The stream must stand at the end of the record that began at start. The bytes are held only
// while the table is drawn here; without them Keepable says no, so a table that already has its
// view is not set aside.
void DeferredTable::HoldRecord(QDataStream& stream, qint64 start, const ObjectContext& context)
{
    m_Host = context.host;
    if (m_Layout.styled && !m_View)
        m_Record = ScreenFile::ReadSince(stream, start, MaxRecordBytes);
}

// A table can be set aside only while nothing of the user's is in it: no view, no focus, no
// pointer over it. A widget not yet shown also counts as hidden, so the explicit flag is asked as
// well, which marks one that was hidden or shown by a call.
bool DeferredTable::Keepable() const
{
    return !m_Record.isEmpty() && m_Model && !m_View && !hasFocus() && !underMouse()
        && !(isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide));
}

// Cuts the connections from the host's signals to this table before forgetting the host, so that a
// screen left behind no longer reaches it. m_Aside is set before Aside() because event() reads it
// when the parent changes.
void DeferredTable::PutAway()
{
    if (m_Host)
        disconnect(m_Host, nullptr, this, nullptr);
    m_Host = nullptr;
    m_Aside = true;
    Aside();
}

// Needs a parent in the context, whose style is compared by pointer. The record's bytes are looked
// at last, after the checks that need no stream.
bool DeferredTable::Fits(QDataStream& stream, const ObjectContext& context) const
{
    // a screen under a style sheet gives a new table its sheet's style
    return style() == context.parent->style() && Serves(context) && ScreenFile::NextAre(stream, m_Record);
}

// m_Aside is cleared before setParent so that the ParentChange event goes through QFrame again and
// the frame's widths are measured. Setting a parent hides a widget, so the caller has to show the
// table. A false answer comes after the move: the table already sits on the new parent with the
// new host, but its widths are not fitted there.
bool DeferredTable::TakenOnto(const ObjectContext& context)
{
    // the palette, font and direction of the new screen come with it, and
    // the frame's widths its style gives there
    m_Aside = false;
    setParent(context.parent);
    m_Host = context.host;
    if (!Drawable())
        return false;
    FitWidths();
    return true;
}

// Expects the stream at the start of a record equal to m_Record. The place is read only to get
// past it, the display condition is made anew, and the rest is skipped: of a record of 200 bytes
// with 60 read, 140 are passed over. Having read more than the record holds, or being unable to
// skip the rest, marks the stream corrupt.
void DeferredTable::ReadRecordAgain(QDataStream& stream, std::unique_ptr<BaseExDisplayFnc>& display)
{
    const qint64 start = ScreenFile::Position(stream);
    QRect place;
    stream >> place;
    BaseExDisplayFnc* read = nullptr;
    NewExDisplayFnc(stream, read);
    display = DisplayCondition::Kept(read);
    const qint64 rest = m_Record.size() - (ScreenFile::Position(stream) - start);
    if (stream.status() != QDataStream::Ok || rest < 0 || stream.skipRawData(int(rest)) != rest)
        stream.setStatus(QDataStream::ReadCorruptData);
}

// True where the painting here can stand in for the view. Right-to-left layouts are left to the
// view because Lay places columns from the left only, and style sheets because they may restyle
// pieces that are drawn here with the plain palette and font.
bool DeferredTable::Drawable() const
{
    const Layout& layout = m_Layout;
    if (!m_Model || !m_Delegate || !layout.styled || !TableLook::PlainFrame(layout.colours) || layout.rowHeight < 1
        || layout.rowHeight > 0xFFFF || isRightToLeft() || testAttribute(Qt::WA_StyleSheet)
        || !qApp->styleSheet().isEmpty() || !PlainClassLooks())
        return false;
    // a column the view would keep at its own width, or show in none
    const int columns = m_Model->columnCount();
    // A column without an entry in the widths counts as -1 and refuses the drawing unless it is
    // hidden. Lay relies on this when it takes widths.at(column) for the shown columns.
    for (int column = 0; column < columns; ++column) {
        const int width = layout.widths.value(column, -1);
        if (layout.hidden.contains(column))
            continue;
        if (width < 1)
            return false;
    }
    // Goes over the whole list, including hidden columns and entries past the model's last column,
    // which the loop above does not judge. Zero passes here, so a hidden column may have no width.
    for (int width : layout.widths) {
        if (width < 0)
            return false;
    }
    // Lay gives the scroll bars room of their own beside the viewport and inside the frame. Bars
    // that fade, bars that overlap the contents, or a frame around the contents alone would each
    // need other places.
    QStyleOption option;
    option.initFrom(this);
    return !style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this)
        && style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarOverlap, nullptr, this) == 0
        && !style()->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, &option, this);
}

// Before the view these are the fitted widths, hidden columns included. With the view a hidden
// column gives 0, since a header reports no size for a hidden section.
QList<int> DeferredTable::ShownWidths() const
{
    if (!m_View)
        return m_Layout.widths;
    QList<int> widths;
    for (int column = 0; column < m_Layout.widths.size(); ++column)
        widths << m_View->columnWidth(column);
    return widths;
}

// Makes the view on the first call and returns the same one afterwards, so callers need not ask
// whether it exists. A layout that is not styled gets a plain view with only the model and the
// delegate. From the assignment of m_View on, paintEvent draws nothing and the view covers the
// whole widget.
QTableView& DeferredTable::MakeView(Qt::FocusReason focusReason)
{
    if (m_View)
        return *m_View;
    const Layout& layout = m_Layout;
    m_View = new QTableView(this);
    QTableView& view = *m_View;
    view.setGeometry(rect());
    // The look before the model: a header restyled after it measures its
    // sections again.
    if (layout.styled)
        TableLook::Apply(view, layout.colours);
    view.setModel(m_Model);
    if (m_Delegate)
        view.setItemDelegate(m_Delegate);
    if (layout.styled) {
        // Bounded by both lists: the layout may name more widths than the model has columns, and
        // the model may be missing.
        const int columns = qMin(layout.widths.size(), m_Model ? m_Model->columnCount() : 0);
        for (int column = 0; column < columns; ++column)
            view.setColumnWidth(column, layout.widths.at(column));
        // Reported before the columns are hidden below, so a hidden column still comes with its
        // width instead of 0.
        ColumnsSized(ShownWidths());
        QHeaderView& titles = *view.horizontalHeader();
        QHeaderView& numbers = *view.verticalHeader();
        // A negative value means that no least width is asked for; Lay treats it the same way when
        // it measures the row numbers.
        if (layout.rowNumberMinimumWidth >= 0)
            numbers.setMinimumWidth(layout.rowNumberMinimumWidth);
        // Fixed keeps the user from dragging the columns to other widths; setColumnWidth would
        // still work.
        titles.setSectionResizeMode(QHeaderView::Fixed);
        for (int column : layout.hidden)
            view.setColumnHidden(column, true);
        numbers.setVisible(layout.rowNumbers);
        // The least section size is lowered before the row height is set, so that the height is
        // not below what the header allows: with a row height of 16 and a least size of 23 it
        // becomes 16. Where the rows are higher it stays as it was.
        numbers.setMinimumSectionSize(qMin(layout.rowHeight, numbers.minimumSectionSize()));
        numbers.setDefaultSectionSize(layout.rowHeight);
        // The counterpart in Lay is the qMax of the row height and the measured titles. The two
        // must stay alike, or the titles would jump in height when the view takes over.
        titles.setMinimumHeight(layout.rowHeight);
        titles.setSectionsClickable(false);
        view.setSelectionBehavior(layout.selectionBehavior);
        view.setSelectionMode(layout.selectionMode);
        // Scrolling sideways goes by pixels, which is why Lay counts the horizontal range in
        // pixels.
        view.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.setContextMenuPolicy(Qt::NoContextMenu);
    }
    ViewMade(view);
    view.show();
    // A view made while this widget holds the focus takes it, shown, for the
    // reason the focus came: taken as a proxy it would come for no reason,
    // and a view focused so marks its first cell as current, which a touch
    // on the table (on its empty rows, say) never did.
    if (hasFocus())
        view.setFocus(focusReason);
    setFocusProxy(&view);
    return view;
}

// Hands mouse and wheel events on to the view, which it makes first if need be, so the touch that
// calls for the view also acts on it. The view's viewport is a descendant of this widget, as
// mapFrom requires.
bool DeferredTable::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        const bool reaching = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
        // A move or a release without a view does not make one, so passing the pointer over a
        // table leaves it drawn. Both go to QFrame like any other event.
        if (!m_View && !reaching)
            break;
        // The press that made the view is this widget's until the release:
        // it and what follows go on to the view as they would have come.
        QWidget* viewport = MakeView().viewport();
        // Only the local position changes: with the viewport at (31, 25), a press at (100, 60)
        // arrives at (69, 35). Window and screen positions are the same for both widgets and are
        // passed on as they came.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        QMouseEvent forwarded(mouse->type(), viewport->mapFrom(this, mouse->pos()), mouse->windowPos(),
                              mouse->screenPos(), mouse->button(), mouse->buttons(), mouse->modifiers(),
                              mouse->source());
        forwarded.setTimestamp(mouse->timestamp());
        QCoreApplication::sendEvent(viewport, &forwarded);
        // The viewport's answer is copied to the original event, so that one it ignores can still
        // travel on to this widget's parent, as it would have from the view.
        event->setAccepted(forwarded.isAccepted());
        return true;
    }
    case QEvent::Wheel: {
        // The wheel makes the view whichever way it turns, even over a table with nothing to
        // scroll. The position is rounded to whole pixels for the mapping.
        QWidget* viewport = MakeView().viewport();
        const auto* wheel = static_cast<QWheelEvent*>(event);
        QWheelEvent forwarded(viewport->mapFrom(this, wheel->position().toPoint()), wheel->globalPosition(),
                              wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(), wheel->modifiers(),
                              wheel->phase(), wheel->inverted(), wheel->source());
        QCoreApplication::sendEvent(viewport, &forwarded);
        event->setAccepted(forwarded.isAccepted());
        return true;
    }
    case QEvent::ParentChange:
        // Put among the kept tables, where it is never shown, it need not
        // measure its frame's widths there: they are measured again as the
        // table is taken onto a screen.
        if (m_Aside)
            return QWidget::event(event);
        break;
    default:
        break;
    }
    return QFrame::event(event);
}

void DeferredTable::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    // The widget holds the focus by now, so MakeView sees hasFocus() and gives the focus to the
    // view for this event's reason.
    MakeView(event->reason());
}

void DeferredTable::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    if (m_View)
        m_View->setGeometry(rect());
}

int DeferredTable::RowCount() const
{
    // A missing model counts as no rows, and so does a negative count, since the row loops and
    // lengths build on this number.
    return m_Model ? qMax(0, m_Model->rowCount()) : 0;
}

// Works out every place from the layout, the model and the style, in the order in which they
// depend on each other: columns and rows, header breadths, scroll bars, then the pieces. It needs
// a model and a layout that Drawable has accepted. Nothing is remembered between calls, so each
// drawing and each VisualRect without a view measures the headers again.
DeferredTable::Places DeferredTable::Lay() const
{
    Places places;
    const Layout& layout = m_Layout;
    const int columns = m_Model->columnCount();
    // Widths of 40, a hidden column and 60 give the positions 0, -1 and 40 and a length of 100: a
    // hidden column takes no room.
    for (int column = 0; column < columns; ++column) {
        const bool hidden = layout.hidden.contains(column);
        places.positions << (hidden ? -1 : places.columnsLength);
        places.widths << (hidden ? 0 : layout.widths.at(column));
        places.columnsLength += places.widths.constLast();
    }
    places.rows = RowCount();
    places.rowsLength = places.rows * layout.rowHeight;

    // The headers' breadths from their sections' sizes, as a header gives
    // its size hint.
    places.own = OwnPalette();
    places.header = TableLook::HeaderPalette(places.own, layout.colours);
    places.titleOption = HeaderOption(Qt::Horizontal, places.header);
    if (layout.rowNumbers)
        places.numberOption = HeaderOption(Qt::Vertical, places.header);
    // The size that holds the largest of the given sections. The look read for a measured section
    // is stored for DrawHeader where there is room for it; for a section further on it goes into a
    // throwaway and is read again if it is drawn.
    const auto measured = [&](Qt::Orientation orientation, const QList<int>& sections) {
        const bool horizontal = orientation == Qt::Horizontal;
        QVector<SectionLook>& looks = horizontal ? places.titleLooks : places.numberLooks;
        looks.resize(qMin(horizontal ? columns : places.rows, MeasuredSections));
        QSize hint(0, 0);
        for (int section : sections) {
            SectionLook read;
            SectionLook& look = section < looks.size() ? looks[section] : read;
            hint = hint.expandedTo(
                SectionSize(section, orientation, horizontal ? places.titleOption : places.numberOption, look));
        }
        return hint;
    };
    // Picks up to a hundred shown sections from the front, then looks through the last hundred
    // from the back, stopping where the front ended so that none is measured twice. Of 250 shown
    // sections it takes 0 to 99 and 249 down to 150; of 120 it takes 0 to 99 and 119 down to 100.
    // A table of many rows thus costs no more than two hundred measurements.
    const auto measuredOf = [](int count, const std::function<bool(int)>& shown) {
        QList<int> sections;
        int section = 0;
        for (int checked = 0; checked < MeasuredSections && section < count; ++section) {
            if (shown(section)) {
                ++checked;
                sections << section;
            }
        }
        section = qMax(section, count - MeasuredSections);
        for (int last = count - 1, checked = 0; last >= section && checked < MeasuredSections; --last) {
            if (shown(last)) {
                ++checked;
                sections << last;
            }
        }
        return sections;
    };
    const int titlesHeight =
        qMax(layout.rowHeight,
             measured(Qt::Horizontal,
                      measuredOf(columns, [&layout](int column) { return !layout.hidden.contains(column); }))
                 .height());
    int numbersWidth = 0;
    if (layout.rowNumbers)
        numbersWidth = qMax(qMax(0, layout.rowNumberMinimumWidth),
                            measured(Qt::Vertical, measuredOf(places.rows, [](int) { return true; })).width());

    // The scroll bars a view shows as needed.
    const int horizontalExtent = ScrollBarHint(Qt::Horizontal).height();
    const int verticalExtent = ScrollBarHint(Qt::Vertical).width();
    const QRect controls = contentsRect();
    const int width = controls.width() - numbersWidth;
    const int height = controls.height() - titlesHeight;
    // How many whole rows fit into the room, at least one: in 100 pixels with rows of 24 there are
    // 4. The answer of one also for too little room keeps the page from being zero, and an empty
    // table gets no vertical bar by it.
    const auto rowsIn = [&](int room) {
        int fitting = 0;
        for (int length = 0, row = places.rows - 1; row >= 0; --row) {
            length += layout.rowHeight;
            if (length > room)
                break;
            ++fitting;
        }
        return qMax(fitting, 1);
    };
    bool horizontal = false, vertical = false;
    if (width < places.columnsLength || height < places.rowsLength) {
        // One bar takes room that may call for the other. With 300 by 200 pixels of room, columns
        // of 295, ten rows of 24 and bars of 17, the first pass finds only the rows too long, the
        // second has 283 left and finds the columns too wide, the third agrees: maxima of 12
        // pixels and 3 rows, pages of 283 and 7. The room only shrinks from pass to pass, so a bar
        // once needed stays needed and three passes suffice.
        for (;;) {
            const int shownWidth = qMax(0, width - (vertical ? verticalExtent : 0));
            const int shownHeight = qMax(0, height - (horizontal ? horizontalExtent : 0));
            const bool wide = places.columnsLength > shownWidth;
            const bool tall = places.rows > rowsIn(shownHeight);
            if (wide == horizontal && tall == vertical) {
                places.horizontalPage = shownWidth;
                places.horizontalMaximum = qMax(0, places.columnsLength - shownWidth);
                places.verticalPage = rowsIn(shownHeight);
                places.verticalMaximum = qMax(0, places.rows - places.verticalPage);
                break;
            }
            horizontal = horizontal || wide;
            vertical = vertical || tall;
        }
    }
    const QPoint barsOffset(vertical ? verticalExtent : 0, horizontal ? horizontalExtent : 0);
    // bottomRight() is the last pixel inside a QRect, hence the added (1, 1): contents ending at
    // pixel 299 with a bar of 17 put the corner at 283. The rectangles built from two points below
    // include both, so they end at one less than the corner.
    const QPoint cornerPoint = controls.bottomRight() + QPoint(1, 1) - barsOffset;
    if (horizontal)
        places.horizontalBar =
            Placed(QRect(QPoint(controls.left(), cornerPoint.y()), QPoint(cornerPoint.x() - 1, controls.bottom())));
    if (vertical)
        places.verticalBar =
            Placed(QRect(QPoint(cornerPoint.x(), controls.top()), QPoint(controls.right(), cornerPoint.y() - 1)));
    if (horizontal && vertical)
        places.barCorner = QRect(cornerPoint, QSize(verticalExtent, horizontalExtent));
    const QRect inside(controls.topLeft(), controls.bottomRight() - barsOffset);
    // The header places are reckoned from this unclamped rectangle, so they keep their corners
    // even where the table is too small to leave the cells any room.
    const QRect viewport = inside.adjusted(numbersWidth, titlesHeight, 0, 0);
    places.viewport = Placed(viewport);
    places.titles = Placed(QRect(viewport.left(), viewport.top() - titlesHeight, places.viewport.width(), titlesHeight));
    if (layout.rowNumbers) {
        places.numbers = Placed(QRect(viewport.left() - numbersWidth, viewport.top(), numbersWidth, places.viewport.height()));
        places.corner = Placed(QRect(viewport.left() - numbersWidth, viewport.top() - titlesHeight, numbersWidth,
                                     titlesHeight));
    }
    return places;
}

QStyle& DeferredTable::HeaderStyle() const
{
    QStyle* sections = TableLook::HeaderStyle(m_Layout.colours);
    return sections ? *sections : *style();
}

QPalette DeferredTable::OwnPalette() const
{
    // a child holds its palette in the colour group of its table's state
    QPalette own = TableLook::OwnPalette(this);
    own.setCurrentColorGroup(palette().currentColorGroup());
    return own;
}

// The kept width is that of the font alone; the margin is added afterwards because it comes from
// the style. A widest sign of 30 and a margin of 4 give 38. The screen's resolution is part of the
// match, as the same font measures differently on another. A full list is emptied as a whole,
// which costs only measuring again.
int DeferredTable::MinimumSectionSize() const
{
    const int margin = 2 * HeaderStyle().pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    // the widest sign of a font takes its engines' metrics: kept per font
    // for the run (GUI thread only; a project has a few table fonts, looked
    // for one by one: comparing fonts costs less than naming them)
    struct Widest
    {
        QFont font;
        int dpi = 0;
        int width = 0;
    };
    static QVector<Widest> widest;
    const QFont own = font();
    const int dpi = logicalDpiY();
    const auto found = std::find_if(widest.cbegin(), widest.cend(), [&](const Widest& known) {
        return known.dpi == dpi && known.font == own && known.font.resolve() == own.resolve();
    });
    int width = 0;
    if (found != widest.cend()) {
        width = found->width;
    } else {
        constexpr int Kept = 64;
        if (widest.size() >= Kept)
            widest.clear();
        width = fontMetrics().maxWidth();
        widest.append({own, dpi, width});
    }
    return qMax(QApplication::globalStrut().width(), width + margin);
}

QStyleOptionHeader DeferredTable::HeaderOption(Qt::Orientation orientation, const QPalette& header) const
{
    QStyleOptionHeader option;
    option.initFrom(this);
    option.palette = header;
    // Replaces the state that initFrom gave, so that neither the focus nor the pointer shows in a
    // section. Whether the window is active is added by DrawHeader, after the measuring.
    option.state = QStyle::State_None | QStyle::State_Raised;
    option.orientation = orientation;
    if (orientation == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    if (isEnabled())
        option.state |= QStyle::State_Enabled;
    option.section = 0;
    return option;
}

DeferredTable::SectionLook DeferredTable::ReadLook(int section, Qt::Orientation orientation) const
{
    SectionLook look;
    // Marks the look as taken from the model even if all its values are empty, so that it is not
    // asked for again. The font stays invalid where the model gives none, which means the table's
    // own font to those who use it.
    look.read = true;
    const QVariant font = m_Model->headerData(section, orientation, Qt::FontRole);
    if (font.isValid() && font.canConvert<QFont>())
        look.font = font;
    look.text = m_Model->headerData(section, orientation, Qt::DisplayRole).toString();
    const QVariant decoration = m_Model->headerData(section, orientation, Qt::DecorationRole);
    look.icon = qvariant_cast<QIcon>(decoration);
    // The decoration may be an icon or a pixmap; where neither can be had from it, the icon stays
    // null and the section has none.
    if (look.icon.isNull())
        look.icon = qvariant_cast<QPixmap>(decoration);
    return look;
}

QSize DeferredTable::SectionSize(int section, Qt::Orientation orientation, const QStyleOptionHeader& base,
                                 SectionLook& look) const
{
    // A size given by the model stands without any measuring, and the look is then left unread.
    const QVariant hint = m_Model->headerData(section, orientation, Qt::SizeHintRole);
    if (hint.isValid())
        return qvariant_cast<QSize>(hint);
    if (!look.read)
        look = ReadLook(section, orientation);
    QStyleOptionHeader option = base;
    option.section = section;
    QFont font = look.font.isValid() ? qvariant_cast<QFont>(look.font) : this->font();
    // Measured in bold whatever weight the section is drawn in, as QHeaderView does, so the sizes
    // here match those of the view.
    font.setBold(true);
    option.text = look.text;
    option.icon = look.icon;
    return TableLook::MeasuredSection(HeaderStyle(), option, font, this);
}

// The range is empty at first, which is enough for measuring in ScrollBarHint; DrawScrollBar puts
// in the real maximum and page and leaves the slider at 0.
QStyleOptionSlider DeferredTable::ScrollBarOption(Qt::Orientation orientation) const
{
    QStyleOptionSlider option;
    option.initFrom(this);
    option.palette = OwnPalette();
    // the bar has neither the focus nor, before the view, the pointer
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    option.subControls = QStyle::SC_None;
    option.activeSubControls = QStyle::SC_None;
    option.orientation = orientation;
    option.minimum = 0;
    option.maximum = 0;
    option.sliderPosition = 0;
    option.sliderValue = 0;
    option.singleStep = 1;
    option.pageStep = orientation == Qt::Horizontal ? 10 : 1;
    option.upsideDown = false;
    if (orientation == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return option;
}

// Lay uses only the thickness, the height of the horizontal bar and the width of the vertical one.
// The length is a least one, two extents and the smallest slider: 17 and 26 give 60 by 17 before
// the style has its say.
QSize DeferredTable::ScrollBarHint(Qt::Orientation orientation) const
{
    const QStyleOptionSlider option = ScrollBarOption(orientation);
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, &option, this);
    const int sliderMinimum = style()->pixelMetric(QStyle::PM_ScrollBarSliderMin, &option, this);
    const QSize size = orientation == Qt::Horizontal ? QSize(extent * 2 + sliderMinimum, extent)
                                                     : QSize(extent, extent * 2 + sliderMinimum);
    return style()->sizeFromContents(QStyle::CT_ScrollBar, &option, size, this).expandedTo(QApplication::globalStrut());
}

namespace {

// A painter as a child widget at `place` begins one: clipped to it, its
// origin at its corner, its pen, background and font the child's.
void BeginChild(QPainter& painter, const QRect& place, const QPalette& palette, QPalette::ColorRole foreground,
                QPalette::ColorRole background, const QFont& font)
{
    // The state saved here is left for the caller to restore. The clip comes before the
    // translation because the place is still in the parent's coordinates.
    painter.save();
    painter.setClipRect(place);
    painter.translate(place.topLeft());
    painter.setPen(QPen(palette.brush(foreground), 1));
    painter.setBackground(palette.brush(background));
    painter.setFont(font);
}

} // namespace

namespace {

// The roles a header section is measured and drawn from, and those an item
// delegate paints a cell from.
constexpr int SectionRoles[] = {Qt::DisplayRole,    Qt::FontRole,       Qt::DecorationRole, Qt::TextAlignmentRole,
                                Qt::ForegroundRole, Qt::BackgroundRole, Qt::SizeHintRole};
// PutWhole names a picture by the values of these roles. If the drawing used a role missing from
// the list, a change in it would leave an old picture on the table.
constexpr int CellRoles[] = {Qt::DisplayRole,       Qt::DecorationRole, Qt::CheckStateRole, Qt::FontRole,
                             Qt::TextAlignmentRole, Qt::ForegroundRole, Qt::BackgroundRole};
// A table whose picture would take more values than these to name is drawn.
constexpr int NamedValuesAtMost = 4096;

int s_WholePicturesPut = 0;

} // namespace

int DeferredTable::WholePicturesPut()
{
    return s_WholePicturesPut;
}

// Puts the whole table from a stored picture and returns true, or returns false with nothing put
// on the widget, so that paintEvent draws it. The key has to name all that the drawing depends on.
// Tables with row numbers are left out, as the vertical header's values are not part of it.
bool DeferredTable::PutWhole(const QRegion& region)
{
    const Layout& layout = m_Layout;
    if (!layout.cellsFromRoles || layout.rowNumbers || size().isEmpty() || width() > 4096 || height() > 4096)
        return false;
    QPoint offset;
    // The pixels are written straight into the image behind the widget; where there is no such
    // image the painter has to do the work.
    QImage* target = DirectFill::CopyTarget(redirected(&offset));
    if (!target)
        return false;

    TablePictures::Key key;
    key.columns = m_Model->columnCount();
    key.rows = RowCount();
    // the cells that can show: the rows that begin within the widget
    const int rowsShown = qMin(key.rows, height() / layout.rowHeight + 1);
    int shownColumns = 0;
    for (int column = 0; column < key.columns; ++column)
        shownColumns += layout.hidden.contains(column) ? 0 : 1;
    constexpr int sectionRoles = int(std::size(SectionRoles)), cellRoles = int(std::size(CellRoles));
    // Reckoned in 64 bits before any value is read. Nine rows of 5 columns come to 10 * 5 * 7 =
    // 350 and pass; a hundred rows of 6 columns come to 101 * 6 * 7 = 4242 and are drawn instead.
    if ((qint64(rowsShown) + 1) * shownColumns * std::max(sectionRoles, cellRoles) > NamedValuesAtMost)
        return false;
    key.values.reserve(shownColumns * sectionRoles + rowsShown * shownColumns * cellRoles);
    // One value that cannot be compared exactly gives up the picture for the whole table, since a
    // key that only seemed equal would show another table's contents.
    const auto add = [&key](const QVariant& value) {
        if (!TablePictures::ExactlyCompared(value))
            return false;
        key.values.append(value);
        return true;
    };
    // a hidden column's section is neither measured nor drawn
    for (int column = 0; column < key.columns; ++column) {
        if (layout.hidden.contains(column))
            continue;
        for (int role : SectionRoles) {
            if (!add(m_Model->headerData(column, Qt::Horizontal, role)))
                return false;
        }
    }
    key.flags.reserve(rowsShown * shownColumns);
    for (int row = 0; row < rowsShown; ++row) {
        for (int column = 0; column < key.columns; ++column) {
            if (layout.hidden.contains(column))
                continue;
            const QModelIndex index = m_Model->index(row, column);
            // A cell without a valid index adds -1 here and no values, so the flags also tell
            // which cells the values belong to. The flags matter to the picture because DrawCells
            // paints a disabled item in other colours.
            key.flags.append(index.isValid() ? int(m_Model->flags(index)) : -1);
            if (!index.isValid())
                continue;
            for (int role : CellRoles) {
                if (!add(m_Model->data(index, role)))
                    return false;
            }
        }
    }
    key.style = style();
    // Named by its class, not by the object: tables whose delegates are of one class share
    // pictures. A layout may therefore set cellsFromRoles only if the delegate paints from the
    // cell's roles and from nothing that differs between its objects.
    key.delegate = m_Delegate->metaObject();
    key.size = size();
    key.format = int(target->format());
    key.palette = palette();
    key.group = int(key.palette.currentColorGroup());
    key.own = QApplication::palette(this).cacheKey();
    key.font = font();
    key.dpi = logicalDpiY();
    key.locale = locale();
    // One number from four facts: enabled is bit 0, an active window bit 1, the focus bit 2, and
    // the direction starts at bit 3. An enabled table without focus in an active window, left to
    // right, gives 3.
    key.state = uint(isEnabled()) | uint(window()->isActiveWindow()) << 1 | uint(hasFocus()) << 2
        | uint(layoutDirection()) << 3;
    key.strut = QApplication::globalStrut();
    const TableLook::Colours& colours = layout.colours;
    const QColor named[5] = {colours.background, colours.border, colours.headerBackground, colours.headerText,
                             colours.text};
    std::copy(std::begin(named), std::end(named), std::begin(key.colours));
    key.widths = layout.widths;
    key.hidden = layout.hidden;
    key.rowHeight = layout.rowHeight;

    // GUI thread only
    static TablePictures::Store pictures;
    const TablePictures::Picture* found = pictures.Find(key);
    // A key met for the first time may cost two full drawings here, so the store is asked first
    // whether it is to be kept at all.
    if (!found) {
        if (!pictures.ToKeep(key))
            return false;
        // kept only where the drawing covers the whole widget: drawn on
        // two grounds, in the pixels of the image it is put into, it shows
        // neither
        QImage grounds[2] = {QImage(size(), target->format()), QImage(size(), target->format())};
        const QColor colours[2] = {Qt::magenta, Qt::green};
        for (int i = 0; i < 2; ++i) {
            grounds[i].fill(colours[i]);
            QPainter on(&grounds[i]);
            initPainter(&on);
            on.setLayoutDirection(layoutDirection());
            Draw(on);
        }
        // A pixel left unpainted, or painted half transparent, shows magenta in one image and
        // green in the other, so the images differ. The key is then refused and paintEvent draws
        // the table on its real ground.
        if (grounds[0] != grounds[1]) {
            pictures.Refuse(key);
            return false;
        }
        found = &pictures.Keep(key, grounds[0]);
    }
    ++s_WholePicturesPut;
    // The picture covers the whole widget, but only the parts asked for are copied.
    for (const QRect& part : region)
        DirectFill::Copy(*target, -offset, found->pixels, part, found->repeated);
    return true;
}

void DeferredTable::paintEvent(QPaintEvent* event)
{
    // The order of the tests matters: PutWhole uses the model without asking for it, and it must
    // not run once the view covers the widget.
    if (m_View || !m_Model || PutWhole(event->region()))
        return;
    QPainter painter(this);
    Draw(painter);
}

// Paints the whole table at the widget's origin, both for the screen and for the pictures that
// PutWhole makes. It leaves the clip changed where something reached beyond its piece, so a caller
// should draw nothing after it without resetting that.
void DeferredTable::Draw(QPainter& painter) const
{
    const Places places = Lay();
    // As a scroll area draws: the corner between its bars and its frame,
    // then its pieces over them. A style may draw a header section or a
    // cell beyond its piece, which the piece's own widget would clip: where
    // one reaches beyond, the frame and the corner are drawn again where
    // no piece is.
    const auto frame = [&] {
        if (!places.barCorner.isEmpty()) {
            QStyleOption option;
            option.initFrom(this);
            option.rect = places.barCorner;
            style()->drawPrimitive(QStyle::PE_PanelScrollAreaCorner, &option, &painter, this);
        }
        DrawFrame(painter);
    };
    const bool wide = places.columnsLength > places.viewport.width();
    const bool tall = places.rowsLength > places.viewport.height();
    // Cells cut off by the viewport's edge may be painted past it, over the frame. In that case
    // the frame is not drawn first but only once, at the end.
    const bool cellsBeyond = places.rows > 0 && !places.viewport.isEmpty() && (wide || tall);
    if (!cellsBeyond)
        frame();
    DrawCells(painter, places);
    bool beyond = cellsBeyond;
    // DrawHeader has to stand before the test of wide: the other way round, titles that fit would
    // never be drawn. It returns false where it put a picture, which cannot reach beyond its
    // place.
    if (DrawHeader(painter, places, Qt::Horizontal) && wide)
        beyond = true;
    if (m_Layout.rowNumbers) {
        if (DrawHeader(painter, places, Qt::Vertical) && tall && places.rows > 0)
            beyond = true;
        DrawCorner(painter, places.corner);
    }
    DrawScrollBar(painter, places, Qt::Horizontal);
    DrawScrollBar(painter, places, Qt::Vertical);
    if (beyond) {
        // What remains after taking away the six pieces is the frame and the corner between the
        // bars, so drawing them again cannot touch a cell or a title.
        QRegion uncovered(rect());
        for (const QRect& piece : {places.viewport, places.titles, places.numbers, places.corner,
                                   places.horizontalBar, places.verticalBar})
            uncovered -= piece;
        painter.setClipRegion(uncovered);
        frame();
    }
}

QStyleOptionViewItem DeferredTable::ViewOptions() const
{
    QStyleOptionViewItem option;
    option.initFrom(this);
    option.state &= ~QStyle::State_MouseOver;
    option.font = font();
    // Without the focus the cells are painted as inactive even if the window is active. The focus
    // mark is taken off in either case, since no cell is current before there is a view.
    if (!hasFocus())
        option.state &= ~QStyle::State_Active;
    option.state &= ~QStyle::State_HasFocus;
    const int icon = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    option.decorationSize = QSize(icon, icon);
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.decorationAlignment = Qt::AlignCenter;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.textElideMode = Qt::ElideRight;
    option.rect = QRect();
    // a table view shows the selection over the whole cell and wraps words
    option.showDecorationSelected = true;
    option.features = QStyleOptionViewItem::WrapText;
    option.locale = locale();
    // Numbers are written without separators between thousands, 1234 and not 1,234, as an item
    // view writes them.
    option.locale.setNumberOptions(QLocale::OmitGroupSeparator);
    option.widget = this;
    return option;
}

// Paints the background over the whole viewport, then the cells, then the grid over them. There is
// no scroll offset in it: before the view the table stands at its first row and column.
void DeferredTable::DrawCells(QPainter& painter, const Places& places) const
{
    const QRect& place = places.viewport;
    if (place.isEmpty())
        return;
    const QPalette& own = palette();
    BeginChild(painter, place, own, QPalette::Text, QPalette::Base, font());
    painter.fillRect(QRect(QPoint(0, 0), place.size()), own.brush(QPalette::Base));
    const int columns = places.positions.size();
    if (places.rows > 0 && columns > 0) {
        const QStyleOptionViewItem options = ViewOptions();
        const QColor gridColour = QColor::fromRgba(
            static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &options, this)));
        // Cut down to where the rows and columns end, so the grid stops with them. Three rows of
        // 24 end at pixel 71, and 71 / 24 = 2 is the last row; in a viewport 60 high the bottom is
        // 59 and row 2 is still drawn, cut off. Without rows or widths the rectangle is not valid
        // and no cell is drawn.
        QRect dirty(QPoint(0, 0), place.size());
        dirty.setBottom(qMin(dirty.bottom(), places.rowsLength - 1));
        dirty.setRight(qMin(dirty.right(), places.columnsLength - 1));
        if (dirty.isValid()) {
            const int rowHeight = m_Layout.rowHeight;
            const int lastRow = qMin(places.rows - 1, dirty.bottom() / rowHeight);
            QList<int> shown;
            for (int column = 0; column < columns; ++column) {
                // Positions grow from column to column apart from the -1 of the hidden ones, so
                // the first shown column past the right edge ends the search.
                const int position = places.positions.at(column);
                if (position > dirty.right())
                    break;
                if (position >= 0)
                    shown << column;
            }
            for (int row = 0; row <= lastRow; ++row) {
                for (int column : qAsConst(shown)) {
                    const QModelIndex index = m_Model->index(row, column);
                    if (!index.isValid())
                        continue;
                    QStyleOptionViewItem option = options;
                    // One pixel on the right and at the bottom is left for the grid: a column at
                    // 40 of width 60 in row 2 of height 24 gives the cell (40, 48) with 59 by 23,
                    // and the lines below run at x 99 and y 71.
                    option.rect = QRect(places.positions.at(column), row * rowHeight, places.widths.at(column) - 1,
                                        rowHeight - 1);
                    // Where the table itself is disabled its cells keep that look. Otherwise the
                    // item's flags decide, and an enabled item takes the normal colours even in an
                    // inactive window.
                    if (option.state & QStyle::State_Enabled) {
                        if (!(m_Model->flags(index) & Qt::ItemIsEnabled)) {
                            option.state &= ~QStyle::State_Enabled;
                            option.palette.setCurrentColorGroup(QPalette::Disabled);
                        } else {
                            option.palette.setCurrentColorGroup(QPalette::Normal);
                        }
                    }
                    style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &painter, this);
                    m_Delegate->paint(&painter, option, index);
                }
            }
            const QPen old = painter.pen();
            // A pen of width 0 is cosmetic: its lines stay one pixel wide however the painter
            // scales.
            painter.setPen(QPen(gridColour, 0, Qt::SolidLine));
            for (int row = 0; row <= lastRow; ++row) {
                const int line = row * rowHeight + rowHeight - 1;
                painter.drawLine(dirty.left(), line, dirty.right(), line);
            }
            for (int column : qAsConst(shown)) {
                const int line = places.positions.at(column) + places.widths.at(column) - 1;
                painter.drawLine(line, dirty.top(), line, dirty.bottom());
            }
            painter.setPen(old);
        }
    }
    painter.restore();
}

// Draws the titles or the row numbers and tells whether they were painted directly, and so may
// have reached beyond their place. A header without room draws nothing and gives false. First the
// sections' options are collected, then a key is made of them, then DrawPiece puts or paints the
// piece.
bool DeferredTable::DrawHeader(QPainter& painter, const Places& places, Qt::Orientation orientation) const
{
    const bool horizontal = orientation == Qt::Horizontal;
    const QRect& place = horizontal ? places.titles : places.numbers;
    if (place.isEmpty())
        return false;
    QStyle& sections = HeaderStyle();
    const QPalette& header = places.header;
    const int count = horizontal ? places.positions.size() : places.rows;
    const QVector<SectionLook>& looks = horizontal ? places.titleLooks : places.numberLooks;
    const auto shown = [&](int section) { return !horizontal || places.positions.at(section) >= 0; };
    // The outermost shown sections, not the first and last by number, get the look of a beginning
    // and an end: with column 0 of three hidden, first is 1 and last is 2.
    int first = 0, last = count - 1;
    while (first < count && !shown(first))
        ++first;
    while (last >= 0 && !shown(last))
        --last;
    const int length = horizontal ? place.width() : place.height();
    const Qt::Alignment alignment = horizontal ? Qt::Alignment(Qt::AlignCenter) : Qt::AlignLeft | Qt::AlignVCenter;
    const bool active = window()->isActiveWindow();

    // What the header's sections are drawn from, as a header sets it up.
    struct Section
    {
        QStyleOptionHeader option;
        QVariant font;
        bool brushOrigin = false;
    };
    QVector<Section> drawn;
    // Keeps the rectangle of the last section reached, from which the empty area after the
    // sections is reckoned.
    QRect current;
    for (int section = first; count > 0 && section <= last; ++section) {
        if (!shown(section))
            continue;
        const int position = horizontal ? places.positions.at(section) : section * m_Layout.rowHeight;
        if (position >= length)
            break;
        const int size = horizontal ? places.widths.at(section) : m_Layout.rowHeight;
        current = horizontal ? QRect(position, 0, size, place.height()) : QRect(0, position, place.width(), size);
        if (!current.isValid())
            continue;
        // as measured, where it was
        const SectionLook look =
            section < looks.size() && looks.at(section).read ? looks.at(section) : ReadLook(section, orientation);
        Section paint;
        paint.font = look.font;
        QStyleOptionHeader& option = paint.option;
        option = horizontal ? places.titleOption : places.numberOption;
        if (isEnabled())
            option.state |= QStyle::State_Enabled;
        // Taken from the window rather than from the focus, so the headers look active while the
        // table itself is without focus.
        if (active)
            option.state |= QStyle::State_Active;
        const QVariant textAlignment = m_Model->headerData(section, orientation, Qt::TextAlignmentRole);
        option.rect = current;
        option.section = section;
        option.textAlignment = textAlignment.isValid() ? Qt::Alignment(textAlignment.toInt()) : alignment;
        option.iconAlignment = Qt::AlignVCenter;
        option.text = look.text;
        option.icon = look.icon;
        const QVariant foreground = m_Model->headerData(section, orientation, Qt::ForegroundRole);
        if (foreground.canConvert<QBrush>())
            option.palette.setBrush(QPalette::ButtonText, qvariant_cast<QBrush>(foreground));
        const QVariant background = m_Model->headerData(section, orientation, Qt::BackgroundRole);
        if (background.canConvert<QBrush>()) {
            option.palette.setBrush(QPalette::Button, qvariant_cast<QBrush>(background));
            option.palette.setBrush(QPalette::Window, qvariant_cast<QBrush>(background));
            // A patterned brush is then laid from the section's own corner. It also keeps the
            // titles from being stored, as the key does not carry the background.
            paint.brushOrigin = true;
        }
        if (section == first && section == last)
            option.position = QStyleOptionHeader::OnlyOneSection;
        else if (section == first)
            option.position = QStyleOptionHeader::Beginning;
        else if (section == last)
            option.position = QStyleOptionHeader::End;
        else
            option.position = QStyleOptionHeader::Middle;
        option.orientation = orientation;
        option.selectedPosition = QStyleOptionHeader::NotAdjacent;
        drawn << paint;
    }
    // the header beyond its sections
    QStyleOption beyond;
    beyond.rect = QRect();
    if (count > 0) {
        beyond.initFrom(this);
        beyond.rect = QRect();
        beyond.palette = header;
        beyond.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        // Title sections fill the height and number sections the width, so at most one of the two
        // cases applies. Titles 300 wide whose last section ends at pixel 199 leave an area from
        // 200 of width 100. With all columns hidden, current is still a null rectangle whose right
        // is -1, and the area is the whole header.
        if (current.right() < place.width() - 1) {
            beyond.state |= QStyle::State_Horizontal;
            beyond.rect = QRect(current.right() + 1, 0, place.width() - 1 - current.right(), place.height());
        } else if (current.bottom() < place.height() - 1) {
            beyond.state &= ~QStyle::State_Horizontal;
            beyond.rect = QRect(0, current.bottom() + 1, place.width(), place.height() - current.bottom() - 1);
        }
    }

    // The column titles of a frame's tables, and of the next frame's, are
    // mostly the same: their picture is kept by what it is drawn from.
    TitlesKey key;
    // Only column titles are stored as pictures; the row numbers are drawn anew each time.
    bool keep = horizontal;
    if (keep) {
        key.style = &sections;
        key.size = place.size();
        key.palette = places.own.cacheKey();
        key.group = int(header.currentColorGroup());
        key.background = m_Layout.colours.headerBackground;
        key.text = m_Layout.colours.headerText;
        key.font = font();
        key.beyond = beyond.rect;
        key.beyondState = uint(beyond.state);
        for (const Section& paint : qAsConst(drawn)) {
            const QStyleOptionHeader& option = paint.option;
            // One section that the key cannot fully name is enough to draw the whole header
            // directly.
            if (!option.icon.isNull() || paint.brushOrigin) {
                keep = false;
                break;
            }
            key.sections.append({option.rect, uint(option.state), int(option.textAlignment), int(option.position),
                                 option.palette.brush(QPalette::ButtonText).color().rgba(), paint.font.isValid(),
                                 paint.font.isValid() ? qvariant_cast<QFont>(paint.font) : QFont(), option.text});
        }
    }
    const auto draw = [&](QPainter& on) {
        // the header's viewport
        on.fillRect(QRect(QPoint(0, 0), place.size()), header.brush(QPalette::Button));
        for (const Section& paint : qAsConst(drawn)) {
            // Saved and restored for each section, so that one section's font or brush origin does
            // not carry over to the next.
            on.save();
            if (paint.font.isValid())
                on.setFont(qvariant_cast<QFont>(paint.font));
            if (paint.brushOrigin)
                on.setBrushOrigin(paint.option.rect.topLeft());
            sections.drawControl(QStyle::CE_Header, &paint.option, &on, this);
            on.restore();
        }
        if (beyond.rect.isValid())
            sections.drawControl(QStyle::CE_HeaderEmptyArea, &beyond, &on, this);
    };
    // GUI thread only; a frame shows a few kinds of titles, the bound only
    // keeps damaged records from growing the pictures kept
    static QHash<TitlesKey, QPixmap> kept;
    // Keys of titles whose drawing left some ground uncovered. Remembering them saves trying the
    // two grounds again at each painting.
    static QSet<TitlesKey> open;
    constexpr int Kept = 64;
    keep = keep && !open.contains(key);
    const QPixmap found = keep ? kept.value(key) : QPixmap();
    const Piece drawnPiece = DrawPiece(painter, place, found, keep, header, QPalette::ButtonText, QPalette::Button, draw);
    // Nothing new is to be stored where storing was ruled out or the picture was already there.
    if (!keep || !found.isNull())
        return drawnPiece.picture.isNull();
    if (drawnPiece.open) {
        // A full set is emptied as a whole; a key that was in it is simply tried again the next
        // time.
        if (open.size() >= Kept)
            open.clear();
        open.insert(key);
    } else if (!drawnPiece.picture.isNull()) {
        if (kept.size() >= Kept)
            kept.clear();
        kept.insert(key, drawnPiece.picture);
    }
    return drawnPiece.picture.isNull();
}

// Puts the kept picture if there is one, else tries to make one, else paints directly into the
// place. The caller does the storing: a picture in the result may be kept, open means that it
// never should be, and neither means that none was tried. The draw function must paint with its
// origin at the piece's corner, as it runs on pixmaps and on the table's painter alike.
DeferredTable::Piece DeferredTable::DrawPiece(QPainter& painter, const QRect& place, const QPixmap& kept, bool keep,
                                              const QPalette& palette, QPalette::ColorRole foreground,
                                              QPalette::ColorRole background,
                                              const std::function<void(QPainter&)>& draw) const
{
    const auto begin = [&](QPainter& on) {
        on.setLayoutDirection(layoutDirection());
        on.setPen(QPen(palette.brush(foreground), 1));
        on.setBackground(palette.brush(background));
        on.setFont(font());
    };
    Piece piece;
    piece.picture = kept;
    // a picture is kept in the device's own pixels
    if (piece.picture.isNull() && keep && painter.device()->devicePixelRatioF() == 1.0) {
        // kept only where the drawing covers its whole place, as the
        // piece's widget would: drawn on two grounds, it shows neither
        QPixmap grounds[2] = {QPixmap(place.size()), QPixmap(place.size())};
        const QColor colours[2] = {Qt::magenta, Qt::green};
        for (int i = 0; i < 2; ++i) {
            grounds[i].fill(colours[i]);
            QPainter on(&grounds[i]);
            begin(on);
            draw(on);
        }
        // Equal images show that the drawing covered each pixel fully, so either ground will do as
        // the picture.
        if (grounds[0].toImage() == grounds[1].toImage())
            piece.picture = grounds[0];
        else
            piece.open = true;
    }
    if (!piece.picture.isNull()) {
        painter.drawPixmap(place.topLeft(), piece.picture);
        return piece;
    }
    painter.save();
    // The clip holds the drawing to its place but a style may replace it with its own, which is
    // why Draw has the frame drawn again after a piece painted this way.
    painter.setClipRect(place);
    painter.translate(place.topLeft());
    begin(painter);
    draw(painter);
    painter.restore();
    return piece;
}

void DeferredTable::DrawCorner(QPainter& painter, const QRect& place) const
{
    if (place.isEmpty())
        return;
    QStyleOptionHeader option;
    option.initFrom(this);
    // The corner takes the table's own palette and style, not the header's. Its state is built
    // from nothing, so the focus and the pointer do not show in it.
    option.palette = OwnPalette();
    QStyle::State state = QStyle::State_None;
    if (isEnabled())
        state |= QStyle::State_Enabled;
    if (isActiveWindow())
        state |= QStyle::State_Active;
    option.state = state;
    option.rect = QRect(QPoint(0, 0), place.size());
    option.position = QStyleOptionHeader::OnlyOneSection;
    BeginChild(painter, place, option.palette, QPalette::ButtonText, QPalette::Button, font());
    style()->drawControl(QStyle::CE_Header, &option, &painter, this);
    painter.restore();
}

namespace {

// The four edges of a one-pixel box inside `rect`, as filled rectangles.
void FillBoxEdges(QPainter& painter, const QRect& rect, const QColor& colour)
{
    // The sides start one pixel below the top edge and end one above the bottom, so each corner is
    // filled once. A box of 7 by 5 gets sides 3 high; at a height of 2 the sides are empty.
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), colour);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), colour);
    painter.fillRect(QRect(rect.left(), rect.top() + 1, 1, rect.height() - 2), colour);
    painter.fillRect(QRect(rect.right(), rect.top() + 1, 1, rect.height() - 2), colour);
}

} // namespace

// Fills the four edges itself where this was found to give the style's own pixels, and otherwise
// lets the style draw. Anything but an opaque, flat, one-pixel box on a painter that only shifts
// goes to the style without a trial.
void DeferredTable::DrawFrame(QPainter& painter) const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QColor colour = option.palette.color(foregroundRole());
    const QRect& rect = option.rect;
    // A pen's pixels and a fill's meet otherwise than on the picture they
    // are tried on where the painter scales (a device of more pixels than
    // the widget's, as a picture taken at twice the pixels) or turns.
    const bool plainBox = option.frameShape == QFrame::Box && option.lineWidth == 1
        && !(option.state & (QStyle::State_Sunken | QStyle::State_Raised)) && colour.alpha() == 255
        && rect.width() >= 2 && rect.height() >= 2 && WholePixels::ShiftsOnly(painter.deviceTransform());
    // A style draws a plain one-pixel box with a pen that sets pixel after
    // pixel, which costs a table more than all its cells; where the style's
    // box is the same pixels as its four edges filled (tried once a style
    // and colour, on a small picture), the edges are filled instead.
    struct Tried
    {
        // Becomes null when the style is deleted, so a later style at the same address is not
        // taken for the one that was tried.
        QPointer<QStyle> style;
        QRgb colour = 0;
        bool edges = false;
    };
    // GUI thread only; a project has a few frame colours
    static QVector<Tried> tried;
    QStyle* const own = style();
    bool edges = false;
    if (plainBox) {
        const auto found = std::find_if(tried.cbegin(), tried.cend(), [&](const Tried& known) {
            return known.style == own && known.colour == colour.rgba();
        });
        if (found != tried.cend()) {
            edges = found->edges;
        } else {
            QStyleOptionFrame small = option;
            // Uneven and different sides, 7 by 5, are enough for corners, edges and an inside.
            // Both images start transparent, so a pixel the style sets in the inside also makes
            // them differ.
            small.rect = QRect(0, 0, 7, 5);
            QImage drawn(small.rect.size(), QImage::Format_ARGB32_Premultiplied);
            QImage filled(small.rect.size(), QImage::Format_ARGB32_Premultiplied);
            drawn.fill(Qt::transparent);
            filled.fill(Qt::transparent);
            {
                // The painters live in a block of their own so that both have finished before the
                // images are compared.
                QPainter on(&drawn);
                own->drawControl(QStyle::CE_ShapedFrame, &small, &on, this);
                QPainter fill(&filled);
                FillBoxEdges(fill, small.rect, colour);
            }
            edges = drawn == filled;
            constexpr int Kept = 32;
            if (tried.size() >= Kept)
                tried.clear();
            tried.append({own, colour.rgba(), edges});
        }
    }
    if (edges)
        FillBoxEdges(painter, rect, colour);
    else
        own->drawControl(QStyle::CE_ShapedFrame, &option, &painter, this);
}

// The slider is at the start of its range, since the table cannot be scrolled before the view
// exists. A bar that is not needed has an empty place and is not drawn.
void DeferredTable::DrawScrollBar(QPainter& painter, const Places& places, Qt::Orientation orientation) const
{
    const bool horizontal = orientation == Qt::Horizontal;
    const QRect& place = horizontal ? places.horizontalBar : places.verticalBar;
    if (place.isEmpty())
        return;
    QStyleOptionSlider option = ScrollBarOption(orientation);
    option.rect = QRect(QPoint(0, 0), place.size());
    option.subControls = QStyle::SC_All;
    option.maximum = horizontal ? places.horizontalMaximum : places.verticalMaximum;
    option.pageStep = horizontal ? places.horizontalPage : places.verticalPage;
    // the bars of the tables of a frame mostly show the same
    const BarKey key{style(),
                     place.size(),
                     int(orientation),
                     option.maximum,
                     option.pageStep,
                     option.palette.cacheKey(),
                     int(option.palette.currentColorGroup()) * 256 + int(option.direction),
                     uint(option.state)};
    // GUI thread only; the bound only keeps damaged records from growing them
    static QHash<BarKey, QPixmap> kept;
    // Bars that let the ground show through, which are painted directly each time instead of being
    // tried again.
    static QSet<BarKey> open;
    constexpr int Kept = 64;
    const bool keep = !open.contains(key);
    const QPixmap found = keep ? kept.value(key) : QPixmap();
    const Piece drawn =
        DrawPiece(painter, place, found, keep, option.palette, QPalette::WindowText, QPalette::Window,
                  [&](QPainter& on) { style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &on, this); });
    // Where a kept picture was put, neither branch applies and the stores stay unchanged. On a
    // device with more pixels than the widget's, no picture is made and none is stored.
    if (drawn.open) {
        if (open.size() >= Kept)
            open.clear();
        open.insert(key);
    } else if (found.isNull() && !drawn.picture.isNull()) {
        if (kept.size() >= Kept)
            kept.clear();
        kept.insert(key, drawn.picture);
    }
}

// The cell's rectangle in this widget's coordinates, without the grid's pixel, from the view if
// there is one and from Lay otherwise. With the viewport at (1, 25), a column at 40 of width 60
// and row 2 of height 24 it is (41, 73) with 59 by 23. It is not cut to the viewport, so a cell
// further down lies outside the widget. A hidden column or an index of another model gives an
// empty rectangle.
QRect DeferredTable::VisualRect(const QModelIndex& index) const
{
    if (m_View) {
        const QRect shown = m_View->visualRect(index);
        return shown.isValid() ? QRect(m_View->viewport()->mapTo(this, shown.topLeft()), shown.size()) : QRect();
    }
    if (!m_Model || !index.isValid() || index.model() != m_Model || index.row() >= RowCount())
        return QRect();
    const Places places = Lay();
    const int position = places.positions.value(index.column(), -1);
    if (position < 0)
        return QRect();
    return QRect(places.viewport.left() + position, places.viewport.top() + index.row() * m_Layout.rowHeight,
                 places.widths.at(index.column()) - 1, m_Layout.rowHeight - 1);
}
