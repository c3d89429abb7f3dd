#pragma once
// The pictures of whole tables drawn before their views are made, kept for
// the run by everything they are drawn from: the look and state of the
// widget, its layout, and the values its model gives the sections and the
// cells that can show (a table is drawn only before its view is made, so at
// no scroll position but the first and with nothing selected). A picture
// is in the pixels of the image it is put into. A look is kept the second
// time it shows: a table whose rows change as alarms come and go rarely
// shows the same twice, and its picture would cost it two drawings more.
// GUI thread only.
#include <QBitArray>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QLocale>
#include <QPalette>
#include <QSet>
#include <QSize>
#include <QVariant>
#include <QVector>

class QMetaObject;
class QStyle;

namespace TablePictures {

// Equal fonts may still differ in what they set, which a painter resolves
// against its device's font.
bool SameFont(const QFont& a, const QFont& b);

// Values of the kinds a table's model gives that can be told apart
// exactly: a picture is kept by nothing that a comparison could take for
// the same while it draws otherwise (numbers a hair apart, fonts that set
// other properties, an item's own pictures).
bool ExactlyCompared(const QVariant& value);

struct Key
{
    const QStyle* style = nullptr;
    const QMetaObject* delegate = nullptr;
    QSize size;
    int format = 0;
    QPalette palette;
    int group = 0;
    qint64 own = 0;
    QFont font;
    int dpi = 0;
    QLocale locale;
    uint state = 0;
    QSize strut;
    QColor colours[5];
    QList<int> widths;
    QList<int> hidden;
    int rowHeight = 0;
    int rows = 0;
    int columns = 0;
    QVector<int> flags;
    // each ExactlyCompared
    QVector<QVariant> values;

    bool operator==(const Key& other) const;
};

uint qHash(const Key& key, uint seed = 0);

struct Picture
{
    QImage pixels;
    // DirectFill::RepeatedRows of the pixels
    QBitArray repeated;
};

// The pictures kept, and the looks seen once or found to let what lies
// under them through; the bounds keep a run of many looks (or damaged
// records) from growing them.
class Store
{
public:
    // The picture kept for `key`, or null.
    const Picture* Find(const Key& key) const;
    // Whether a picture is to be drawn for `key` now: true the second time
    // it is asked for a key without one, unless the key was refused.
    bool ToKeep(const Key& key);
    // `key`'s drawing left some of the table as it was: never kept.
    void Refuse(const Key& key);
    const Picture& Keep(const Key& key, const QImage& pixels);

private:
    static constexpr int Kept = 32;
    static constexpr qint64 KeptBytes = 16 << 20;
    QHash<Key, Picture> m_Kept;
    QSet<Key> m_Seen;
    QSet<Key> m_Open;
    qint64 m_Bytes = 0;
};

} // namespace TablePictures
