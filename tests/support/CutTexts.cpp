#include "CutTexts.h"

#include "Platform.h"
#include "Utility.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTreeView>
#include <QTabBar>
#include <QTabWidget>

namespace {

// A button's text without its mnemonic marks.
QString Plain(QString text)
{
    text.replace(QLatin1String("&&"), QString(QChar(1)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(1), QLatin1Char('&'));
    return text;
}

QString Name(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

QString Rect(const QRect& r)
{
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

bool HasText(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return !label->text().isEmpty();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return !button->text().isEmpty();
    return false;
}

// Where a control draws, in its parent's coordinates: a label or a check
// box only where its text is.
QRect Ink(const QWidget* w)
{
    QRect r = w->geometry();
    int need = 0;
    Qt::Alignment align = Qt::AlignLeft;
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty() || label->wordWrap())
            return r;
        need = label->sizeHint().width();
        align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    } else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
        need = w->sizeHint().width();
    } else {
        return r;
    }
    need = qMin(need, r.width());
    if (align & Qt::AlignRight)
        r.setLeft(r.right() - need + 1);
    else if (align & Qt::AlignHCenter)
        r = QRect(r.left() + (r.width() - need) / 2, r.top(), need, r.height());
    else
        r.setWidth(need);
    return r;
}

// A plain holder of controls, or a form placed into a dialog as one widget
// (the rows of a shared page, a class of the editor's own right on
// QWidget): it draws nothing of its own.
bool IsHolder(const QWidget* w)
{
    const QMetaObject* meta = w->metaObject();
    return meta == &QWidget::staticMetaObject
           || (meta->superClass() == &QWidget::staticMetaObject && !QByteArray(meta->className()).startsWith('Q'));
}

// What a control draws, one rect a part, in its parent's coordinates: a
// holder of controls draws its controls.
QList<QRect> Inks(const QWidget* w)
{
    if (const auto* tabs = qobject_cast<const QTabWidget*>(w)) {
        // the pane and the tabs, not the rest of the row of tabs
        const QTabBar* bar = tabs->tabBar();
        const QRect r = w->geometry();
        const QPoint at = bar->geometry().topLeft() + r.topLeft();
        const int pane = at.y() + bar->height();
        QList<QRect> inks{QRect(r.left(), pane, r.width(), r.bottom() - pane + 1)};
        for (int i = 0; i < bar->count(); ++i)
            inks << bar->tabRect(i).translated(at);
        return inks;
    }
    if (!IsHolder(w))
        return {Ink(w)};
    QList<QRect> inks;
    for (const QWidget* child : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isHidden() && !(qobject_cast<const QLabel*>(child) && !HasText(child)))
            for (const QRect& ink : Inks(child))
                inks << ink.translated(w->pos());
    return inks;
}

bool IsField(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)
           || qobject_cast<const QAbstractSpinBox*>(w);
}

// The inside of a group box's frame, below its title, in its own
// coordinates.
QRect GroupInside(const QGroupBox* group)
{
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (group->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    option.textAlignment = group->alignment();
    const QRect frame = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, group);
    const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    QRect inside = frame.adjusted(1, 1, -1, -1);
    if (!group->title().isEmpty())
        inside.setTop(qMax(inside.top(), label.bottom() + 1));
    return inside;
}

// Whether `inner` (in the group's parent's coordinates) sits inside the
// frame of `group`, below its title.
bool InsideGroup(const QGroupBox* group, const QRect& inner)
{
    return GroupInside(group).translated(group->pos()).contains(inner);
}

// A little overlap is a frame line or a glyph's descent, not a hidden text.
bool Covers(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return common.width() > 3 && common.height() > 3;
}

// Whether the entries of a combo box are the fill styles, whose longest
// names ("Downward Diagonal Symmetric Gradient") no box of a form can show:
// the open list shows them whole.
bool ListsFillStyles(const QComboBox* combo)
{
    QComboBox styles;
    Utility::InitBrushCombo(&styles);
    if (styles.count() != combo->count())
        return false;
    for (int i = 0; i < combo->count(); ++i)
        if (styles.itemText(i) != combo->itemText(i))
            return false;
    return true;
}

// Whether the entries of a combo box are font families: the machine's own,
// whose names can be of any length.
bool ListsFonts(const QComboBox* combo)
{
    // the installed families, and perhaps the few ones the objects bring
    // that are not installed here
    static const QStringList families = QFontDatabase().families() + Platform::StandInFamilies();
    if (combo->count() < 10)
        return false;
    int foreign = 0;
    for (int i = 0; i < combo->count(); ++i)
        if (!families.contains(combo->itemText(i)))
            ++foreign;
    return foreign <= 2;
}

