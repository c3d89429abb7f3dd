#include "MyTitleBar.h"

#include "DirectFill.h"
#include "EightBitColours.h"
#include "KeptControls.h"
#include "LaidOutText.h"
#include "SheetLooks.h"
#include "Utility.h"

#include <QApplication>
#include <QHash>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMargins>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPair>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QSpacerItem>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTransform>
#include <cmath>
#include <cstring>
#include <vector>

namespace BarPixels {

// The image a part of a title bar paints into, when the pixels it painted
// there before can be written into it again as they are: the bar under
// it fills all of itself with one opaque colour (`under`), the part lies
// within the bar and is painted one device pixel to a pixel, and the image
// takes its pixels one for one (DirectFill). Null otherwise.
QImage* Target(QPaintDevice* device, const QWidget& part, QColor& under)
{
    const auto* bar = qobject_cast<const MyTitleBar*>(part.parentWidget());
    if (!bar || !bar->FilledWith(under) || !bar->rect().contains(part.geometry()) || part.devicePixelRatioF() != 1.0)
        return nullptr;
    // the parts shown under it (made before it) are painted before it
    for (const QObject* other : bar->children()) {
        if (other == &part)
            break;
        const auto* widget = qobject_cast<const QWidget*>(other);
        if (widget && widget->isVisible() && widget->geometry().intersects(part.geometry()))
            return nullptr;
    }
    return DirectFill::Target(device, under);
}

// Writes `kept` (pixels of image's format, placed at `at` in the part's
// coordinates) into image within the part's region to paint; `redirection`
// is where the part's origin lies in image, negated.
void Put(QImage& image, const QPoint& redirection, const QImage& kept, const QPoint& at, const QRegion& region)
{
    const QRect whole(at, kept.size());
    const qsizetype bytes = image.depth() / 8;
    const qsizetype stride = image.bytesPerLine();
    uchar* const bits = image.bits();
    for (const QRect& part : region) {
        const QRect onImage = (part & whole).translated(-redirection) & image.rect();
        if (onImage.isEmpty())
            continue;
        const QPoint from = onImage.topLeft() + redirection - at;
        for (int y = 0; y < onImage.height(); ++y)
            std::memcpy(bits + (onImage.top() + y) * stride + onImage.left() * bytes,
                        kept.constScanLine(from.y() + y) + from.x() * bytes, size_t(onImage.width() * bytes));
    }
}

} // namespace BarPixels

namespace MyTitleBarIcon {

// The close button's picture, read once per run for each file: reading it
// (its header, the picture formats' plugins) costs a window more than the
// rest of its title bar, and every window of a run shows the same file.
// The files of a runtime folder do not change while it runs.
QIcon Close(const QString& path)
{
    static QHash<QString, QIcon> icons;
    auto icon = icons.constFind(path);
    if (icon != icons.constEnd())
        return icon.value();
    // a few folders at most in a run (tests use more)
    if (icons.size() >= 8)
        icons.clear();
    return icons.insert(path, QIcon(path)).value();
}

// The close button's look: no background and no visible border, only its
// picture.
const QString& CloseSheet()
{
    static const QString sheet =
        QStringLiteral("QPushButton{background:rgba(0,0,0,0);border:1px solid rgba(0,0,0,0);}");
    return sheet;
}

// The name of the close button's look in `font`. A font's key is a string
// built anew for each call, and a run's close buttons all come in one font:
// the last name is kept (GUI thread only).
const QString& LookName(const QFont& font)
{
    static QFont named;
    static QString name;
    if (name.isEmpty() || !(font == named) || font.resolve() != named.resolve()) {
        named = font;
        name = QStringLiteral("QPushButton ") + font.key() + QLatin1Char('|') + CloseSheet();
    }
    return name;
}

// The close button's picture file.
QString ClosePath()
{
    return Utility::s_HMIPath + QStringLiteral("/RunTime/UnderlyRes/closeButton.png");
}

// The look a close button in `font` takes under parent: null where it
// takes its style sheet itself.
QStyle* SharedLook(const QFont& font, const QWidget* parent)
{
    const auto makeLook = [&font] {
        auto* look = new QPushButton;
        look->setFont(font);
        look->setStyleSheet(CloseSheet());
        return look;
    };
    return SheetLooks::StyleOf(LookName(font), parent, makeLook);
}

// The close button. It has a fixed size, to which the layout bounds
// whatever it hints; a push button works its hint out from the width of a
// text (here one it does not show), which costs a window more than the rest
// of its title bar. What its style draws for it (its picture, pressed or
// not, over a see-through button) is the same for every window of the
// run: drawn once for each state, palette and picture, it is copied.
class CloseButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

