#pragma once
#include "HButton.h"
#include "ObjectTypeRegistry.h"
#include "common/ButtonRecord.h"

// What every button-like screen-object class answers alike. `Self` is the
// class itself (with a Type number and a constructor taking the local rect),
// `Data` the plain struct of its stored properties with their defaults:
// the type number, the display name of the type registry, the property
// copy and a duplicate with the common numbering rule. Whatever the class
// keeps outside `Data` (the panel triples of the last build) is never copied.
template<typename Self, typename Data, typename Base = HButton>
class ObjectClass : public Base, public Data
{
public:
    using Base::Base;

    int type() const override { return Self::Type; }
    QString DisplayName() const override { return ObjectTypeRegistry::DisplayName(Self::Type); }

    // Every property: the face style, the object's brush and `Data`; never
    // geometry, position, number, pen, transform or z value.
    void CopyFrom(const Self& other)
    {
        this->m_FaceStyle = other.m_FaceStyle;
        this->m_Brush = other.m_Brush;
        static_cast<Data&>(*this) = static_cast<const Data&>(other);
        this->update();
    }

    // A copy in no scene with this object's place, look and properties and
    // the number of the numbering mode (ButtonRecord::NumberForMode).
    QGraphicsItem* Duplicate(int numberingMode) const override
    {
        auto* copy = new Self(this->GetLocalRect());
        this->CopyPlacementTo(copy);
        copy->CopyFrom(static_cast<const Self&>(*this));
        ButtonRecord::FinishDuplicate(*copy, *this, numberingMode);
        return copy;
    }
};
