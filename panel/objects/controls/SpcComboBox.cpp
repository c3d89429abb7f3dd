#include "controls/SpcComboBox.h"

#include "faces/KeptDecodings.h"
#include "faces/KeptFonts.h"
#include "KeptControls.h"
#include "controls/MyLabel.h"
#include "DataAccess.h"
#include "DisplayCondition.h"
#include "EightBitColours.h"
#include "ObjectFactory.h"
#include "PanelServices.h"
#include "PublicFnc.h"
#include "SheetLooks.h"
#include "StreamRead.h"
#include "StreamValues.h"
#include "Utility.h"
#include "VariantData.h"
#include "ScreenRefresh.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCache>
#include <QDataStream>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QListView>
#include <QPainter>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <cmath>
#include <memory>

// Object kind 2; boxes are kept for a screen shown again.
[[maybe_unused]] static const bool s_SpcComboBoxRegistered =
    ObjectFactory::Register(2, &SpcComboBox::Make) && ObjectFactory::RegisterKeeper(&SpcComboBox::staticMetaObject, &SpcComboBox::Keep);

namespace SpcComboBoxLook {

const char* const Sheet = "QComboBox{background:%1; color:%2}QComboBox QAbstractItemView{outline: 0px}"
                          "QComboBox QAbstractItemView::item{height:%3px;color:%2;}"
                          "QComboBox QAbstractItemView::item:selected{background:%1;}";

// The box's frame and arrow as the style draws them for one look, size and
// state, kept for the run and shared by every box of that look. The style's
// own cache names a frame by the palette's identity, which the style sheet
// makes anew for every paint, so it never finds one: each box drew its
// gradients again on every paint.
constexpr int MaxFramePixels = 1 << 20;

QCache<QByteArray, QPixmap>& Frames()
{
    static QCache<QByteArray, QPixmap> frames(MaxFramePixels);
    return frames;
}

// The frames with the shown entry's text over them, kept the same way: a
// screen shown again finds its boxes' pictures whole.
QCache<QByteArray, QPixmap>& Faces()
{
    static QCache<QByteArray, QPixmap> faces(MaxFramePixels);
    return faces;
}

// What the frame is drawn from besides the box's state and size: its
// palette, style, font and style sheet; empty when a brush is not a plain
// colour (the frame is then drawn each time). A box with a style sheet of
// its own has a style of its own, so the style is named by its kind and the
// application's style under it, and the look by the sheet.
QByteArray SpeltLookKey(const QWidget& box, const QString& sheet, const QPalette& palette)
{
    const QString font = box.font().key();
    QByteArray key;
    key.reserve(600 + 2 * (sheet.size() + font.size()));
    const auto add = [&key](const auto& value) { key.append(reinterpret_cast<const char*>(&value), sizeof value); };
    add(quintptr(QApplication::style()));
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const QBrush& brush = palette.brush(QPalette::ColorGroup(group), QPalette::ColorRole(role));
            if (brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush)
                return QByteArray();
            add(brush.style() == Qt::NoBrush ? quint64(0) : quint64(brush.color().rgba64()));
        }
    }
    key.append(box.style()->metaObject()->className());
    key.append(reinterpret_cast<const char*>(font.constData()), 2 * font.size());
    key.append('|');
    key.append(reinterpret_cast<const char*>(sheet.constData()), 2 * sheet.size());
    return key;
}

// The look's key. The boxes of a screen are mostly of one or two looks,
// and spelling a key out costs more than comparing what it is spelt from:
// the last one is kept.
QByteArray LookKey(const QWidget& box, const QString& sheet, const QPalette& palette)
{
    struct Spelt
    {
        const QStyle* application = nullptr;
        const QMetaObject* style = nullptr;
        QFont font;
        QString sheet;
        QPalette palette;
        QByteArray key;
    };
    static Spelt last;
    const QFont font = box.font();
    if (last.style && last.application == QApplication::style() && last.style == box.style()->metaObject()
        && last.font == font && last.sheet == sheet && last.palette == palette)
        return last.key;
    last = Spelt{QApplication::style(), box.style()->metaObject(), font, sheet, palette,
                 SpeltLookKey(box, sheet, palette)};
    return last.key;
}

