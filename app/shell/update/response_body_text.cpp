/*
 * Decodes a response body from the charset named in its content type. The content type is split at
 * ';'. The first part is the MIME type, and any later "charset=" parameter picks the decoding.
 * Only UTF-8 is decoded as such; every other charset, known or not, reads as ISO-8859-1.
 */
#include "shell/update/response_body_text.h"

#include <QStringList>

#include <optional>

namespace korvane {

namespace {

enum class Charset { utf8,
    latin1,
    ascii,
    unknown };

Charset charsetNamed(QString name)
{
    name = name.trimmed().toLower();
    // Quotes are stripped after trimming, so ' "UTF-8" ' becomes utf-8; a lone '"' is kept and
    // matches nothing.
    if (name.size() >= 2 && name.startsWith('"') && name.endsWith('"'))
        name = name.mid(1, name.size() - 2);
    if (name == "utf-8" || name == "utf8")
        return Charset::utf8;
    static const QStringList latin1 = {"iso-8859-1", "iso8859-1", "iso_8859-1", "iso_8859-1:1987", "latin1",
        "latin-1", "l1", "ibm819", "cp819", "csisolatin1", "iso-ir-100"};
    if (latin1.contains(name))
        return Charset::latin1;
    static const QStringList ascii = {"us-ascii", "ascii", "us", "iso646-us", "iso_646.irv:1991", "ansi_x3.4-1968",
        "ansi_x3.4-1986", "cp367", "ibm367", "csascii", "iso-ir-6"};
    if (ascii.contains(name))
        return Charset::ascii;
    return Charset::unknown;
}

} // namespace

QString responseBodyText(const QByteArray& body, const QString& contentType)
{
    const QStringList parts = contentType.split(';');
    const QString mimeType = parts.value(0).trimmed().toLower();
    std::optional<QString> charset;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString parameter = parts[i].trimmed();
        // The parameter name is compared without case; the last charset parameter wins, and its
        // value is everything after the first '='.
        if (parameter.section('=', 0, 0).trimmed().compare("charset", Qt::CaseInsensitive) == 0)
            charset = parameter.section('=', 1);
    }
    // Without a charset, "Application/JSON " still reads as UTF-8, since the MIME type was trimmed
    // and lowered; any other type reads as ISO-8859-1.
    if (!charset)
        return mimeType == "application/json" ? QString::fromUtf8(body) : QString::fromLatin1(body);
    // An empty value, as in "application/json; charset=", still counts as present and falls to
    // ISO-8859-1.
    switch (charsetNamed(*charset)) {
    case Charset::utf8:
        return QString::fromUtf8(body);
    case Charset::ascii:
        // Bytes above 127 are not ASCII; they are kept as the ISO-8859-1 reading would.
    case Charset::latin1:
    case Charset::unknown:
        break;
    }
    return QString::fromLatin1(body);
}

} // namespace korvane
