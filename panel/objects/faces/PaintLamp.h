#pragma once
// The face look: one record of appearance of a face (a frame shape's fill
// and frame colour, an optional picture, a text per project language with
// its font, a text colour and alignment) and the painting every face uses.
// A face holds one look, or one per state, and decides which one shows and
// in which blink phase; the look decides how it is painted and whether its
// blink phase or its language changed.
//
// Frame shapes are the bytes 0 to 19 that every face keeps in its own
// record; other values draw no shape. Pictures are decoded once per file
// name and kept in the runtime's caches (WinControl). GUI thread only.
#include "LaidOutText.h"
#include "RenderedPicture.h"

#include <QBrush>
#include <QColor>
#include <QDataStream>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>

class QPainter;

class PaintLamp
{
public:
    // Reads one look. A damaged record leaves the stream's status set and
    // the look without picture and texts. The looks of a screen's objects
    // mostly recur, the registers around them aside: a look whose bytes
    // were read before in the run is copied from the one read (its fonts,
    // texts and brushes shared) instead of being read field by field.
    explicit PaintLamp(QDataStream& stream);

    // The looks kept for copying, at most.
    static constexpr int KeptLooks = 512;
    // The looks read field by field so far.
    static int Reads();

    // Takes the display language a look read now takes: the current one
    // when the look follows it, else the first. A copy of a look made for
    // another object starts as one read for it would.
    void TakeLanguageAsRead();

    // The inner rectangle of a frame shape, where pictures and texts go.
    static QRectF EffRect(QRectF rect, unsigned char shape);

    // Blink and language check of a face: sets the face's text-visible and
    // background-visible flags for its blink mode (0 steady, 1 the text
    // blinks, 2 and more both follow the flicker phase) and follows the
    // display language when the look does; true when the face must be
    // repainted.
    bool ControlRefresh(bool& textVisible, bool& backVisible, unsigned char mode);
    // The same without the language step, for the step-state face.
    bool SbtnControlRefresh(bool& first, bool& second, unsigned char mode);
    // The look's own text blink and language; true on a change.
    bool TextRefresh();
    // Follows the display language when the look does; true on a change.
    bool LanguageRefresh();

    // The frame shape filled with brush, then the picture.
    void DrawBack(QPainter* painter, unsigned char shape, QRectF rect, QRectF inner, QBrush brush);
    void DrawBack(QPainter* painter, unsigned char shape, QRectF rect, QRectF inner);
    void DrawImage(QPainter* painter, QRectF rect);
    // Whether DrawBack with brush paints every pixel of a rectangle of whole
    // pixels opaquely (the picture, drawn over it, adds nothing).
    bool BackCovers(unsigned char shape, const QBrush& brush) const;
    bool BackCovers(unsigned char shape) const { return BackCovers(shape, m_BackBrush); }

    // The text of the current language; the DrawText forms draw nothing in
    // the text's off phase, the DrawStaticText forms ignore it.
    void DrawText(QPainter* painter, QRectF rect, QColor colour);
    void DrawText(QPainter* painter, QRectF rect);
    void DrawStaticText(QPainter* painter, QRectF rect, QColor colour);
    void DrawStaticText(QPainter* painter, QRectF rect);
    // prefix followed by the text of the current language, in the first font.
    void DrawText(QPainter* painter, QRectF rect, QString prefix, QColor colour);
    void DrawText(QPainter* painter, QRectF rect, QString prefix);
    void DrawStaticText(QPainter* painter, QRectF rect, QString prefix);
    // The entry of the current language of a list the face supplies.
    void DrawText(QPainter* painter, QRectF rect, QStringList& texts);
    // One step of a scrolling text: offset counts pixels moved so far and
    // starts over at 0 once the text has left the rectangle; rightwards
    // false moves the text to the left.
    void DrawText(QPainter* painter, QRectF rect, const QString& text, unsigned short& offset, bool rightwards);
    void DrawText(QPainter* painter, QRectF rect, unsigned short& offset, bool rightwards);
    // The two halves of the step: where the text goes (the box and the
    // alignment flags LaidOutText places it with; false when this step
    // draws nothing, offset then starting over), and the painter's pen,
    // font and clip for it.
    bool ScrollBox(QRectF rect, const QString& text, unsigned short& offset, bool rightwards, QRectF& box,
                   int& flags);
    void StartScrolled(QPainter* painter, QRectF rect) const;
    // The font and colour StartScrolled draws with, once ScrollBox placed
    // a step.
    const QFont& ScrolledFont() const { return m_Fonts.at(m_Language); }
    // The scrolling text's width, as ScrollBox measured it last.
    int ScrolledWidth() const { return m_MeasuredWidth; }
    // The text of the current language, null when the look has none.
    const QString* CurrentText() const { return m_Language < m_Texts.size() ? &m_Texts.at(m_Language) : nullptr; }
    // A plain cell with a one-pixel pen of the frame colour.
    void DrawRect(QPainter* painter, QRectF rect, QBrush brush);
    void DrawRect(QPainter* painter, QRectF rect);

