#include "ui_assets.h"

#include <QIcon>

static void initUiAssetsResource()
{
    Q_INIT_RESOURCE(ui_assets);
}

namespace korvane {

void initUiAssets()
{
    initUiAssetsResource();
}

QIcon applicationIcon()
{
    initUiAssets();
    return QIcon(QStringLiteral(":/assets/icon/app-icon.png"));
}

} // namespace korvane
