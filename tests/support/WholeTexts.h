#pragma once
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

// The visible widgets below `root` that cannot show their whole text: a
// label or button narrower or lower than its text needs, or one whose text
// reaches out of a widget that holds it (which cuts it off), a line edit
// lower than a line of text or narrower than its text when
// `wholeEditTexts`. Names them with the reason. The widgets must be laid
// out (shown).
inline QStringList ClippedTexts(QWidget* root, bool wholeEditTexts = true)
{
    QStringList clipped;
    auto check = [&](QWidget* widget, const QString& text, const QSize& needed) {
        if (!widget->isVisible() || text.isEmpty())
            return;
        if (widget->width() < needed.width() || widget->height() < needed.height())
            clipped << widget->objectName() + " \"" + text + "\" " + QString::number(widget->width()) + "x"
                    + QString::number(widget->height()) + " < " + QString::number(needed.width()) + "x"
                    + QString::number(needed.height());
        for (QWidget* outer = widget->parentWidget(); outer && outer != root; outer = outer->parentWidget()) {
            const QRect shown(widget->mapTo(outer, QPoint(0, 0)), needed.boundedTo(widget->size()));
            if (!outer->rect().contains(shown))
                clipped << widget->objectName() + " \"" + text + "\" cut by " + outer->objectName();
        }
    };
    for (QLabel* label : root->findChildren<QLabel*>()) {
        // a label that wraps its words needs only its height for its width
        const QSize needed = label->wordWrap() ? QSize(0, label->heightForWidth(label->width())) : label->sizeHint();
        check(label, label->text(), needed);
    }
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        QSize needed = button->sizeHint();
        if (qobject_cast<QPushButton*>(button)) {
            // a push button's hint keeps the style's minimum width and
            // padding; what its text needs is the text, the icon and a
            // small margin
            const QFontMetrics metrics = button->fontMetrics();
            QString text = button->text();
            text.remove(QLatin1Char('&'));
            const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            needed = needed.boundedTo(QSize(metrics.horizontalAdvance(text) + icon + 8, metrics.height() + 4));
        }
        check(button, button->text(), needed);
    }
    for (QLineEdit* edit : root->findChildren<QLineEdit*>()) {
        const QMargins margins = edit->textMargins();
        const int textWidth = edit->fontMetrics().horizontalAdvance(edit->text()) + margins.left() + margins.right();
        // the text area inside the frame
        const int inside = edit->contentsRect().width() - 2 * 2;
        // a line of text and the frame; a spin box's edit has no frame and
        // shows figures, which need no room below the base line
        const int line = edit->hasFrame() ? edit->fontMetrics().height() + 2 : edit->fontMetrics().ascent();
        if (edit->isVisible() && edit->height() < qMin(edit->sizeHint().height(), line))
            clipped << edit->objectName() + " lower than a line";
        if (edit->isVisible() && wholeEditTexts && textWidth > inside)
            clipped << edit->objectName() + " \"" + edit->text() + "\" cut";
    }
    return clipped;
}
