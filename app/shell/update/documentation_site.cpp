/*
 * Joins the build-set host, with all its trailing slashes removed, to the given path.
 */
#include "shell/update/documentation_site.h"

namespace korvane {

QString documentationSiteUrl(const QString& path)
{
    QString base = QStringLiteral(KORVANE_UPDATE_HOST);
    while (base.endsWith('/'))
        base.chop(1);
    return base + path;
}

} // namespace korvane
