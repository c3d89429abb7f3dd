#pragma once
// An object that paints nothing but one picture, put down as it is at its
// top-left corner (a static shape, or a lamp or button whose last paint
// copied its face's kept picture): what it shows under an object above it
// follows from that picture alone, so a face drawn over it and one colour
// can be kept as one picture, named by the pictures under it.
#include <QPixmap>

class PicturedObject
{
public:
    // The picture the object paints, as it stands (as its last paint left
    // it, for an object that repaints whenever what it shows changes);
    // null where it paints anything else.
    virtual QPixmap ShownPicture() const = 0;

protected:
    ~PicturedObject() = default;
};