// The style sheet of a look, spelt anew only for a look other than the
// last one's.
QString SheetOf(const QFont& font, const QString& background, const QString& text)
{
    struct Spelt
    {
        QFont font;
        QString background;
        QString text;
        QString sheet;
    };
    static Spelt last;
    if (last.sheet.isEmpty() || !(last.font == font) || last.background != background || last.text != text) {
        const double rowHeight = QFontMetrics(font).height() * 1.5;
        last = Spelt{font, background, text,
                     QString::fromLatin1(Sheet).arg(background, text, QString::number(rowHeight, 'g', 6))};
    }
    return last.sheet;
}

// The name of the look a box of this font and sheet shares.
QString LookName(const QFont& font, const QString& sheet)
{
    struct Spelt
    {
        QFont font;
        QString sheet;
        QString name;
    };
    static Spelt last;
    if (last.name.isEmpty() || !(last.font == font) || last.sheet != sheet)
        last = Spelt{font, sheet, QStringLiteral("QComboBox ") + font.key() + QLatin1Char('|') + sheet};
    return last.name;
}

// The look's key with the state and size of this paint.
QByteArray FrameKey(const QByteArray& look, const QStyleOptionComboBox& option, qreal ratio)
{
    const qint32 fields[] = {qint32(option.state), qint32(option.direction), qint32(option.subControls),
                             qint32(option.activeSubControls), qint32(option.editable) | qint32(option.frame) << 1,
                             option.rect.x(), option.rect.y(), option.rect.width(), option.rect.height()};
    QByteArray key;
    key.reserve(look.size() + int(sizeof fields + sizeof ratio));
    key.append(reinterpret_cast<const char*>(fields), sizeof fields);
    key.append(reinterpret_cast<const char*>(&ratio), sizeof ratio);
    key.append(look);
    return key;
}

// The key of the frame with the shown entry's text over it.
QByteArray FaceKey(const QByteArray& frame, const QStyleOptionComboBox& option)
{
    QByteArray key = frame;
    const qint64 icon = option.currentIcon.cacheKey();
    key.append(reinterpret_cast<const char*>(&icon), sizeof icon);
    key.append(reinterpret_cast<const char*>(option.currentText.constData()), 2 * option.currentText.size());
    return key;
}

// A transparent picture of the box's rectangle and pixel ratio.
QPixmap EmptyPicture(const QRect& all, qreal ratio)
{
    QPixmap picture(QSize(int(std::ceil((all.x() + all.width()) * ratio)),
                          int(std::ceil((all.y() + all.height()) * ratio))));
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    return picture;
}

void Keep(QCache<QByteArray, QPixmap>& pictures, const QByteArray& key, const QPixmap& picture)
{
    const int pixels = picture.width() * picture.height();
    if (pixels <= MaxFramePixels)
        pictures.insert(key, new QPixmap(picture), pixels);
}

// True when every pixel that `over` touches is opaque in `under`.
bool CoveredByOpaque(const QImage& over, const QImage& under)
{
    const QImage a = over.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = under.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y) {
        const auto* top = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* below = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (qAlpha(top[x]) != 0 && qAlpha(below[x]) != 255)
                return false;
        }
    }
    return true;
}

} // namespace SpcComboBoxLook

SpcComboBox::Record SpcComboBox::ReadRecord(QDataStream& stream, ControlConditions* conditions)
{
    // A screen shown again holds the same bytes for its boxes: their own
    // part is decoded once a run and copied after. The conditions are
    // objects of each box, read for each.
    static KeptDecodings<Record> kept(32, 4096);
    Record record;
    kept.ReadThrough(stream, record, &SpcComboBox::ReadOwnPart);
    conditions->Read(stream);
    return record;
}