    QSize sizeHint() const override
    {
        return minimumSize() == maximumSize() ? maximumSize() : QPushButton::sizeHint();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // a text is not kept: the button shows none
        if (!text().isEmpty()) {
            QPushButton::paintEvent(event);
            return;
        }
        QStyleOptionButton option;
        initStyleOption(&option);
        Kept& kept = Drawn(option);
        // Over a bar of one colour the button shows that colour with its
        // picture over it: the pixels its first whole paint there left are
        // kept with the picture and written straight into the image at
        // later paints, with no painter and no blending.
        QPoint redirection;
        QColor under;
        QImage* direct = BarPixels::Target(redirected(&redirection), *this, under);
        if (direct && !kept.over.isNull() && kept.under == under && kept.over.format() == direct->format()) {
            BarPixels::Put(*direct, redirection, kept.over, QPoint(0, 0), event->region());
            return;
        }
        QPainter(this).drawPixmap(0, 0, kept.picture);
        const QRect onImage = rect().translated(-redirection);
        if (direct && QRegion(rect()).subtracted(event->region()).isEmpty() && direct->rect().contains(onImage)) {
            kept.over = direct->copy(onImage);
            kept.under = under;
        }
    }

private:
    static constexpr size_t MaxKept = 16;

    struct Kept
    {
        const QStyle* style;
        int state;
        int features;
        QSize size;
        QSize iconSize;
        qint64 icon;
        qreal ratio;
        QPalette palette;
        QPixmap picture;
        // the picture as it lands over a bar of the colour `under`, in the
        // pixels of the image it landed in
        QColor under;
        QImage over;
    };

    // What the style draws for the button in this state, drawn as the
    // button's own painter would (its font, pen and brush) on a
    // see-through picture of its size.
    Kept& Drawn(const QStyleOptionButton& option) const
    {
        static std::vector<Kept> kept;
        if (kept.empty() && kept.capacity() == 0) {
            kept.reserve(MaxKept);
            // the pictures go before the application does
            qAddPostRoutine([] { std::vector<Kept>().swap(kept); });
        }
        const qreal ratio = devicePixelRatioF();
        for (Kept& k : kept) {
            if (k.style == style() && k.state == int(option.state) && k.features == int(option.features)
                && k.size == size() && k.iconSize == option.iconSize && k.icon == option.icon.cacheKey()
                && k.ratio == ratio && k.palette == option.palette)
                return k;
        }
        // a few states (pressed, focused, hovered) of one look in a run
        if (kept.size() >= MaxKept)
            kept.clear();
        QPixmap picture(size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            painter.setFont(font());
            painter.setPen(palette().color(foregroundRole()));
            painter.setBrush(palette().brush(backgroundRole()));
            style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
        }
        kept.push_back({style(), int(option.state), int(option.features), size(), option.iconSize,
                        option.icon.cacheKey(), ratio, option.palette, picture, QColor(), QImage()});
        return kept.back();
    }
};

} // namespace MyTitleBarIcon

