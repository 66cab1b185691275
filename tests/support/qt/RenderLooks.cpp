#include "support/qt/RenderLooks.h"

#include <QDir>
#include <QImage>

#include <algorithm>

namespace testing_support {

std::string lookName(const ::testing::TestParamInfo<Look>& info)
{
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

void keepRender(const QImage& frame, const QString& fileName)
{
    const QByteArray folder = qgetenv("SCORVANE_RENDER_DIR");
    if (folder.isEmpty()) {
        return;
    }
    const QDir dir(QString::fromLocal8Bit(folder));
    (void)dir.mkpath(QStringLiteral("."));
    (void)frame.save(dir.filePath(fileName));
}

} // namespace testing_support