void SpcComboBox::ReadOwnPart(QDataStream& stream, Record& record)
{
    stream >> StreamRead::Checked(record.rect);
    // the box and its touch-ban overlay are laid out from its size: a place
    // no object may take is not kept
    if (!ObjectFactory::SizeFits(record.rect)) {
        stream.setStatus(QDataStream::ReadCorruptData);
        record.rect = QRect();
    }
    qint16 attribute = 0, address = 0, sendCode = 0;
    using StreamRead::Counted;
    using StreamValues::MaxLanguageLists;
    stream >> attribute >> address >> sendCode
        >> Counted(record.texts, MaxLanguageLists, StreamValues::MaxListEntries)
        >> Counted(record.fonts, MaxLanguageLists, &KeptFonts::Read);
    record.attribute = quint16(attribute);
    record.address = quint16(address);
    record.sendCode = quint16(sendCode);
    for (QFont& font : record.fonts)
        font = Utility::SetFontSimSun16ToSonti16(font);
    stream >> Counted(record.values, StreamValues::MaxListEntries, &StreamValues::ReadVariant) >> record.rows;
    stream >> record.background >> record.textColour;
}

bool SpcComboBox::Record::operator==(const Record& other) const
{
    if (rect != other.rect || attribute != other.attribute || address != other.address || sendCode != other.sendCode
        || rows != other.rows || background != other.background || textColour != other.textColour
        || texts != other.texts || fonts != other.fonts || values.size() != other.values.size())
        return false;
    // a value is written and looked up as what it is: an int 3 and a
    // float 3 are not the same record
    for (int i = 0; i < values.size(); ++i) {
        if (values.at(i).userType() != other.values.at(i).userType() || values.at(i) != other.values.at(i))
            return false;
    }
    return true;
}

SpcComboBox::SpcComboBox(QDataStream& stream, const ObjectContext& context)
    : QComboBox(context.parent)
    , m_Keyboards(context.services->keyboards)
{
    ControlConditions conditions;
    m_Record = ReadRecord(stream, &conditions);
    Build(std::move(conditions));
}

SpcComboBox::SpcComboBox(const Record& record, ControlConditions conditions, const ObjectContext& context)
    : QComboBox(context.parent)
    , m_Record(record)
    , m_Keyboards(context.services->keyboards)
{
    Build(std::move(conditions));
}

void SpcComboBox::Build(ControlConditions conditions)
{
    setGeometry(m_Record.rect);
    m_Language = g_PublicFnc.GetLanguage();
    // a language without its own list shows the first one
    m_TextsOf = m_Language < m_Record.texts.size() ? m_Language : 0;
    const QStringList texts = m_Record.texts.value(m_TextsOf);
    const QList<QVariant>& values = m_Record.values;
    // the entries as addItem makes them, put in the box's model at once:
    // one by one, each would lay the box out again
    auto* model = qobject_cast<QStandardItemModel*>(this->model());
    QList<QStandardItem*> entries;
    entries.reserve(values.size());
    for (int i = 0; i < values.size(); ++i) {
        if (!model) {
            addItem(texts.value(i), values.at(i));
            continue;
        }
        auto* entry = new QStandardItem(texts.value(i));
        if (values.at(i).isValid())
            entry->setData(values.at(i), Qt::UserRole);
        entries << entry;
    }
    if (!entries.isEmpty())
        model->invisibleRootItem()->insertRows(0, entries);
    m_Entries = count();
    setAutoFillBackground(true);
    ApplyLook();
    setMaxVisibleItems(m_Record.rows);

    m_Conditions = std::move(conditions);
    slotTimeUpdate();
    // only the operator's choice writes: a refresh that moves the box onto
    // the entry of the register's value is no choice
    connect(this, qOverload<int>(&QComboBox::activated), this, &SpcComboBox::slotLoadList);
}

SpcComboBox::~SpcComboBox() = default;

