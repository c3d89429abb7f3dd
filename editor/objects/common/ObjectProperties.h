#pragma once
#include <QBrush>

// What a property dialog edits of an object, and what an edit's undo step
// keeps of it before and after: the object's face style, its own brush (the
// background of its first face) and the plain struct of its stored
// properties. Place, size, number, pen, transform and stacking are not
// properties: an edit leaves them as they are.
template<typename Data>
struct ObjectProperties
{
    quint8 faceStyle = 0;
    QBrush brush;
    Data data;
};
