#pragma once
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

#include "AddressWalk.h"
#include "ObjectTypeRow.h"
#include "Operation.h"

#include <any>
#include <functional>

class QDataStream;
class QGraphicsItem;
class QWidget;
class FontTextSink;
struct ObjectTextAccess;
struct RecordContext;
struct StcAddr;
struct StcHisdataSample;
struct StcImgList;
struct StcRecipe;
struct StcTextLib;
struct StcTrendBuffer;
struct StcBarBuffer;
struct StcXYCurves;

// What the row of a type in the object-type table says: class,
// object-name abbreviation, ID prefixes, shape kind and toolbox entry,
// display names, traits, picture walks, how a property swap treats its
// geometry.
struct ObjectTypeFacts
{
    int type = 0;                 // 65536 + n (ObjectTypeNumber)
    QString className;
    QString abbreviation;         // object names (Utility::GetShapeName); empty: none
    QString dialogPrefix;         // property dialog's ID field, where it differs from the abbreviation
    QString warningPrefix;        // load and font-library warnings, where they differ from the abbreviation
    QString pickListPrefix;       // pick lists of a type without object names
    int shapeKind = 0;            // 1..57 the toolbox kind; 0 none (bases and groups)
    bool pointByPoint = false;    // drawn point by point; constructed without a rectangle
    QString chineseName;          // display name (translated in the context "GraphicsItem")
    QString englishName;          // display name in the English interface; empty: the translated Chinese name
    SwapGeometry swapGeometry = SwapGeometry::None;
    unsigned traits = 0;          // ObjectTypeTrait bits
    PictureOrder pictures;
    // The toolbox entry, in the row of the table; null for the bases and the group.
    const ShapeCatalogueEntry* toolbox = nullptr;

    bool Has(ObjectTypeTrait trait) const { return (traits & trait) != 0; }
};

// One screen-object type as the editor knows it: its row's facts and what
// its object family has registered for it (constructor, copy, property
// dialog, address roles, panel record). An operation that no family has
// registered is empty.
struct ObjectType : ObjectTypeFacts
{
    // Called for each address of an object: whether the object uses it, the
    // object's own address record, the role text, whether the address list
    // may edit it in place (0 yes, 1 no) and, for the build's address
    // collection, how the panel uses it.
    using AddressVisitor = std::function<void(bool inUse, StcAddr* addr, const QString& role, int readOnly,
                                              const AddressUses& uses)>;