QWidget* SpcComboBox::Make(QDataStream& stream, const ObjectContext& context)
{
    ControlConditions conditions;
    const Record record = ReadRecord(stream, &conditions);
    if (stream.status() == QDataStream::Ok && context.parent) {
        const quint8 language = g_PublicFnc.GetLanguage();
        SpcComboBox* box = KeptControls<SpcComboBox>::Take([&](const SpcComboBox* kept) {
            // the texts a new box would show
            if (kept->m_Language != language || kept->m_TextsOf != (language < record.texts.size() ? language : 0)
                || !(kept->m_Record == record))
                return false;
            // the font and look a new box would take there
            const QFont font = record.fonts.value(language, record.fonts.value(0, context.parent->font()));
            return font.resolve(context.parent->font()) == kept->font()
                && SharedStyle(kept->font(), kept->m_Sheet, context.parent) == kept->style();
        });
        if (box) {
            box->Reuse(std::move(conditions), context);
            return box;
        }
    }
    return new SpcComboBox(record, std::move(conditions), context);
}

bool SpcComboBox::Keep(QWidget* object)
{
    auto* box = qobject_cast<SpcComboBox*>(object);
    // a box its condition hid stays hidden through setParent, where a new
    // box is not hidden but not shown yet: it is made anew
    if (!box || box->m_ListReady || !box->m_SharedLook || box->hasFocus() || box->underMouse()
        || (box->isHidden() && box->testAttribute(Qt::WA_WState_ExplicitShowHide))
        || box->metaObject() != &SpcComboBox::staticMetaObject)
        return false;
    // as a new box: no overlay until it is barred, no conditions of its
    // last screen
    delete box->m_Overlay;
    box->m_Overlay = nullptr;
    box->m_Conditions = ControlConditions();
    KeptControls<SpcComboBox>::Keep(box);
    return true;
}

int SpcComboBox::KeptCount()
{
    return KeptControls<SpcComboBox>::List().size();
}

void SpcComboBox::Reuse(ControlConditions conditions, const ObjectContext& context)
{
    setParent(context.parent);
    m_Keyboards = context.services->keyboards;
    m_ShownValue = QVariant();
    m_ShownIndex = -2;
    m_Conditions = std::move(conditions);
    slotTimeUpdate();
}

void SpcComboBox::ApplyLook()
{
    const QFont font = m_Record.fonts.value(m_Language, m_Record.fonts.value(0, this->font()));
    setFont(font);
    if (m_ListReady)
        setItemDelegate(new QStyledItemDelegate(this));
    m_Sheet = SpcComboBoxLook::SheetOf(font, m_Record.background, m_Record.textColour);
    m_LookKeyKnown = false;
    m_SharedLook = !m_ListReady && TakeSharedLook();
    if (!m_SharedLook)
        setStyleSheet(m_Sheet);
}

QStyle* SpcComboBox::SharedStyle(const QFont& font, const QString& sheet, const QWidget* parent)
{
    const auto makeLook = [&font, &sheet] {
        auto* look = new QComboBox;
        look->setAutoFillBackground(true);
        look->setFont(font);
        look->setStyleSheet(sheet);
        return look;
    };
    return SheetLooks::StyleOf(SpcComboBoxLook::LookName(font, sheet), parent, makeLook);
}

bool SpcComboBox::TakeSharedLook()
{
    QStyle* look = SharedStyle(font(), m_Sheet, parentWidget());
    if (!look)
        return false;
    // what the style sheet's polish gives a box: its palette, and no
    // filled background under the frame's rounded corners
    setPalette(SheetLooks::LookOf(look)->palette());
    setAutoFillBackground(false);
    setStyle(look);
    return true;
}

