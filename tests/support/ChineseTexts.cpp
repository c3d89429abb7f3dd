/*
 * Walks a window's widget tree and reports the texts that hold Chinese characters. ChineseTexts
 * hands the window to a Collector, whose Walk reads what each widget type shows and then recurses
 * into the children. Walk and AddModel pass their texts to Add, the one place that filters them
 * and builds the report lines. The lines come out in the order of the walk, title first. Nothing
 * is changed in the window, so it needs no particular page turned to.
 */
#include "ChineseTexts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

bool HasChinese(const QString& text)
{
    for (const QChar c : text) {
        // The test goes by UTF-16 code unit, and one hit is enough: "Unit：" counts because its
        // full-width colon is U+FF1A, while "Unit:" does not.
        const ushort u = c.unicode();
        // ideographs, CJK punctuation, full-width forms
        if ((u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3400 && u <= 0x4DBF) || (u >= 0x3000 && u <= 0x303F)
            || (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

namespace {

class Collector
{
public:
    // The list is kept by reference, so it must outlive the collector.
    explicit Collector(const QStringList& allowed) : m_Allowed(allowed) {}

    void Add(const QWidget* w, const QString& what, const QString& text)
    {
        // An allowed text must match whole: allowing "中文" does not let "中文 (CN)" through.
        if (!HasChinese(text) || m_Allowed.contains(text))
            return;
        const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                       : w->objectName();
        // One arg() call fills all three places in a single pass, so a "%1" inside a widget's text
        // stays as it is.
        const QString line = QString("%1%2: '%3'").arg(name, what.isEmpty() ? QString() : ' ' + what, text);
        // Unnamed widgets of one class that show the same text share a line.
        if (!m_Lines.contains(line))
            m_Lines << line;
    }

    void AddModel(const QWidget* w, const QAbstractItemModel* model, const QModelIndex& parent = {})
    {
        if (!model)
            return;
        // The headers belong to the whole model, so the recursive calls for child rows, which pass
        // a valid parent, skip them.
        if (!parent.isValid()) {
            for (int c = 0; c < model->columnCount(); ++c)
                Add(w, "header", model->headerData(c, Qt::Horizontal).toString());
            for (int r = 0; r < model->rowCount(); ++r)
                Add(w, "row header", model->headerData(r, Qt::Vertical).toString());
        }
        for (int r = 0; r < model->rowCount(parent); ++r)
            for (int c = 0; c < model->columnCount(parent); ++c) {
                const QModelIndex index = model->index(r, c, parent);
                Add(w, QString("cell %1,%2").arg(r).arg(c), index.data(Qt::DisplayRole).toString());
                Add(w, QString("cell %1,%2 tool tip").arg(r).arg(c), index.data(Qt::ToolTipRole).toString());
                // Child rows hang on column 0 by Qt's convention. Their cells are numbered within
                // their parent, so the first child also reads "cell 0,0".
                if (c == 0 && model->hasChildren(index))
                    AddModel(w, model, index);
            }
    }

    void Walk(const QWidget* w)
    {
        Add(w, "tool tip", w->toolTip());
        if (const auto* label = qobject_cast<const QLabel*>(w))
            Add(w, QString(), label->text());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            Add(w, QString(), button->text());
        else if (const auto* box = qobject_cast<const QGroupBox*>(w))
            Add(w, QString(), box->title());
        else if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
            // a combo box's own edit shows its current entry, looked at below
            if (!qobject_cast<const QComboBox*>(w->parentWidget()))
                Add(w, QString(), edit->text());
            // Read for a combo box's edit too, since the entries do not include it.
            Add(w, "placeholder", edit->placeholderText());
        } else if (const auto* text = qobject_cast<const QTextEdit*>(w))
            Add(w, QString(), text->toPlainText());
        else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w))
            Add(w, QString(), plain->toPlainText());
        else if (const auto* tabs = qobject_cast<const QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                Add(w, QString("tab %1").arg(i), tabs->tabText(i));
                Add(w, QString("tab %1 tool tip").arg(i), tabs->tabToolTip(i));
            }
        } else if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
            // the machine's font families carry their own names
            if (!qobject_cast<const QFontComboBox*>(w))
                for (int i = 0; i < combo->count(); ++i)
                    Add(w, QString("entry %1").arg(i), combo->itemText(i));
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(w); view && !qobject_cast<const QHeaderView*>(w))
            AddModel(w, view->model());
        if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) {
            // The box shows this text only at its minimum value, so its inner edit alone could
            // miss it.
            Add(w, "special", spin->specialValueText());
            if (const auto* ints = qobject_cast<const QSpinBox*>(w)) {
                Add(w, "prefix", ints->prefix());
                Add(w, "suffix", ints->suffix());
            } else if (const auto* reals = qobject_cast<const QDoubleSpinBox*>(w)) {
                Add(w, "prefix", reals->prefix());
                Add(w, "suffix", reals->suffix());
            }
        }
        // A QTabWidget keeps its pages in a stacked widget of its own, so this reaches them too.
        // The exemption covers the pages only: a widget hidden within a page is still skipped.
        const bool stack = qobject_cast<const QStackedWidget*>(w);
        for (const QObject* child : w->children()) {
            const auto* widget = qobject_cast<const QWidget*>(child);
            // a stack's pages are hidden but for the current one; a window of
            // its own (a pop-up list) is not part of this one
            if (!widget || widget->isWindow() || (widget->isHidden() && !stack))
                continue;
            Walk(widget);
        }
    }

    QStringList m_Lines;

private:
    const QStringList& m_Allowed;
};

} // namespace

QStringList ChineseTexts(QWidget* window, const QStringList& allowed)
{
    Collector collector(allowed);
    // Walk reads no window titles, so this is added separately.
    collector.Add(window, "title", window->windowTitle());
    collector.Walk(window);
    return collector.m_Lines;
}