    // Appends to name what the look's drawing depends on: which reading it
    // comes from (copies of one share it), its language and text phase.
    // False while its picture is not settled: not shown yet, or a library
    // picture that did not open and is tried again at the next paint.
    bool PictureName(QByteArray& name) const;

    QBrush BackBrush() const { return m_BackBrush; }
    QColor TextColor() const { return m_TextColor; }
    quint8 Language() const { return m_Language; }
    // The step face keeps all its cells in the language of the current one.
    void SetLanguage(quint8 language) { m_Language = language; }
    bool TextPhase() const { return m_TextPhase; }

private:
    void Read(QDataStream& stream);
    // Pen, font and alignment of the text of the current language drawn
    // with font: the italic right-aligned narrowing.
    void PaintText(QPainter* painter, QRectF rect, const QString& text, const QFont& font, QColor colour);
    void DrawPrefixed(QPainter* painter, QRectF rect, const QString& prefix, QColor colour);
    void DrawShape(QPainter* painter, unsigned char shape, const QRectF& rect, const QRectF& inner,
                   const QBrush& brush);
    // false, and leaves set, for a path that leaves the runtime's folders
    bool SplitPicturePath(QString& folder, QString& name, bool& leaves) const;
    // Whether the picture path names a picture, split once. Quiet, a path
    // that leaves the runtime's folders is neither reported nor settled.
    bool PictureSplit(bool quiet = false) const;
    bool PictureSettled() const;

    bool m_Vector = false;
    QString m_PicturePath;
    bool m_Stretch = true;
    qint8 m_PicturePosition = 4;
    quint8 m_PictureMargin = 0;
    QColor m_FrameColor;
    QBrush m_BackBrush;
    QColor m_TextColor;
    qint16 m_Alignment = 0;
    quint8 m_TextMode = 0;
    QList<QFont> m_Fonts;
    QStringList m_Texts;

    // the reading the look comes from, one number per look read field by
    // field
    quint32 m_Reading = 0;
    quint8 m_Language = 0;
    bool m_TextPhase = false;
    RenderedPicture m_Rendered;
    // The picture path's library folder and file name, split when first
    // asked for (1; -1: the path names none).
    mutable qint8 m_PictureSplit = 0;
    mutable QString m_PictureFolder;
    mutable QString m_PictureName;
    // The width of the scrolling text last measured, in the font of the
    // language it was measured for: a scrolling text is measured at every
    // step, and measuring it lays it out.
    QString m_MeasuredText;
    int m_MeasuredLanguage = -1;
    int m_MeasuredWidth = 0;
};

// A face's own look. A face may be copied for another object of the same
// record (NewLampFnc); the copy holds a look of its own, which starts in
// the display language a look read for it would.
class HeldLook : public std::unique_ptr<PaintLamp>
{
public:
    HeldLook() = default;
    explicit HeldLook(PaintLamp* look)
        : std::unique_ptr<PaintLamp>(look)
    {
    }
    HeldLook(HeldLook&&) noexcept = default;
    HeldLook& operator=(HeldLook&&) noexcept = default;
    HeldLook(const HeldLook& other)
        : std::unique_ptr<PaintLamp>(other ? new PaintLamp(*other) : nullptr)
    {
        if (*this)
            get()->TakeLanguageAsRead();
    }
    HeldLook& operator=(const HeldLook& other)
    {
        if (this != &other)
            *this = HeldLook(other);
        return *this;
    }
};