void SpcComboBox::PrepareList()
{
    if (m_ListReady)
        return;
    m_ListReady = true;
    if (m_SharedLook) {
        // the box takes its style sheet itself, as it would have from the
        // start: the sheet styles the list's rows
        m_SharedLook = false;
        setStyle(nullptr);
        setPalette(QPalette());
        setAutoFillBackground(true);
        setStyleSheet(m_Sheet);
    }
    // the combo box makes its list here; the list's window takes the box's
    // font, as the combo box gives it on every font change from now on
    QAbstractItemView* list = view();
    list->window()->setFont(font());
    setItemDelegate(new QStyledItemDelegate(this));
    // the operator never picks the error entry
    if (auto* rows = qobject_cast<QListView*>(list))
        rows->setRowHidden(ErrorIndex(), true);
}

void SpcComboBox::showPopup()
{
    PrepareList();
    QComboBox::showPopup();
}

void SpcComboBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange
        || event->type() == QEvent::PaletteChange)
        m_LookKeyKnown = false;
    // Until its list is made, the box keeps a font or style change to
    // itself: the combo box would make the list only to hand it the change.
    if (!m_ListReady && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

void SpcComboBox::paintEvent(QPaintEvent*)
{
    // what the combo box paints: its frame, and over it the shown entry's
    // text, both from the shared pixmaps where they can be kept
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const qreal ratio = devicePixelRatioF();
    if (!m_LookKeyKnown) {
        m_LookKey = SpcComboBoxLook::LookKey(*this, m_Sheet, option.palette);
        m_LookKeyKnown = true;
    }
    const QByteArray key = m_LookKey.isEmpty() ? QByteArray() : SpcComboBoxLook::FrameKey(m_LookKey, option, ratio);
    // a placeholder's text is drawn each time, and so is any text on a
    // device of fewer bits a colour, which blends it over the frame's
    // pixels as it rounded them
    const QByteArray faceKey = key.isEmpty() || currentIndex() < 0 || !EightBitColours::Drawn(painter)
        ? QByteArray()
        : SpcComboBoxLook::FaceKey(key, option);
    // a face refused once is kept as a null picture
    bool faceRefused = false;
    if (!faceKey.isEmpty()) {
        if (const QPixmap* kept = SpcComboBoxLook::Faces().object(faceKey)) {
            if (!kept->isNull()) {
                painter.drawPixmap(0, 0, *kept);
                return;
            }
            faceRefused = true;
        }
    }
    QPixmap frame;
    if (!key.isEmpty()) {
        if (const QPixmap* kept = SpcComboBoxLook::Frames().object(key))
            frame = *kept;
    }
    const auto layerOf = [&painter, this](QPixmap* picture) {
        auto layer = std::make_unique<QPainter>(picture);
        layer->setPen(painter.pen());
        layer->setFont(painter.font());
        layer->setBackground(painter.background());
        layer->setLayoutDirection(layoutDirection());
        return layer;
    };
    if (frame.isNull() && !key.isEmpty()) {
        frame = SpcComboBoxLook::EmptyPicture(option.rect, ratio);
        style()->drawComplexControl(QStyle::CC_ComboBox, &option, layerOf(&frame).get(), this);
        SpcComboBoxLook::Keep(SpcComboBoxLook::Frames(), key, frame);
    }
    if (frame.isNull()) {
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
    } else {
        if (!faceKey.isEmpty() && !faceRefused) {
            // The text is kept with the frame where every pixel it touches
            // lies on an opaque pixel of the frame: it blends there as it
            // would over the frame on the screen.
            QPixmap text = SpcComboBoxLook::EmptyPicture(option.rect, ratio);
            style()->drawControl(QStyle::CE_ComboBoxLabel, &option, layerOf(&text).get(), this);
            if (SpcComboBoxLook::CoveredByOpaque(text.toImage(), frame.toImage())) {
                QPixmap face = frame.copy();
                face.setDevicePixelRatio(ratio);
                style()->drawControl(QStyle::CE_ComboBoxLabel, &option, layerOf(&face).get(), this);
                SpcComboBoxLook::Keep(SpcComboBoxLook::Faces(), faceKey, face);
                painter.drawPixmap(0, 0, face);
                return;
            }
            SpcComboBoxLook::Faces().insert(faceKey, new QPixmap, 1);
        }
        painter.drawPixmap(0, 0, frame);
    }
    if (currentIndex() < 0 && !placeholderText().isEmpty()) {
        option.palette.setBrush(QPalette::ButtonText, option.palette.brush(QPalette::ButtonText).color().lighter());
        option.currentText = placeholderText();
    }
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

namespace SpcComboBoxValues {

// Whether two values are equal as QVariant's == says: a register of 16 bits
// reads as an int, and most entries hold ints, which are equal as their
// numbers are; asking the variants costs many times over at every value.
bool Same(const QVariant& a, const QVariant& b)
{
    if (a.userType() == QMetaType::Int && b.userType() == QMetaType::Int)
        return *static_cast<const int*>(a.constData()) == *static_cast<const int*>(b.constData());
    return a == b;
}

} // namespace SpcComboBoxValues

void SpcComboBox::slotTimeUpdate()
{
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

    // the entry of the register's value, else the error entry; shown only
    const StcRegTriple reg {m_Record.attribute, m_Record.address, m_Record.sendCode};
    const bool came = m_Answer.Came({{reg, RegAttr::Words(m_Record.attribute)}});
    const QVariant value = VariantDataRead(m_Record.address, m_Record.sendCode, m_Record.attribute);
    if (!came) {
        // the image's 0 is no entry a device chose
        if (currentIndex() != -1) {
            const QSignalBlocker quiet(this);
            setCurrentIndex(-1);
        }
        m_ShownValue = QVariant();
        m_ShownIndex = -1;
    } else if (!SpcComboBoxValues::Same(value, m_ShownValue) || currentIndex() != m_ShownIndex) {
        // the search over the entries only when the value or the shown
        // entry moved since the last refresh
        const int found = value.isValid() ? EntryOf(value) : -1;
        const int shown = found < 0 || found == ErrorIndex() ? ErrorIndex() : found;
        // a box that cannot be edited does nothing on being shown the entry
        // it shows: a register passing through values none of the entries
        // hold keeps the error entry
        if (shown != currentIndex()) {
            const QSignalBlocker quiet(this);
            setCurrentIndex(shown);
        }
        m_ShownValue = value;
        m_ShownIndex = currentIndex();
    }

    const quint8 language = g_PublicFnc.GetLanguage();
    if (language != m_Language) {
        m_Language = language;
        if (language < m_Record.texts.size()) {
            m_TextsOf = language;
            const QStringList& texts = m_Record.texts.at(language);
            for (int i = 0; i < texts.size() && i < count(); ++i)
                setItemText(i, texts.at(i));
            ApplyLook();
        }
        update();
    }
}

int SpcComboBox::EntryOf(const QVariant& value) const
{
    // The entries hold the record's values and nothing changes them: the
    // record's list is searched as the model would be, without asking the
    // model for each entry's data.
    const QList<QVariant>& values = m_Record.values;
    const int entries = qMin(int(values.size()), m_Entries);
    for (int i = 0; i < entries; ++i) {
        const QVariant& entry = values.at(i);
        if (entry.isValid() && SpcComboBoxValues::Same(value, entry))
            return i;
    }
    return -1;
}

void SpcComboBox::slotLoadList(int index)
{
    if (index < 0 || index >= ErrorIndex())
        return;
    VariantDataWrite(m_Record.address, m_Record.sendCode, m_Record.attribute, itemData(index));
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

void SpcComboBox::RefreshAhead(const QObject* object)
{
    const auto* self = static_cast<const SpcComboBox*>(object);
    ScreenRefresh::Ask(self->m_Conditions.display.get(), self->m_Conditions.touch.get());
}

[[maybe_unused]] static const bool s_SpcComboBoxAhead = ScreenRefresh::AskAhead(&SpcComboBox::staticMetaObject, &SpcComboBox::RefreshAhead);
