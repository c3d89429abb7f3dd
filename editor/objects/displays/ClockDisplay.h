#pragma once
#include "common/AddressTable.h"
#include "common/ObjectClass.h"
#include "common/PanelRecord.h"
#include "displays/ClockFace.h"

#include <QDataStream>

// What the time display and the date display (`Self`, with its data
// `Data`, a ClockFace) are alike: a grey face with the frame of face style
// 1, the flashing bit as their one address, the preview of the editor's
// clock and the lamp record with the date-time face. `Self` gives the text
// of the editor's clock (Formatted()) and the format the panel takes
// (PanelFormat()).
template<typename Self, typename Data>
class ClockDisplay : public ObjectClass<Self, Data>
{
public:
    // Where the panel record takes the form of its address.
    enum Slot { FlashingSlot };

    explicit ClockDisplay(const QRectF& rect, QGraphicsItem* parent = nullptr)
        : ObjectClass<Self, Data>(rect, parent)
    {
        this->m_FaceStyle = 1;
        this->m_Brush = QBrush(QColor(192, 192, 192), Qt::SolidPattern);
    }

    static const AddressTable<Data>& Addresses()
    {
        static const AddressTable<Data> table = {
            AddressRows::FlashingBit<Data, ClockFace, &ClockFace::flashing>(QT_TRANSLATE_NOOP("AddressRoles", "-闪烁-位控制闪烁"),
                                                            FlashingSlot),
        };
        return table;
    }

    // Draws the editor's clock, which becomes the shown text: the object
    // starts no timer, the text follows the clock whenever it is painted.
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        this->showText = static_cast<const Self&>(*this).Formatted();
        this->Paint(painter, *this, this->GetLocalRect(), this->m_Brush, this->showText);
    }

    int CompileToPanel(QDataStream& s, const RecordContext& context) const override
    {
        PanelRecord::WriteLampHead(s, *this);
        ClockFace::CompileToPanel(s, *this, this->m_FaceStyle, this->m_Brush,
                                  static_cast<const Self&>(*this).PanelFormat(),
                                  Addresses().PanelForm(*this, FlashingSlot, context), context);
        return 0;
    }

    void FontTexts(FontTextSink& sink) const { ClockFace::FontTexts(sink); }
};