    // A new object in no scene on `rect` (objects built point by point
    // ignore it).
    using Factory = Operation<QGraphicsItem*(const QRectF& rect)>;
    // Copies every property of `source` into `target`, both of this type.
    using CopyOperation = Operation<void(QGraphicsItem* target, const QGraphicsItem* source)>;
    // The properties of an object as one value, the class's own Properties
    // held in a std::any: what a confirmed property dialog leaves in the
    // dispatcher's copy and what an edit's undo step keeps before and after.
    using PropertiesReader = Operation<std::any(const QGraphicsItem* item)>;
    // Gives `item` the properties read from an object of its type.
    using PropertiesWriter = Operation<void(QGraphicsItem* item, const std::any& properties)>;
    // Runs the type's property dialog on `preview` over `parent`; returns
    // the dialog's result code.
    using PropertyDialogOpener = Operation<int(QGraphicsItem* preview, QWidget* parent)>;
    // Hands every address of `item` to `visit`, in the type's table order;
    // `walk` names the consumer (search, address list, address collection),
    // for which an address may or may not count as in use.
    using AddressRoles = Operation<void(QGraphicsItem* item, const AddressWalk& walk, const AddressVisitor& visit)>;
    // The groups of address records of `item` that the object keeps equal
    // now (a monitor address that is the write address): the address list
    // edits a group's records together.
    using AddressLinks = Operation<QList<QList<StcAddr*>>(QGraphicsItem* item)>;
    // Writes the object's panel record for the context's panel version;
    // 0 = success. The object stays as it is.
    using PanelRecordWriter =
        Operation<int(const QGraphicsItem* item, QDataStream& stream, const RecordContext& context)>;
    // Brings what the object caches about other screens up to date before
    // the build writes it (a frame button the list position of its target).
    using ReferenceUpdate = Operation<void(QGraphicsItem* item)>;
    // The addresses of `item` that a multiple copy advances from copy to
    // copy, in the order the type's project record holds them (an address
    // that the record's own settings leave unused is left out).
    using CopyAddresses = Operation<QList<StcAddr*>(QGraphicsItem* item)>;
    // The picture files of `item` that the project save copies into the
    // project folder: its per-state picture paths (a GIF picture: its file;
    // a bar graph: the face picture its face style shows).
    using PicturePaths = Operation<QStringList(const QGraphicsItem* item)>;
    // The curve buffer of a real-time or XY trend chart, which the
    // Parameter file describes.
    using TrendBufferAccess = Operation<StcTrendBuffer*(QGraphicsItem* item)>;
    // The bar buffer of a data-group display, which the Parameter file
    // describes.
    using BarBufferAccess = Operation<StcBarBuffer*(QGraphicsItem* item)>;
    // The curves of an XY curve chart, whose point registers the
    // communication file reads in tables of their own.
    using XYCurvesAccess = Operation<StcXYCurves*(QGraphicsItem* item)>;
    // The picture list of an object that shows pictures per state, its
    // object name set to the object's name (Utility::GetShapeName).
    using ImageListAccess = Operation<StcImgList*(QGraphicsItem* item)>;
    // Carries an object's text-library link (use flag, library position and
    // name) over to the library list the text library dialog has just
    // written; returns the library whose texts the object takes now, or null
    // (a link that is off stays as it is; a link that is gone is cleared).
    using TextLibRelink = std::function<const StcTextLib*(bool& useLib, qint32& libPos, QString& libName)>;
    // Runs `relink` on the link of an object that can take its state texts
    // from a text library and copies the returned library's texts into it.
    using TextLibUpdate = Operation<void(QGraphicsItem* item, const TextLibRelink& relink)>;
    // What a data-bound object shows of the project: a history-data group
    // or a recipe, by its index. Its property dialog opens only while that
    // group or recipe exists.
    // `required`: the object means nothing without it (a locus chart can do
    // without its recipe: the panel then draws no slots), so its dialog and
    // the build refuse it while it is missing. Deleting the group or recipe
    // takes the object with it either way.
    struct DataBinding
    {
        enum Kind { None, HistoryGroup, Recipe };
        Kind kind = None;
        int index = 0;
        bool required = true;
    };
    using DataBindingAccess = Operation<DataBinding(const QGraphicsItem* item)>;
    // The history-data group or the recipe a data-bound object follows
    // (one of the two is set). `bindAnew`: the project's first group or
    // recipe has just been added and binds the history-data and recipe
    // tables anew (index 0, every column shown); otherwise the one the
    // object shows was edited.
    struct DataSource
    {
        const StcHisdataSample* group = nullptr;
        const StcRecipe* recipe = nullptr;
        bool bindAnew = false;
    };
    // Brings the object into line with `source`; true when it had to lower
    // something the user had chosen (a chart's curve count), which the
    // caller reports.
    using DataSourceFollow = Operation<bool(QGraphicsItem* item, const DataSource& source)>;
    // The group or recipe at `removed` of the object's kind has just been
    // deleted from the project's list, and the object, which showed another
    // one, still stands in a screen: it moves its index down when it stood
    // above `removed` and brings what it derives from its group or recipe
    // into line with the list as it is now.
    using DataRemovalFollow = Operation<void(QGraphicsItem* item, int removed)>;
    // Run on the object just before its property dialog is built (an
    // animation brings its track points into scene coordinates).
    using DialogPreparation = Operation<void(QGraphicsItem* item)>;
    // Run by the build on the object before it collects the object's
    // addresses: brings what the object derives from the project's data up
    // to date (a history chart its cursor registers from its group's
    // items) and checks it; false with the refusal, which stops the build.
    using CollectionPreparation = Operation<bool(QGraphicsItem* item, QString* failure)>;
    // Hands every text the panel draws of `item`, with its font, to `sink`:
    // the texts of the first `langCount` project languages, state by state.
    using FontTexts = Operation<void(const QGraphicsItem* item, int langCount, FontTextSink& sink)>;

    Factory create;
    CopyOperation copyFrom;
    PropertiesReader readProperties;
    PropertiesWriter writeProperties;
    PropertyDialogOpener openPropertyDialog;
    AddressRoles addressRoles;
    AddressLinks addressLinks;
    PanelRecordWriter writePanelRecord;
    ReferenceUpdate followReferences;
    CopyAddresses copyAddresses;
    PicturePaths picturePaths;
    TrendBufferAccess trendBuffer;
    BarBufferAccess barBuffer;
    XYCurvesAccess xyCurves;
    ImageListAccess imageList;
    TextLibUpdate textLibUpdate;
    DataBindingAccess dataBinding;
    DataSourceFollow followDataSource;
    DataRemovalFollow followDataRemoval;
    DialogPreparation prepareDialog;
    CollectionPreparation prepareCollection;
    FontTexts fontTexts;
    // How the text tool bar and the displayed language and state reach the
    // type's texts; null for a type without texts. The family keeps it.
    const ObjectTextAccess* textAccess = nullptr;
};