namespace {

// What a plain one-line label's size hints come from.
struct TitleHintKey
{
    QFont font;
    QString text;
    int dpi = 0;
    int margin = 0;
    int indent = 0;
    int alignment = 0;
    int frame = 0;
    QMargins margins;
    int format = 0;

    bool operator==(const TitleHintKey& other) const
    {
        return dpi == other.dpi && margin == other.margin && indent == other.indent && alignment == other.alignment
            && frame == other.frame && margins == other.margins && format == other.format && text == other.text
            && font == other.font;
    }
};

// Qt's own hash of a font goes through its key, a string built anew for
// each call: this one takes what tells a run's few title fonts apart.
uint qHash(const TitleHintKey& key, uint seed = 0)
{
    return ::qHash(key.text, seed) ^ ::qHash(key.font.family(), seed) ^ ::qHash(key.font.pointSizeF(), seed)
        ^ ::qHash(key.font.pixelSize() * 4096 + key.font.weight() * 4 + int(key.font.italic()), seed);
}

// Whether the style draws an enabled label's text as its own base styles
// do: in the label's text colour, with the painter's drawText.
bool DrawsItemTextPlainly(const QStyle* style)
{
    const char* name = style ? style->metaObject()->className() : "";
    return std::strcmp(name, "QFusionStyle") == 0 || std::strcmp(name, "QWindowsStyle") == 0
        || std::strcmp(name, "QCommonStyle") == 0;
}

// The title: a label whose size hints are worked out once per run for each
// font and title. A label lays its text out three times for its hints, and
// each window's new title bar asks for them again as its layout is first
// set, where a run shows a few titles in one font. A plain one-line title
// is drawn as the label draws it, from the layouts kept for the run: every
// window of the run shaped its title anew otherwise.
class TitleLabel : public QLabel
{
public:
    using QLabel::QLabel;

    QSize sizeHint() const override { return Hints().first; }
    QSize minimumSizeHint() const override { return Hints().second; }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const QString shown = text();
        if (!DrawnAsKept(shown)) {
            QLabel::paintEvent(event);
            return;
        }
        // what QLabel paints for a plain text: its frame, then the text in
        // its contents less its margin and indent, in its text colour
        QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        const int align = int(QStyle::visualAlignment(Qt::LeftToRight, alignment()));
        int in = indent();
        if (in < 0 && frameWidth())
            in = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
        if (in > 0) {
            if (align & Qt::AlignLeft)
                room.setLeft(room.left() + in);
            if (align & Qt::AlignRight)
                room.setRight(room.right() - in);
            if (align & Qt::AlignTop)
                room.setTop(room.top() + in);
            if (align & Qt::AlignBottom)
                room.setBottom(room.bottom() - in);
        }
        // the label makes its alignment absolute, forces its text's left-
        // to-right direction and expands tabs: the same on a left-to-right
        // painter, for a text without tabs
        const int flags = align & ~Qt::AlignAbsolute;
        // A title kept from an earlier paint over its bar's colour (no frame
        // to draw) is written straight into the image, with no painter.
        if (!shown.isEmpty() && frameShape() == QFrame::NoFrame && frameWidth() == 0) {
            QPoint redirection;
            QColor under;
            const QBrush& ink = palette().brush(foregroundRole());
            QImage* direct = BarPixels::Target(redirected(&redirection), *this, under);
            if (direct && ink.style() == Qt::SolidPattern) {
                if (const Picture* kept = Find(direct->format(), room, flags, under, ink.color(), shown, font())) {
                    BarPixels::Put(*direct, redirection, kept->image, kept->at, event->region());
                    return;
                }
            }
        }
        QPainter painter(this);
        drawFrame(&painter);
        if (shown.isEmpty())
            return;
        painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
        if (!DrawnFromPicture(painter, event->region(), room, flags, shown))
            LaidOutText::Draw(&painter, QRectF(room), flags, shown);
    }

private:
    static constexpr int MaxPictures = 16;

