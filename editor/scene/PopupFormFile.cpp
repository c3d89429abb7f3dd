#include "PopupForm.h"

#include "HMI.h"
#include "HMIParam.h"
#include "Utility.h"

#include <QDataStream>

int PopupForm::SaveToFile(const QString& path)
{
    return WriteScreenFile(path, 4, [this](QDataStream& s) {
        s << qint16(xpos) << qint16(ypos) << qint16(width) << qint16(height) << qint8(m_Prop.BgColor.red())
          << qint8(m_Prop.BgColor.green()) << qint8(m_Prop.BgColor.blue()) << qint8(IsDisplayCenter ? 1 : 0)
          << qint8(EnableTitleBar ? 1 : 0) << qint8(EnableCloseButton ? 1 : 0) << FormTitle << m_Prop.sheetPath
          << qint8(m_Prop.screenKind) << qint16(m_Prop.commonNo) << m_Name.toUtf8();
    });
}

int PopupForm::LoadFromFile(const QString& path, const RecordContext& context)
{
    return ReadScreenFile(path, 5, [this, &context](QDataStream& s) {
        quint16 x = 0, y = 0, w = 0, h = 0;
        quint8 red = 0, green = 0, blue = 0, center = 0, titleBar = 0, closeButton = 0;
        QString title;
        s >> x >> y >> w >> h >> red >> green >> blue >> center >> titleBar >> closeButton >> title;
        if (s.status() != QDataStream::Ok)
            return false;
        xpos = x;
        ypos = y;
        width = w;
        height = h;
        m_Prop.BgColor = QColor(red, green, blue, 255);
        IsDisplayCenter = center == 1;
        EnableTitleBar = titleBar == 1;
        EnableCloseButton = closeButton == 1;
        FormTitle = title;
        // A window as high as the panel leaves room for its title bar.
        const HMIParam defaults;
        const HMIParam* param = g_HMI ? g_HMI->hmiParam : &defaults;
        if ((EnableTitleBar || EnableCloseButton) && height + 29 >= param->height)
            height -= 30;
        setSceneRect(0, 0, width, height);
        ReadCommonScreenFields(s, context);
        if (context.ProjectAtLeast(ProjectVersion::UnknownMatches("V107"))) {
            QByteArray name;
            s >> name;
            m_Name = NameFromStored(name);
        }
        return s.status() == QDataStream::Ok;
    }, context);
}
