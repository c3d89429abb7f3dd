#pragma once
#include "HButton.h"
#include "ObjectTypeRegistry.h"
#include "common/ObjectProperties.h"
#include "common/ObjectRecord.h"
#include "common/StateFace.h"
#include "StcImgList.h"
#include "Utility.h"

#include <QList>

#include <type_traits>

// What every screen-object class answers alike. `Self` is the class itself
// (with a Type number and a constructor taking the local rect), `Data` the
// plain struct of its stored properties with their defaults, `Base` the
// shape it is drawn as (a button-like face by default; a chart or a table
// takes GraphicsRectItem): the type number, the display name of the type
// registry, the project record from the class's description of it
// (Record()), the properties as one value and the property copy, a duplicate
// with the common numbering rule, and, for data that lists its faces, one
// per state (Faces()), the pictures of the faces.
template<typename Self, typename Data, typename Base = HButton>
class ObjectClass : public Base, public Data
{
public:
    using Base::Base;
    using DataType = Data;
    using Properties = ObjectProperties<Data>;

    int type() const override { return Self::Type; }

    // The project record: the type number, then the fields of the type's
    // description (Self::Record()), which one engine writes and reads.
    int SaveToStream(QDataStream& s) override
    {
        return ObjectRecord::Save(s, static_cast<const Self&>(*this), Self::Record());
    }
    int LoadFromStream(QDataStream& s, const RecordContext& context) override
    {
        return ObjectRecord::Load(s, static_cast<Self&>(*this), Self::Record(), context);
    }
    QString DisplayName() const override { return ObjectTypeRegistry::DisplayName(Self::Type); }

    // The properties as one value: what the property dialog edits and the
    // edit's undo step keeps. A shape without a button face has no face
    // style (0).
    Properties GetProperties() const
    {
        Properties properties{0, this->m_Brush, static_cast<const Data&>(*this)};
        if constexpr (HasFaceStyle)
            properties.faceStyle = this->m_FaceStyle;
        return properties;
    }
    void SetProperties(const Properties& properties)
    {
        if constexpr (HasFaceStyle)
            this->m_FaceStyle = properties.faceStyle;
        this->m_Brush = properties.brush;
        static_cast<Data&>(*this) = properties.data;
        this->update();
    }

    // Every property: the face style, the object's brush and `Data`; never
    // geometry, position, number, pen, transform or z value.
    void CopyFrom(const Self& other) { SetProperties(other.GetProperties()); }

    // A copy in no scene with this object's place, look and properties and
    // the number of the numbering mode (ObjectRecord::NumberForMode).
    // A class drawn point by point is built from its parent alone and
    // takes this object's points, with their control points, after the
    // copy, whether or not its CopyFrom copies them.
    QGraphicsItem* Duplicate(int numberingMode) const override
    {
        constexpr bool onRect = std::is_constructible<Self, const QRectF&>::value;
        Self* copy = nullptr;
        if constexpr (onRect)
            copy = new Self(this->GetLocalRect());
        else
            copy = new Self(nullptr);
        this->CopyPlacementTo(copy);
        copy->CopyFrom(static_cast<const Self&>(*this));
        if constexpr (!onRect)
            copy->SetPoints(this->GetPoints());
        ObjectRecord::FinishDuplicate(*copy, *this, numberingMode);
        return copy;
    }

    // The faces' pictures, state by state: what the picture list of a new
    // object holds and what an old record's missing list is rebuilt from.
    QList<const StcImage*> FacePictures() const
    {
        QList<const StcImage*> pictures;
        for (const StateFace* face : const_cast<ObjectClass*>(this)->Faces())
            pictures << &face->picture;
        return pictures;
    }

    // The object's name in messages and pick lists ("BBtn0012").
    QString ObjectName() const { return Utility::GetShapeName(Self::Type, quint16(this->m_ControlNo)); }
    // The object's name in load warnings, where the type's warning prefix
    // differs from its abbreviation ("AscS0012" for "AccS0012").
    QString WarningName() const
    {
        return ObjectTypeRegistry::WarningPrefix(Self::Type)
               + QStringLiteral("%1").arg(int(quint16(this->m_ControlNo)), 4, 10, QLatin1Char('0'));
    }

private:
    static constexpr bool HasFaceStyle = std::is_base_of<HButton, Base>::value;
};