// A combo box narrower than the widest of its entries: the first such
// entry, one line.
void CheckEntries(const QComboBox* combo, QStringList& found)
{
    if (ListsFonts(combo) || ListsFillStyles(combo))
        return;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    for (int i = 0; i < combo->count(); ++i) {
        const QString text = combo->itemText(i);
        QSize content(combo->fontMetrics().horizontalAdvance(text), combo->fontMetrics().height());
        if (!combo->itemIcon(i).isNull())
            content.rwidth() += combo->iconSize().width() + 4;
        const int need = combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, content, combo).width();
        if (need > combo->width()) {
            found << QString("%1: entry '%2' is cut (needs %3, has %4)").arg(Name(combo), text).arg(need).arg(combo->width());
            return;
        }
    }
}

void CheckOwnText(QWidget* w, QStringList& found)
{
    const QString name = Name(w);
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().isEmpty())
            return;
        if (label->wordWrap()) {
            if (label->heightForWidth(label->width()) > label->height())
                found << QString("%1: '%2' is cut at the bottom").arg(name, label->text());
        } else if (label->sizeHint().width() > label->width()) {
            found << QString("%1: '%2' is cut (needs %3, has %4)")
                         .arg(name, label->text())
                         .arg(label->sizeHint().width())
                         .arg(label->width());
        }
    } else if (auto* check = qobject_cast<QAbstractButton*>(w)) {
        if (check->text().isEmpty())
            return;
        int need = check->sizeHint().width();
        if (auto* push = qobject_cast<QPushButton*>(w)) {
            // A push button's hint has a minimum width; its text needs less:
            // the style's size for the text and icon alone (an option
            // without text gets no minimum), with the style's margins,
            // frame and the padding a style sheet gives.
            QSize content(push->fontMetrics().horizontalAdvance(Plain(push->text())), push->fontMetrics().height());
            if (!push->icon().isNull())
                content.rwidth() += push->iconSize().width() + 4;
            QStyleOptionButton option;
            option.initFrom(push);
            if (push->isDefault() || push->autoDefault())
                option.features |= QStyleOptionButton::AutoDefaultButton;
            if (push->isFlat())
                option.features |= QStyleOptionButton::Flat;
            need = push->style()->sizeFromContents(QStyle::CT_PushButton, &option, content, push).width();
        }
        if (need > check->width())
            found << QString("%1: '%2' is cut (needs %3, has %4)")
                         .arg(name, Plain(check->text()))
                         .arg(need)
                         .arg(check->width());
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        CheckEntries(combo, found);
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        const int need = group->fontMetrics().horizontalAdvance(Plain(group->title())) + (group->isCheckable() ? 30 : 12);
        if (!group->title().isEmpty() && need > group->width())
            found << QString("%1: title '%2' is cut").arg(name, group->title());
    } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        if (tabs->tabBar()->sizeHint().width() > tabs->width())
            found << QString("%1: its tabs do not fit").arg(name);
    } else if (auto* view = qobject_cast<QTreeView*>(w)) {
        const QHeaderView* header = view->header();
        for (int i = 0; header->isVisibleTo(view) && view->model() && i < header->count(); ++i) {
            const QString text = view->model()->headerData(i, Qt::Horizontal).toString();
            const int need = header->fontMetrics().horizontalAdvance(text) + 8;
            if (!header->isSectionHidden(i) && need > header->sectionSize(i))
                found << QString("%1: heading '%2' is cut (needs %3, has %4)")
                             .arg(name, text)
                             .arg(need)
                             .arg(header->sectionSize(i));
        }
    }
}

// Whether the window's checks go into the children of `w` (containers of
// a form), not into the insides of composite controls.
bool IsContainer(const QWidget* w)
{
    if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
        || qobject_cast<const QTabBar*>(w) || qobject_cast<const QAbstractButton*>(w))
        return false;
    if (qobject_cast<const QAbstractScrollArea*>(w))
        return qobject_cast<const QScrollArea*>(w) != nullptr;
    return true;
}

void Check(QWidget* parent, QStringList& found);