    // A title as it lands over its bar's colour.
    struct Picture
    {
        QString text;
        QFont font;
        QColor pen;
        QColor under;
        QSize size;
        QRect room;
        int flags;
        QImage::Format format;
        // the part of the label the title touched, and where it lies
        QImage image;
        QPoint at;
    };

    static std::vector<Picture>& Pictures()
    {
        // GUI thread only; a run shows a few titles over one colour
        static std::vector<Picture> pictures;
        // fonts added to or taken from the program may change the glyphs
        static const bool followed = [] {
            if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
                QObject::connect(app, &QGuiApplication::fontDatabaseChanged, app, [] { pictures.clear(); });
            return true;
        }();
        Q_UNUSED(followed)
        return pictures;
    }

    // The label over a bar of one opaque colour shows that colour with its
    // title drawn over it: the pixels its first paint drew whole are kept
    // for the run and copied at later paints (every window of a run shaped
    // and blended its glyphs anew otherwise). Only where the copy lands as
    // the drawing would: pixels of 32 bits, a painter that shifts by whole
    // pixels, one device pixel to a pixel, a pen of one colour.
    bool DrawnFromPicture(QPainter& painter, const QRegion& painted, const QRect& room, int flags,
                          const QString& shown) const
    {
        const auto* bar = qobject_cast<const MyTitleBar*>(parentWidget());
        QColor under;
        if (!bar || !bar->FilledWith(under) || !bar->rect().contains(geometry()) || frameWidth() != 0
            || !EightBitColours::Drawn(painter) || devicePixelRatioF() != 1.0
            || painter.pen().brush().style() != Qt::SolidPattern || painter.hasClipping())
            return false;
        const QTransform& shift = painter.deviceTransform();
        if (shift.type() > QTransform::TxTranslate || shift.dx() != std::floor(shift.dx())
            || shift.dy() != std::floor(shift.dy()))
            return false;
        const auto* device = static_cast<const QImage*>(painter.paintEngine()->paintDevice());
        const QColor pen = painter.pen().color();
        if (const Picture* kept = Find(device->format(), room, flags, under, pen, shown, painter.font())) {
            painter.drawImage(kept->at, kept->image);
            return true;
        }
        std::vector<Picture>& pictures = Pictures();
        LaidOutText::Draw(&painter, QRectF(room), flags, shown);
        // kept only when this paint drew all of the label onto the device
        // (the bar's colour under it, the title over it)
        const QRect onDevice = shift.mapRect(rect());
        const QRegion clip = painter.paintEngine()->systemClip();
        if (!QRegion(rect()).subtracted(painted).isEmpty() || !QRect(QPoint(0, 0), device->size()).contains(onDevice)
            || (!clip.isEmpty() && !QRegion(onDevice).subtracted(clip).isEmpty()))
            return true;
        if (int(pictures.size()) >= MaxPictures)
            pictures.clear();
        const QRect touched = Touched(*device, onDevice, under);
        pictures.push_back({shown, painter.font(), pen, under, size(), room, flags, device->format(),
                            device->copy(touched), touched.topLeft() - onDevice.topLeft()});
        return true;
    }

    // The title kept as it lands over `under` in these pixels, room,
    // alignment, pen and font, if it is.
    const Picture* Find(QImage::Format format, const QRect& room, int flags, const QColor& under, const QColor& pen,
                        const QString& shown, const QFont& font) const
    {
        for (const Picture& kept : Pictures()) {
            if (kept.format == format && kept.size == size() && kept.room == room && kept.flags == flags
                && kept.under == under && kept.pen == pen && kept.text == shown && kept.font == font
                && kept.font.resolve() == font.resolve())
                return &kept;
        }
        return nullptr;
    }

