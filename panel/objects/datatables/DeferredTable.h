#pragma once
// A panel table that draws itself as its table view would, and makes the
// view only when an operator reaches for it: at a press, a double click, a
// wheel turn or the keyboard focus. A frame of tables then costs a paint
// each instead of a view each, with its headers, scroll bars, selection
// model and their many signal connections. Once made, the view fills the
// table and does all a view does: selecting, scrolling, keys.
//
// The drawing uses the view's own pieces (its style, the header style and
// palettes of the table's look, the table's delegate, the options a view
// gives its cells and sections) laid out as a view lays them out, scroll
// bars included. A table whose look it does not cover (a record without a
// look, a frame of the style's own, a width or row height that a view
// would not take, a right-to-left layout, style sheets, palettes or fonts
// given to widget classes, a style with scroll bars over the contents)
// makes its view at once. The pictures of column titles and scroll bars,
// mostly the same from table to table and frame to frame, are kept per
// run; so is a whole table's, where it shows again what it showed before
// (its look, state, titles and the cells that can show all the same), and
// it is then copied straight into the window. Before the view is made a
// pointer only passing over the table
// shows no hover look, which a touch panel has none of.
//
// A table never reached for is kept when its screen goes (KeptControls,
// the keepers of the table classes), and taken again for a table of the
// same record bytes on a later screen: it reads its display condition and
// its rows anew and takes the palette, font and column widths a new table
// takes there. GUI thread only.
#include "ObjectContext.h"
#include "ScreenFile.h"
#include "KeptControls.h"
#include "datatables/TableLook.h"

#include <QAbstractItemView>
#include <QDataStream>
#include <QFrame>
#include <QIcon>
#include <QList>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QStyleOptionHeader>
#include <QStyleOptionSlider>
#include <QStyleOptionViewItem>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>

class BaseExDisplayFnc;
class QAbstractItemDelegate;
class QAbstractItemModel;
class QModelIndex;
class QPainter;
class QTableView;

class DeferredTable : public QFrame
{
    Q_OBJECT
public:
    // What the view is given after its model, as the record says.
    struct Layout
    {
        // false: the record carries no look; the view keeps Qt's
        bool styled = false;
        TableLook::Colours colours;
        // per column from the first; the view keeps its own width for a
        // negative one
        QList<int> widths;
        QList<int> hidden;
        int rowHeight = 0;
        bool rowNumbers = false;
        // -1: the row-number header's own
        int rowNumberMinimumWidth = -1;
        QAbstractItemView::SelectionBehavior selectionBehavior = QAbstractItemView::SelectItems;
        QAbstractItemView::SelectionMode selectionMode = QAbstractItemView::NoSelection;
        // true: the delegate paints a cell from its index's flags and its
        // display, decoration, check state, font, alignment, foreground and
        // background roles alone, as Qt's item delegates do: the table's
        // whole picture can then be kept by what those give
        bool cellsFromRoles = false;
    };

    ~DeferredTable() override;

    // Its keeper asks it whether it can be kept and puts it away.
    template<class Control, int Max>
    friend class KeptControls;

    // The maker of a table class: a table kept from a screen that went
    // whose record is the one next on the stream, taken as one made anew
    // from it would stand there, or a new one.
    template<class Table>
    static QWidget* Make(QDataStream& stream, const ObjectContext& context);

    // How many times a table's kept picture was put into a window in the
    // run, in place of drawing the table.
    static int WholePicturesPut();

    QAbstractItemModel* model() const { return m_Model; }
    // The view, once an operator reached for it (or the look asked for it
    // at once); null before.
    QTableView* View() const { return m_View; }
    // Where `index` shows in this widget, as the view places it; empty for
    // a hidden column or a row beyond the model.
    QRect VisualRect(const QModelIndex& index) const;

protected:
    explicit DeferredTable(QWidget* parent);

    // After the record is read: the model and delegate (both the table's
    // children) and the layout. A look the drawing does not cover makes the
    // view here.
    void Settle(QAbstractItemModel* model, QAbstractItemDelegate* delegate, const Layout& layout);
    // The widths the view gives the columns, before any is hidden: a title
    // wider than its column is shown in a smaller font.
    virtual void ColumnsSized(const QList<int>& widths);
    // The view was made: what the table adds to it.
    virtual void ViewMade(QTableView& view);

