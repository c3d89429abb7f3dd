#pragma once
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

// The visible widgets below `root` that cannot show their whole text: a
// label or button narrower or lower than its text needs, a line edit lower
// than a line of text or narrower than its text when `wholeEditTexts`.
// Names them with the reason. The widgets must be laid out (shown).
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
    };
    for (QLabel* label : root->findChildren<QLabel*>()) {
        // a label that wraps its words needs only its height for its width
        const QSize needed = label->wordWrap() ? QSize(0, label->heightForWidth(label->width())) : label->sizeHint();
        check(label, label->text(), needed);
    }
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>())
        check(button, button->text(), button->sizeHint());
    for (QLineEdit* edit : root->findChildren<QLineEdit*>()) {
        const QMargins margins = edit->textMargins();
        const int textWidth = edit->fontMetrics().horizontalAdvance(edit->text()) + margins.left() + margins.right();
        // the text area inside the frame
        const int inside = edit->contentsRect().width() - 2 * 2;
        if (edit->isVisible() && edit->height() < edit->sizeHint().height())
            clipped << edit->objectName() + " lower than a line";
        if (edit->isVisible() && wholeEditTexts && textWidth > inside)
            clipped << edit->objectName() + " \"" + edit->text() + "\" cut";
    }
    return clipped;
}
