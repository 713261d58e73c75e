#pragma once

#include <QByteArray>
#include <QString>

namespace korvane {

// The text of a response body: UTF-8 for "application/json" without a charset, else the charset
// the content type names when it is UTF-8, ISO-8859-1 or US-ASCII, else ISO-8859-1.
QString responseBodyText(const QByteArray& body, const QString& contentType);

} // namespace korvane