    // After the whole record was read from `start` on: its bytes, by which
    // a kept table is found again, and the host whose signals it follows.
    void HoldRecord(QDataStream& stream, qint64 start, const ObjectContext& context);
    // A kept table's record read again: its place (the one it has), its
    // display condition anew into `display`; the rest passed over.
    void ReadRecordAgain(QDataStream& stream, std::unique_ptr<BaseExDisplayFnc>& display);
    // Whether the table, kept, reads from the services of `context` as a
    // new one made there would.
    virtual bool Serves(const ObjectContext& context) const = 0;
    // Going onto the keeper: what it holds of its last screen goes (its
    // display condition, its rows).
    virtual void Aside() = 0;
    // Taken for the record next on `stream`: it reads the record again
    // (ReadRecordAgain) and its rows as they stand, as one made anew does.
    virtual void Reuse(QDataStream& stream) = 0;

    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Places;
    // What a header section shows, as its model gives it (its font role,
    // its text and its icon): read once a paint, for measuring the header
    // and for drawing it.
    struct SectionLook
    {
        bool read = false;
        QVariant font;
        QString text;
        QIcon icon;
    };

    QTableView& MakeView(Qt::FocusReason focusReason = Qt::OtherFocusReason);
    // The record's widths as a header takes them in the table's font.
    void FitWidths();
    // Whether the table can be kept as a new one of its record would be
    // but for its rows and display condition: never reached for (no view,
    // so no selection and no scroll place), neither in focus nor under the
    // pointer, and not hidden by its condition (which setParent would keep
    // where a new table is neither hidden nor shown yet).
    bool Keepable() const;
    // Deaf to the host, and Aside.
    void PutAway();
    // Whether the kept table serves for the record next on `stream` on the
    // screen of `context`.
    bool Fits(QDataStream& stream, const ObjectContext& context) const;
    // On the screen of `context`: false where it would not be drawn there.
    bool TakenOnto(const ObjectContext& context);
    // The table as the view would show it, on `painter` begun on this
    // widget or as a painter begun on it would be.
    void Draw(QPainter& painter) const;
    // Puts the table's kept picture over `region` into the image it is
    // painted into, where one is kept for what it shows now; false: it is
    // to be drawn.
    bool PutWhole(const QRegion& region);
    bool Drawable() const;
    Places Lay() const;
    QList<int> ShownWidths() const;
    int RowCount() const;
    QStyle& HeaderStyle() const;
    int MinimumSectionSize() const;
    QPalette OwnPalette() const;
    QStyleOptionHeader HeaderOption(Qt::Orientation orientation, const QPalette& header) const;
    SectionLook ReadLook(int section, Qt::Orientation orientation) const;
    // The size of `section` measured as its header measures it, from the
    // header's option `base`; reads `look` where it was not read.
    QSize SectionSize(int section, Qt::Orientation orientation, const QStyleOptionHeader& base,
                      SectionLook& look) const;
    QStyleOptionSlider ScrollBarOption(Qt::Orientation orientation) const;
    QSize ScrollBarHint(Qt::Orientation orientation) const;
    QStyleOptionViewItem ViewOptions() const;
    void DrawCells(QPainter& painter, const Places& places) const;
    // true: drawn directly, not from a picture
    bool DrawHeader(QPainter& painter, const Places& places, Qt::Orientation orientation) const;
    void DrawCorner(QPainter& painter, const QRect& place) const;
    // The frame as QFrame draws it.
    void DrawFrame(QPainter& painter) const;
    void DrawScrollBar(QPainter& painter, const Places& places, Qt::Orientation orientation) const;
    // A piece at `place` as its widget draws it: `kept`, its picture kept
    // from before, else drawn, on a picture to keep where `keep` (open:
    // the drawing left some of its place as it was, nothing to keep).
    struct Piece
    {
        QPixmap picture;
        bool open = false;
    };
    Piece DrawPiece(QPainter& painter, const QRect& place, const QPixmap& kept, bool keep, const QPalette& palette,
                    QPalette::ColorRole foreground, QPalette::ColorRole background,
                    const std::function<void(QPainter&)>& draw) const;

    QAbstractItemModel* m_Model = nullptr;
    QAbstractItemDelegate* m_Delegate = nullptr;
    QTableView* m_View = nullptr;
    Layout m_Layout;
    // the widths as the record gives them
    QList<int> m_RecordWidths;
    // empty: the table cannot be kept
    QByteArray m_Record;
    QPointer<QObject> m_Host;
    // put away, between its screens: never shown
    bool m_Aside = false;
};

template<class Table>
QWidget* DeferredTable::Make(QDataStream& stream, const ObjectContext& context)
{
    if (!KeptControls<Table>::List().isEmpty() && context.parent && stream.status() == QDataStream::Ok
        && ScreenFile::Position(stream) >= 0) {
        DeferredTable* table = KeptControls<Table>::Take(
            [&](const DeferredTable* kept) { return kept->Fits(stream, context); });
        if (table) {
            if (table->TakenOnto(context)) {
                table->Reuse(stream);
                return table;
            }
            // drawn otherwise there (a layout from right to left, say)
            delete table;
        }
    }
    return new Table(stream, context);
}
