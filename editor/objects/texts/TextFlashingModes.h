#pragma once
#include <QObject>
#include <QStringList>

// The flashing modes of the text display and the text input, in code order:
// none, the text, the whole object, the background switching to the second
// fill colour. A QObject only for its translation context.
class TextFlashingModes : public QObject
{
    Q_OBJECT
public:
    TextFlashingModes() = delete;

    static QStringList Names();
};
