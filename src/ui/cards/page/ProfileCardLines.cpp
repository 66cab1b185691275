#include "ui/cards/page/ProfileCardLines.h"

#include "ui/cards/ProfileCardSession.h"
#include "ui/cards/page/CardsTexts.h"
#include "ui/export/B100Actions.h"
#include "ui/room/ScreenWork.h"

namespace cards {

double previewAspect(const ProfileCardSession& session, CardLayout layout)
{
    const QImage preview = session.preview();
    if (!preview.isNull()) {
        return static_cast<double>(preview.width()) / preview.height();
    }
    return static_cast<double>(cardLayoutWidth(layout)) / cardLayoutHeight(layout);
}

bool exportEnabled(const ProfileCardSession& session, bool loading)
{
    const auto& png = session.png();
    return !loading && !session.work()->busy() && !session.actions().work()->busy() && png && session.canExport(*png);
}

QString sizeLine(const ProfileCardSession& session)
{
    if (session.work()->busy()) {
        return CardsTexts::preparingImage();
    }
    if (!session.hasPng()) {
        return {};
    }
    const QSize size = session.pixelSize();
    return CardsTexts::imageSize(size.width(), size.height());
}

} // namespace cards