    // The smallest rectangle of the device's pixels within `part` that
    // are not the colour `under` (32-bit pixels): where the title lies
    // over its bar, all that its copy must hold.
    static QRect Touched(const QImage& device, const QRect& part, const QColor& under)
    {
        QImage one(1, 1, device.format());
        one.fill(under);
        const quint32 plain = *reinterpret_cast<const quint32*>(one.constScanLine(0));
        int left = part.right() + 1, right = part.left() - 1, top = part.bottom() + 1, bottom = part.top() - 1;
        for (int y = part.top(); y <= part.bottom(); ++y) {
            const auto* row = reinterpret_cast<const quint32*>(device.constScanLine(y));
            for (int x = part.left(); x <= part.right(); ++x) {
                if (row[x] == plain)
                    continue;
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
        return QRect(QPoint(left, top), QPoint(right, bottom));
    }

    // Whether the label draws the text as a plain, enabled, left-to-right
    // line that its style draws plainly (anything else the label draws).
    bool DrawnAsKept(const QString& shown) const
    {
        if (!isEnabled() || wordWrap() || buddy() || layoutDirection() != Qt::LeftToRight
            || movie() || !pixmap(Qt::ReturnByValue).isNull() || textFormat() == Qt::RichText
            || (textFormat() == Qt::AutoText && Qt::mightBeRichText(shown)) || shown.isRightToLeft()
            || shown.contains(QLatin1Char('\t')) || !DrawsItemTextPlainly(style()))
            return false;
        const Qt::TextInteractionFlags selectable =
            Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable;
        return !(textInteractionFlags() & selectable);
    }

    QPair<QSize, QSize> Hints() const
    {
        // a plain one-line title is all a title bar shows; anything else
        // is worked out as the label does
        if (!pixmap(Qt::ReturnByValue).isNull() || wordWrap() || textFormat() == Qt::RichText)
            return qMakePair(QLabel::sizeHint(), QLabel::minimumSizeHint());
        const TitleHintKey key{font(),     text(),       logicalDpiY(),      margin(),        indent(),
                               int(alignment()), frameWidth(), contentsMargins(), int(textFormat())};
        // GUI thread only; a run has a few titles, the bound only keeps a
        // damaged project from growing the hints kept
        static QHash<TitleHintKey, QPair<QSize, QSize>> kept;
        // fonts added to or taken from the program may change the font a
        // title is drawn in, and so its room
        static const bool followed = [] {
            if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
                QObject::connect(app, &QGuiApplication::fontDatabaseChanged, app, [] { kept.clear(); });
            return true;
        }();
        Q_UNUSED(followed)
        const auto found = kept.constFind(key);
        if (found != kept.constEnd())
            return found.value();
        constexpr int Kept = 64;
        if (kept.size() >= Kept)
            kept.clear();
        return kept.insert(key, qMakePair(QLabel::sizeHint(), QLabel::minimumSizeHint())).value();
    }
};

// The room an empty label takes in a layout in this font and style, or an
// empty size where it would not keep to that room when the layout is short
// of it. Worked out once for the run's font and style (GUI thread only).
QSize EmptyLabelRoom(const QFont& font, QStyle* style)
{
    static QFont lastFont;
    static QStyle* lastStyle = nullptr;
    static QSize lastRoom;
    // fonts added to or taken from the program may change the font the
    // label would measure in
    static const bool followed = [] {
        if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QObject::connect(app, &QGuiApplication::fontDatabaseChanged, app, [] { lastStyle = nullptr; });
        return true;
    }();
    Q_UNUSED(followed)
    if (lastStyle && lastStyle == style && font == lastFont && font.resolve() == lastFont.resolve())
        return lastRoom;
    // a child: a window takes no room in a layout
    QWidget holder;
    QLabel probe(&holder);
    probe.setFont(font);
    if (style != probe.style())
        probe.setStyle(style);
    QWidgetItem item(&probe);
    const QSize room = item.sizeHint();
    lastFont = font;
    lastStyle = style;
    lastRoom = item.minimumSize().width() == room.width() ? room : QSize();
    return lastRoom;
}

} // namespace

MyTitleBar::MyTitleBar(QWidget* parent)
    : QWidget(parent)
{
    // The layout first and the parts made on the bar: a part made without
    // a parent is a window until the layout takes it, and turning it into
    // a child costs more than making it.
    auto* layout = new QHBoxLayout(this);
    // The icon's label shows nothing until an icon is set: until then its
    // room in the layout stands in for it, saving every window a widget to
    // make, show and paint.
    const QSize iconRoom = EmptyLabelRoom(font(), style());
    if (iconRoom.isEmpty())
        m_Icon = new QLabel(this);
    else
        m_IconRoom = new QSpacerItem(iconRoom.width(), iconRoom.height(), QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_TitleLabel = new TitleLabel(this);
    m_Close = new MyTitleBarIcon::CloseButton(this);
    m_TitleLabel->setObjectName(QStringLiteral("TitleContent"));
    m_Close->setObjectName(QStringLiteral("ButtonClose"));
    m_Close->setFixedSize(30, 30);
    m_IconPath = MyTitleBarIcon::ClosePath();
    m_Close->setIcon(MyTitleBarIcon::Close(m_IconPath));
    m_Close->setToolTip(QStringLiteral("Close"));
    // Every close button of the run has the same look: its style sheet
    // lives on one hidden button, whose style sheet style draws this one,
    // pressed or not, and places what a press hits. What the sheet's polish
    // gives a button besides, its palette, this one takes from there.
    const QFont shown = m_Close->font();
    m_MadeIn = shown;
    m_MadeStyle = style();
    if (QStyle* look = MyTitleBarIcon::SharedLook(shown, this)) {
        m_Close->setPalette(SheetLooks::LookOf(look)->palette());
        m_Close->setStyle(look);
        m_SharedLook = true;
    } else {
        m_Close->setStyleSheet(MyTitleBarIcon::CloseSheet());
    }

    if (m_Icon)
        layout->addWidget(m_Icon);
    else
        layout->addItem(m_IconRoom);
    layout->addWidget(m_TitleLabel);
    layout->addWidget(m_Close);
    layout->setContentsMargins(5, 0, 0, 0);
    layout->setSpacing(0);
    m_TitleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    setFixedHeight(Height);
    setWindowFlags(Qt::FramelessWindowHint);
    // Filled with its colour, the bar covers its window's top: Qt paints the
    // window only below it.
    setAttribute(Qt::WA_OpaquePaintEvent, !m_Transparent);
    connect(m_Close, &QPushButton::clicked, this, &MyTitleBar::slotButtonCloseClicked);
}

namespace MyTitleBarKept {

// A window or two close at a tick, a few at most at once.
using Bars = KeptControls<MyTitleBar, 4>;

bool SameFont(const QFont& a, const QFont& b)
{
    return a == b && a.resolve() == b.resolve();
}

} // namespace MyTitleBarKept

bool MyTitleBar::Keep()
{
    QWidget* window = parentWidget();
    if (!window || m_Changed || !m_SharedLook || m_ButtonType != ButtonClose || m_Dragging || m_Close->isDown()
        || (isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide)) || underMouse() || m_Close->underMouse()
        || m_TitleLabel->underMouse() || m_Close->isHidden()
        || m_TitleLabel->isHidden() || QWidget::mouseGrabber() == m_Close || QWidget::mouseGrabber() == this)
        return false;
    // focus on a part of the bar would be carried to the next window
    for (QWidget* focus : {QApplication::focusWidget(), window->window()->focusWidget()}) {
        if (focus && (focus == this || isAncestorOf(focus)))
            return false;
    }
    disconnect(this, &MyTitleBar::signalButtonCloseClicked, nullptr, nullptr);
    MyTitleBarKept::Bars::Keep(this);
    return true;
}

MyTitleBar* MyTitleBar::TakeKept(QWidget* window)
{
    QList<MyTitleBar*>& kept = MyTitleBarKept::Bars::List();
    while (!kept.isEmpty()) {
        MyTitleBar* bar = kept.takeLast();
        // made in another font or style than a new bar would be made in on
        // this window (its icon's room, its button's look): none is taken
        if (!MyTitleBarKept::SameFont(bar->m_MadeIn, window->font()) || bar->m_MadeStyle != window->style()
            || bar->m_IconPath != MyTitleBarIcon::ClosePath()
            || MyTitleBarIcon::SharedLook(bar->m_MadeIn, window) != bar->m_Close->style()) {
            delete bar;
            continue;
        }
        bar->setParent(window);
        // the title in its window's font until its text and size are set,
        // as a new label
        bar->m_TitleLabel->setFont(QFont());
        bar->m_Title.clear();
        bar->m_TitleLabel->clear();
        return bar;
    }
    return nullptr;
}

bool MyTitleBar::FilledWith(QColor& colour) const
{
    if (m_Transparent || !m_Background.isValid() || m_Background.alpha() != 255)
        return false;
    colour = m_Background;
    return true;
}

void MyTitleBar::SetTitleContent(const QString& text, int pointSize)
{
    QFont font = m_TitleLabel->font();
    font.setPointSize(pointSize);
    m_TitleLabel->setFont(Utility::SetFontSimSun16ToSonti16(font));
    m_TitleLabel->setText(text);
    m_Title = text;
}

void MyTitleBar::SetTitleWidth(int width)
{
    setFixedWidth(width);
}

void MyTitleBar::SetButtonType(EnumButtonType type)
{
    m_Changed = m_Changed || type != ButtonClose;
    m_ButtonType = type;
    m_Close->setVisible(type != ButtonNone);
}

void MyTitleBar::SetBackgroundColor(int r, int g, int b, bool transparent)
{
    m_Changed = true;
    m_Background = QColor(r, g, b);
    m_Transparent = transparent;
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent);
    update();
}

