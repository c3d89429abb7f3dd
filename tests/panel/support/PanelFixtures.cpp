#include "PanelFixtures.h"

#include "ObjectFactory.h"
#include "PanelFormat.h"
#include "TestDefinitions.h"

#include <QDataStream>
#include <QFile>

namespace PanelFixtures {

QString Path(const QString& path)
{
    return QStringLiteral(QN_TEST_SOURCE_DIR) + QStringLiteral("/fixtures/panel/") + path;
}

bool ReadOnto(const QString& path, QWidget* page)
{
    QFile fixture(Path(path));
    if (!fixture.open(QIODevice::ReadOnly))
        return false;
    const QByteArray list = fixture.readAll().append(char(PanelFormat::EndMarker));
    QDataStream s(list);
    PanelFormat::Pin(s);
    ObjectContext context;
    context.parent = page;
    return ObjectFactory::ReadList(s, context) && s.atEnd();
}

} // namespace PanelFixtures
