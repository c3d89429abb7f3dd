#pragma once
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QThread>

class HMIParam;
class QDataStream;
struct RecordContext;

// Start-up, screen saver, touch and boot-picture settings of the panel. The
// object is also the boot-logo conversion thread: its run turns the chosen
// pictures into the two boot files in <work folder>/PreCompiled/Logo.
class HMIStart : public QThread
{
    Q_OBJECT
public:
    explicit HMIStart(QObject* parent = nullptr);
    ~HMIStart() override;

    qint8 startFrame = 0;            // position in the frame list (-1: none)
    bool touchSound = true;
    qint8 flashPeriod = 1;           // x 100 ms
    bool screenSaver = false;
    qint8 screenSaverFrame = 0;      // position in the frame list
    qint8 screenSaverTime = 3;       // minutes
    qint8 defaultLanguage = 0;       // index of the project language shown at start
    bool pressEffect = true;
    QColor pressEffectColor = QColor(0, 0, 0);
    bool systemMenu = true;          // long press on the upper right corner
    qint8 systemMenuPressTime = 5;   // seconds
    bool externalPictures = false;
    bool stage1On = false;
    bool stage2On = false;
    QString stage1Path;              // the picture as the user chose it
    QString stage1Copy;              // full path of the project's copy
    QString stage2Path;
    QString stage2Copy;
    bool fitScreen = true;

    // Working state of the conversion, never streamed.
    bool stage1Ready = true;         // <work>/PreCompiled/Logo/uboot_logo.bmp is current
    bool stage2Ready = true;         // the same for kernel_logo.out
    QString stage1Hash;              // SHA-256 hex of the picture last converted
    QString stage2Hash;
    bool forceConversion = false;

    // The panel whose screen size the pictures are fitted to; the open
    // project's when none is set.
    const HMIParam* panelParam = nullptr;

    int SaveToStream(QDataStream& s) const;
    int LoadFromStream(QDataStream& s, const RecordContext& context);

    // Converters of the two stages; the thread calls them.
    void MakeUbootLogo(const QString& copyPath);
    void MakeKernelLogo(const QString& copyPath);
    // Put the panel model's default boot file of a stage in place; false for
    // a model without boot pictures, a missing default or a failed copy.
    bool CopyDefaultUbootLogo();
    bool CopyDefaultKernelLogo();

    static QString LogoDir();   // <work folder>/PreCompiled/Logo

protected:
    void run() override;

private:
    const HMIParam* Panel() const;
    // The panel's native landscape size; empty without a panel.
    QSize NativeScreenSize() const;
    QImage LoadFitted(const QString& path) const;
    // One stage of the run: convert the copy unless its last conversion is current.
    void RunStage(const QString& copy, QString& hash, bool& ready, const QString& resultName,
                  void (HMIStart::*convert)(const QString&));
    bool CopyDefaultLogo(const QString& suffix, const QString& targetName, QString& path, QString& copy,
                         QString& hash);
};
