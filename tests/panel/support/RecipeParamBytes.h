#pragma once
// The panel's RecipeParam file of recipe groups, written from its field
// table: what the recipe memory's tests start the memory from.
#include "PanelFormat.h"

#include <QByteArray>
#include <QDataStream>
#include <QList>
#include <QStringList>

namespace RecipeParamBytes {

struct Element
{
    qint8 connection;
    qint8 words;
    quint16 address;
    qint8 type;
    quint16 total;
    quint16 fraction;
};

struct Group
{
    bool editable = true;
    bool showNumbers = true;   // the recipe editors number the ratios
    bool mayAdd = false;
    bool exchanged = false;   // ratios as the columns of the recipe tables
    bool mapped = false;
    quint16 mapping = 0;
    quint16 ratios = 3;
    QList<Element> elements;
    QList<quint16> data;   // empty: ratios x words, word k = k + 1
    int dataWords = -1;    // >= 0: write this many words instead
    QStringList ratioNames;
    QStringList elementNames;
};

inline int Words(const Group& g)
{
    int words = 0;
    for (const Element& e : g.elements)
        words += e.words;
    return words;
}

// The registers by which a device picks the shown ratio (`select`) or has a
// ratio written to it (`download`): their addresses, -1 for none, and the
// area of both (0 the panel's memory, 1 << 7 the PLC image).
struct Controls
{
    int select = -1;
    int download = -1;
    quint16 area = 0;
};

inline QByteArray RecipeParam(const QList<Group>& groups, const Controls& controls = {})
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    PanelFormat::Pin(s);
    s << true << qint16(groups.size());
    for (const Group& g : groups) {
        s << g.editable << g.showNumbers << g.mayAdd << g.exchanged << g.mapped << qint16(g.mapping) << qint16(g.elements.size())
          << qint16(g.ratios);
        for (int l = 0; l < 6; ++l)
            s << (l == 0 ? g.ratioNames : QStringList());
        for (int l = 0; l < 6; ++l)
            s << (l == 0 ? g.elementNames : QStringList());
        for (const Element& e : g.elements)
            s << e.type;
        s << qint32(g.elements.size());
        int offset = 0;
        for (const Element& e : g.elements) {
            s << qint8(0) << e.connection << qint16(1) << qint8(3) << qint8(16) << e.words << qint16(offset)
              << qint16(e.address);
            offset += e.words;
        }
        QList<quint16> data = g.data;
        const int count = g.dataWords >= 0 ? g.dataWords : Words(g) * g.ratios;
        for (int k = data.size(); k < count; ++k)
            data.append(quint16(k + 1));
        s << qint32(data.size());
        for (quint16 w : data)
            s << w;
        s << qint32(g.elements.size());
        for (const Element& e : g.elements)
            s << e.total;
        s << qint32(g.elements.size());
        for (const Element& e : g.elements)
            s << e.fraction;
    }
    s << qint8((controls.select >= 0 ? 2 : 0) | (controls.download >= 0 ? 4 : 0));
    for (int address : {controls.select, controls.download}) {
        if (address >= 0)
            s << qint16(controls.area) << qint16(address) << qint16(0);
    }
    return bytes;
}

} // namespace RecipeParamBytes
