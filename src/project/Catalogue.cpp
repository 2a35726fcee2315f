#include "project/Catalogue.h"

#include "core/FileOps.h"
#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "platform/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace vt
{

namespace
{

const QChar kStartedMark(0x00E0); // "à": the project-started line
const QChar kSavedMark(0x00E1);   // "á": the last-saved line

std::optional<QByteArray> readWholeFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

// Lines split at CR LF, LF or CR.
QStringList splitLines(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

QString trimLeft(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && s.at(i) <= QLatin1Char(' '))
        ++i;
    return s.mid(i);
}

QString afterEquals(const QString& s)
{
    return s.mid(s.indexOf(QLatin1Char('=')) + 1);
}

QString para(const QString& text)
{
    return QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace

CatalogueOptions& KeptCatalogueOptions()
{
    static CatalogueOptions options;
    return options;
}

void SetCatalogueFileMask(const QString& mask)
{
    KeptCatalogueOptions().mask = mask;
}

QStringList CatalogueHead(const QString& title, Colour ground, Colour text)
{
    const QString family = QStringLiteral("font-family: Arial, Helvetica, sans-serif; ");
    auto heading = [&family](const char* tag, int pt) {
        return QString::fromLatin1(tag) + QStringLiteral("{ ") + family + QStringLiteral("font-size: ") +
               QString::number(pt) + QStringLiteral("pt; text-align: center; font-weight: bold;}");
    };
    return {
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">"),
        QStringLiteral("<HTML><HEAD><TITLE>") + title.toHtmlEscaped() + QStringLiteral("</TITLE>"),
        QStringLiteral("<STYLE type=\"text/css\">"),
        QStringLiteral("<!--body{ background-color: ") + ColorToRGBStr(ground) + QStringLiteral(";color: ") +
            ColorToRGBStr(text) + QStringLiteral("; ") + family + QStringLiteral("font-size: 9pt;}"),
        QStringLiteral("p{ ") + family + QStringLiteral("font-size: 9pt;}"),
        heading("h1", 14),
        heading("h2", 12),
        heading("h3", 11),
        heading("h4", 10),
        QStringLiteral("-->"),
        QStringLiteral("</STYLE>"),
        QStringLiteral("</HEAD><BODY>"),
    };
}

QStringList CatalogueMasks(const QString& mask)
{
    QString all = mask;
    all.replace(QLatin1Char(';'), QLatin1Char(','));
    QStringList out;
    for (const QString& field : all.split(QLatin1Char(','))) {
        const QString m = field.trimmed();
        if (!m.isEmpty())
            out << QDir::cleanPath(QFileInfo(m).absoluteFilePath());
    }
    return out;
}

QStringList CatalogueFiles(const QStringList& masks)
{
    QStringList files;
    for (const QString& m : masks) {
        const QFileInfo fi(m);
        for (const QString& path : ListFolderFiles(fi.path(), fi.fileName(), true)) {
            if (path.endsWith(QLatin1Char('~')) || !QFileInfo(path).isFile())
                continue;
            files << path;
        }
    }
    files.sort();
    files.removeDuplicates();
    return files;
}

QStringList CatalogueFileFields(const QStringList& fileLines)
{
    QStringList out;
    // Lines 4 to 16 hold the dates and the project fields.
    const qsizetype last = std::min<qsizetype>(16, fileLines.size());
    for (qsizetype i = 3; i < last; ++i) {
        QString s = trimLeft(fileLines.at(i));
        s.remove(QLatin1Char('"'));
        if (s.startsWith(kStartedMark)) {
            if (s.contains(QLatin1Char('=')))
                out << para(QStringLiteral("Project started: ") + afterEquals(s));
        } else if (s.startsWith(kSavedMark)) {
            if (s.contains(QLatin1Char('=')))
                out << para(QStringLiteral("Last saved: ") + afterEquals(s));
        } else if (s.startsWith(QLatin1String("jt"))) {
            // "jt1 [Job]=Warehouse" -> "Job: Warehouse"; an empty field is left out.
            s = s.mid(s.indexOf(QLatin1Char('[')) + 1);
            const qsizetype close = s.indexOf(QLatin1String("]="));
            if (close >= 0)
                s.replace(close, 2, QStringLiteral(": "));
            if (!s.endsWith(QLatin1String(": ")))
                out << para(s);
        }
    }
    return out;
}

CatalogueResult BuildCatalogue(const CatalogueArgs& args)
{
    CatalogueResult r;
    r.mask = args.mask;
    r.searchText = args.searchText;
    r.html = CatalogueHead(args.title, args.ground, args.text);
    if (args.ask) {
        // The dialog works on copies: a cancelled one changes nothing.
        QString mask = r.mask;
        QString search = r.searchText;
        if (!args.ask(mask, search)) {
            r.cancelled = true;
            return r;
        }
        r.mask = mask;
        r.searchText = search;
    }
    ShowFlashMessage(QStringLiteral("Please wait"), QString());

    const QStringList masks = CatalogueMasks(r.mask);
    const QStringList files = CatalogueFiles(masks);
    const QString expanded = masks.join(QLatin1Char(';')).toHtmlEscaped();

    QStringList& h = r.html;
    h << QStringLiteral("<H2>Zembrick file summary produced ") + args.today.toHtmlEscaped() +
             QStringLiteral("</H2>");
    h << QStringLiteral("<H3>File mask:  <A HREF=\"File mask:") + expanded + QStringLiteral("\">") +
             expanded + QStringLiteral("</A></H3>");
    if (r.searchText.isEmpty())
        h << QStringLiteral("<P>Filter: None - all files catalogued</P>");
    else
        h << QStringLiteral("<P>Filter: Files containing \"") + r.searchText.toHtmlEscaped() +
                 QStringLiteral("\" only</P>");
    const qsizetype countAt = h.size();
    h << QStringLiteral("<HR>");

    if (files.isEmpty())
        h << QStringLiteral("No files found");
    const QString wanted = r.searchText.toUpper();
    const auto n = static_cast<MsgParam>(files.size());
    for (qsizetype i = 0; i < files.size(); ++i) {
        SendToMain(Msg::wmSetProgress, static_cast<MsgParam>(i + 1), n);
        const QString& path = files.at(i);
        const std::optional<QByteArray> bytes = args.readFile ? args.readFile(path) : readWholeFile(path);
        if (!bytes)
            continue;
        const QString text = DecodeCp1252(*bytes);
        if (!text.contains(QLatin1String("jt")))
            continue;
        if (!wanted.isEmpty() && !text.toUpper().contains(wanted))
            continue;
        ++r.filesFound;
        const QString href = QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded()).toHtmlEscaped();
        h << QStringLiteral("<P>") + QString::number(r.filesFound) + QStringLiteral(": FILE: <B><A HREF=\"") +
                 href + QStringLiteral("\">") + QFileInfo(path).fileName().toHtmlEscaped() +
                 QStringLiteral("</A></B></P>");
        h << CatalogueFileFields(splitLines(text));
    }

    h << QStringLiteral("<HR>");
    h.insert(countAt,
             QStringLiteral("<P>") + QString::number(r.filesFound) + QStringLiteral(" files found</P>"));
    h << QStringLiteral("</BODY></HTML>");
    KillFlashMessages();
    return r;
}

QString CatalogueLinkText(const QString& href)
{
    if (href.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QUrl url(href);
        if (url.isValid() && url.isLocalFile())
            return QStringLiteral("file://") + url.toLocalFile();
    }
    return href;
}

QString CatalogueWaitPage()
{
    return QStringLiteral(
        "<HTML><BODY style=\"background-color: #CCCCFF\"><H1>Please wait</H1></BODY></HTML>");
}

} // namespace vt