// The one table of screen-object types: every factory, list, name and
// per-type dispatcher asks it instead of switching on type numbers.
//
// The table holds every type number the editor knows, one row each
// (ObjectTypeRows.cpp: the object bases and the 57 screen-object classes,
// one per shape kind 1..57). Each object family registers the operations of
// its types with the Register functions; its registration function is run
// once, on the first use of the registry (the families of the areas above
// are installed with SetFamilies). Only types of the table can be
// registered. GUI thread only.
class ObjectTypeRegistry
{
public:
    ObjectTypeRegistry() = delete;

    // The type, or null for a number the table does not hold.
    static const ObjectType* Find(int type);
    // The type that shape kind `kind` (1..57) creates, or null.
    static const ObjectType* FindByShapeKind(int kind);
    // Every type number of the table, ascending.
    static QList<int> Types();
    // The 57 screen-object types (those with a shape kind), ascending.
    static QList<int> ScreenObjectTypes();

    // A new object of the type on `rect` (the stream factories' placeholder
    // by default), or null when the type is unknown or has no constructor.
    static QGraphicsItem* Create(int type, const QRectF& rect = QRectF(1, 1, 1, 1));
    // Object-name abbreviation; empty when the type has none.
    static QString Abbreviation(int type);
    // ID prefix of the property dialog and of warnings: their own where the
    // table gives one, else the abbreviation.
    static QString DialogPrefix(int type);
    static QString WarningPrefix(int type);
    // The name prefix of pick lists: the abbreviation, or the pick lists'
    // own for a type without object names (the XY charts).
    static QString PickListPrefix(int type);
    // The type's display name in the interface language (g_CurLang).
    static QString DisplayName(int type);

    // The types whose pictures the walk takes, in its order.
    static QVector<int> PictureTypes(PictureWalk walk);

    // The function registering the families of the areas above this one,
    // which cannot be called from here: the editor's start-up installs it
    // before the registry is first used.
    static void SetFamilies(void (*registerFamilies)());

    // Registration by the object families; false (nothing registered) for a
    // type the table does not hold. A later registration replaces an earlier.
    static bool RegisterFactory(int type, ObjectType::Factory create);
    static bool RegisterCopy(int type, ObjectType::CopyOperation copyFrom);
    static bool RegisterProperties(int type, ObjectType::PropertiesReader read, ObjectType::PropertiesWriter write);
    static bool RegisterPropertyDialog(int type, ObjectType::PropertyDialogOpener open);
    static bool RegisterAddressRoles(int type, ObjectType::AddressRoles roles);
    static bool RegisterPanelRecordWriter(int type, ObjectType::PanelRecordWriter writer);
    static bool RegisterCopyAddresses(int type, ObjectType::CopyAddresses addresses);
    static bool RegisterPicturePaths(int type, ObjectType::PicturePaths paths);
    static bool RegisterTrendBuffer(int type, ObjectType::TrendBufferAccess access);
    static bool RegisterBarBuffer(int type, ObjectType::BarBufferAccess access);
    static bool RegisterImageList(int type, ObjectType::ImageListAccess access);
    static bool RegisterTextLibUpdate(int type, ObjectType::TextLibUpdate update);
    static bool RegisterDataBinding(int type, ObjectType::DataBindingAccess binding);
    static bool RegisterDataSourceFollow(int type, ObjectType::DataSourceFollow follow);
    static bool RegisterDialogPreparation(int type, ObjectType::DialogPreparation prepare);
    static bool RegisterTextAccess(int type, const ObjectTextAccess* access);
    // Every operation of `operations` (not its row's facts) for the type:
    // the one call with which an object class registers itself.
    static bool RegisterOperations(int type, const ObjectType& operations);

    // The usual forms of the operations for a class T with a constructor
    // (rect, parent) or (parent), a CopyFrom(const T&) and its properties.
    template<typename T>
    static ObjectType::Factory RectFactory()
    {
        return [](const QRectF& rect) -> QGraphicsItem* { return new T(rect); };
    }
    template<typename T>
    static ObjectType::Factory PointFactory()
    {
        return [](const QRectF&) -> QGraphicsItem* { return new T(nullptr); };
    }
    template<typename T>
    static ObjectType::CopyOperation CopyFromOf()
    {
        return [](QGraphicsItem* target, const QGraphicsItem* source) {
            static_cast<T*>(target)->CopyFrom(*static_cast<const T*>(source));
        };
    }
    // For a class T with a value type T::Properties, GetProperties() and
    // SetProperties(const Properties&).
    template<typename T>
    static ObjectType::PropertiesReader PropertiesReaderOf()
    {
        return [](const QGraphicsItem* item) -> std::any { return static_cast<const T*>(item)->GetProperties(); };
    }
    template<typename T>
    static ObjectType::PropertiesWriter PropertiesWriterOf()
    {
        return [](QGraphicsItem* item, const std::any& properties) {
            static_cast<T*>(item)->SetProperties(std::any_cast<const typename T::Properties&>(properties));
        };
    }
};
