#include "device_page_fixture.h"

#include "editor/device_page/device_config_editor_page.h"
#include "state/device_config_editor.h"

#include <QDir>
#include <QImage>
#include <QPainter>

using namespace korvane;
using devicepagetest::DevicePageTest;

// Renders the page offscreen with unsaved edits and a keyboard of the other model, for a look
// at the header, the badge and the three cards; the PNG lands in the temporary folder.
TEST_F(DevicePageTest, pageRendersWithHeaderAndTheThreeBatteryCards)
{
    loadAll();
    editor().setIdleTime(25000);
    editor().setSleepEnabled(false);
    connectOtherModel();
    DeviceConfigEditorPage page(*container);
    page.resize(1100, 820);
    page.show();
    QCoreApplication::sendPostedEvents();
    QImage image(page.size(), QImage::Format_ARGB32);
    image.fill(QColor(0xf3, 0xf3, 0xf3));
    QPainter painter(&image);
    page.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
    const QString path = QDir::temp().filePath("device_config_page.png");
    ASSERT_TRUE(image.save(path));
    // Not a blank image: the texts and cards leave darker pixels.
    int dark = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            dark += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(dark, 100) << path.toStdString();
}
