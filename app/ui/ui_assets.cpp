#include "ui_assets.h"

#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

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
    // Every new window (each tooltip, menu and drag image too) converts and sends each size of this
    // icon to the X server: 200 px cost about 9 ms a window. Launchers and task switchers take the
    // large icons from the installed desktop entry's theme icons.
    // Read as PNG: by its name alone, the reader would load every image plug-in to ask about it.
    QImageReader reader(QStringLiteral(":/assets/icon/app-icon.png"), "png");
    reader.setAutoDetectImageFormat(false);
    const QImage full = reader.read();
    QIcon icon;
    for (int side : {32, 64})
        icon.addPixmap(QPixmap::fromImage(full.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    return icon;
}

} // namespace korvane