void CheckChildren(QWidget* parent, QStringList& found)
{
    QList<QWidget*> shown;
    for (QObject* object : parent->children()) {
        auto* w = qobject_cast<QWidget*>(object);
        if (w && !w->isWindow() && !w->isHidden())
            shown << w;
    }
    const bool stack = qobject_cast<QStackedWidget*>(parent) != nullptr;
    for (int i = 0; i < shown.size(); ++i) {
        QWidget* a = shown.at(i);
        CheckOwnText(a, found);
        if (!stack && !parent->rect().contains(a->geometry()))
            found << QString("%1 reaches out of %2 (%3 in %4)")
                         .arg(Name(a), Name(parent), Rect(a->geometry()), Rect(parent->rect()));
        // a control of a group box stands inside its frame, below its title
        if (const auto* group = qobject_cast<const QGroupBox*>(parent)) {
            const QRect ink = Ink(a);
            if (!GroupInside(group).adjusted(-3, -3, 3, 3).contains(ink))
                found << QString("%1 sits on the frame of %2 (%3 in %4)")
                             .arg(Name(a), Name(parent), Rect(ink), Rect(GroupInside(group)));
        }
        for (int j = i + 1; j < shown.size() && !stack; ++j) {
            QWidget* b = shown.at(j);
            const auto* groupA = qobject_cast<const QGroupBox*>(a);
            const auto* groupB = qobject_cast<const QGroupBox*>(b);
            if ((groupA && !groupB && InsideGroup(groupA, b->geometry()))
                || (groupB && !groupA && InsideGroup(groupB, a->geometry())))
                continue;
            // a label without text draws nothing over the other
            if ((qobject_cast<QLabel*>(a) && !HasText(a)) || (qobject_cast<QLabel*>(b) && !HasText(b)))
                continue;
            const QList<QRect> inksA = groupA ? QList<QRect>{a->geometry()} : Inks(a);
            const QList<QRect> inksB = groupB ? QList<QRect>{b->geometry()} : Inks(b);
            QRect covered;
            for (const QRect& inkA : inksA)
                for (const QRect& inkB : inksB)
                    if (covered.isNull() && Covers(inkA, inkB))
                        covered = inkA.intersected(inkB);
            if (!covered.isNull()) {
                found << QString("%1 overlaps %2 (%3)").arg(Name(a), Name(b), Rect(covered));
                continue;
            }
            // a label's text ends right before the field beside it
            for (auto [label, field] : {std::pair{a, b}, std::pair{b, a}}) {
                if (!qobject_cast<QLabel*>(label) || !HasText(label) || !IsField(field))
                    continue;
                const QRect ink = Ink(label);
                const QRect f = field->geometry();
                const bool side = ink.top() < f.bottom() && f.top() < ink.bottom();
                // where the glyphs end: a full-width colon keeps its own space
                const QString text = qobject_cast<QLabel*>(label)->text();
                const QFontMetrics metrics = label->fontMetrics();
                const int end = ink.left() + label->contentsMargins().left()
                                + metrics.boundingRect(text).right();
                if (side && f.left() > ink.left() && f.left() - end <= 2)
                    found << QString("%1: '%2' touches %3").arg(Name(label), qobject_cast<QLabel*>(label)->text(),
                                                                Name(field));
            }
        }
        Check(a, found);
    }
}

void Check(QWidget* w, QStringList& found)
{
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        const int current = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            QApplication::processEvents();
            CheckChildren(tabs->widget(page), found);
        }
        tabs->setCurrentIndex(current);
        return;
    }
    if (auto* area = qobject_cast<QScrollArea*>(w)) {
        if (area->widget())
            CheckChildren(area->widget(), found);
        return;
    }
    if (IsContainer(w))
        CheckChildren(w, found);
}

} // namespace

QStringList CutTexts(QWidget* window)
{
    QStringList found;
    Check(window, found);
    found.removeDuplicates();
    return found;
}

QStringList CutButtonBoxTexts(QWidget* window)
{
    QStringList found;
    for (QDialogButtonBox* box : window->findChildren<QDialogButtonBox*>()) {
        if (!box->isVisibleTo(window))
            continue;
        box->layout()->activate();
        for (QAbstractButton* button : box->buttons())
            if (!button->isHidden())
                CheckOwnText(button, found);
    }
    return found;
}

QStringList CutComboTexts(QWidget* window)
{
    QStringList found;
    for (const QComboBox* combo : window->findChildren<QComboBox*>()) {
        // shown, or on a page of a tab or stacked widget that the user can
        // turn to
        bool shown = true;
        for (const QWidget* w = combo; w && w != window && shown; w = w->parentWidget())
            shown = !w->isHidden() || qobject_cast<const QStackedWidget*>(w->parentWidget());
        if (shown && !combo->isWindow())
            CheckEntries(combo, found);
    }
    return found;
}