void MyTitleBar::SetWindowBorderWidth(int width)
{
    m_Changed = true;
    m_BorderWidth = width;
}

void MyTitleBar::SetTitleIcon(const QString& path, const QSize& size)
{
    m_Changed = true;
    if (!m_Icon) {
        m_Icon = new QLabel(this);
        auto* bar = static_cast<QBoxLayout*>(layout());
        bar->removeItem(m_IconRoom);
        delete m_IconRoom;
        m_IconRoom = nullptr;
        bar->insertWidget(0, m_Icon);
        if (isVisible())
            m_Icon->show();
    }
    m_Icon->setPixmap(QPixmap(path).scaled(size));
}

void MyTitleBar::slotButtonCloseClicked()
{
    Q_EMIT signalButtonCloseClicked();
}

void MyTitleBar::paintEvent(QPaintEvent* event)
{
    if (!m_Transparent) {
        // The bar's rectangle of one colour is written straight into the
        // image it is painted into where that can be done (DirectFill): the
        // same pixels as the painter's fill, without a painter.
        QPoint redirection;
        if (QImage* direct = DirectFill::Target(redirected(&redirection), m_Background)) {
            for (const QRect& part : event->region())
                DirectFill::Fill(*direct, (part & rect()).translated(-redirection), m_Background);
        } else {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.fillRect(rect(), m_Background);
        }
    }
    if (parentWidget() && width() != parentWidget()->width() - m_BorderWidth)
        setFixedWidth(parentWidget()->width() - m_BorderWidth);
}

void MyTitleBar::mousePressEvent(QMouseEvent* event)
{
    m_Dragging = true;
    m_LastPress = event->globalPos();
}

void MyTitleBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_Dragging || !parentWidget())
        return;
    parentWidget()->move(parentWidget()->pos() + event->globalPos() - m_LastPress);
    m_LastPress = event->globalPos();
}

void MyTitleBar::mouseReleaseEvent(QMouseEvent*)
{
    m_Dragging = false;
}
