// The text page's block in the project file: writing it and reading its lines back.

#include "pages/TextPage.h"

#include "core/TextUtils.h"
#include "project/FileValues.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"

namespace vt
{

namespace
{

const QChar kStartOver(0x00AE); // "®"
const QChar kEndOfText(0x00AF); // "¯"
const QChar kEuro(0x20AC);      // "€"
const QChar kNot(0x00AC);       // "¬"
const QChar kQuote(u'"');

// True when the quoted form of the older files would change the line: the reader takes every
// double quote off both ends, turns a line beginning with "#" or "€" into a tab-stop line and "¬"
// into "`".
bool NeedsLiteralForm(const QString& line)
{
    if (line.isEmpty())
        return false;
    return line.startsWith(QLatin1Char('#')) || line.startsWith(kEuro) || line.contains(kNot) ||
           line.startsWith(kQuote) || line.endsWith(kQuote);
}

} // namespace

void TTextPage::AddSaveLines(QStringList& ts)
{
    const QString head = QStringLiteral("Item ") + QString::number(Id()) + QLatin1Char('=');
    if (What() == UTP) {
        ts << head + QStringLiteral("User text page");
        if (!fFileAsRead.isNull() && fSourceFile == fFileResolved)
            ts << QStringLiteral("uf [source file]=") + fFileAsRead;
        else if (!fSourceFile.isEmpty())
            ts << QStringLiteral("uf [source file]=") + fSourceFile;
    } else {
        ts << head + QStringLiteral("Job specific text");
        bool literal = false;
        for (const QString& line : fCoreText)
            literal = literal || NeedsLiteralForm(line);
        // A flag the file gave as neither Y nor N goes back as read: the lines were read literally
        // under it, as they are written.
        if (fKeptCodes.Holds(QStringLiteral("ue")))
            ts << QStringLiteral("ue [literal lines]=") + fKeptCodes.AsRead(QStringLiteral("ue"), {});
        else if (literal || fLiteralGiven)
            ts << QStringLiteral("ue [literal lines]=Y");
        ts << QString(kStartOver) + QStringLiteral(" [start over]");
        for (const QString& line : fCoreText)
            ts << kQuote + line + kQuote;
        ts << QString(kEndOfText);
    }
    ts << QStringLiteral("u# [Unique ID]=") +
              fKeptCodes.AsRead(QStringLiteral("u#"), QString::number(UniqueId()));
    ts << QStringLiteral("ul [link lines]=") +
              fKeptCodes.AsRead(QStringLiteral("ul"), fLinkLines ? QStringLiteral("Y") : QStringLiteral("N"));
    ts << QStringLiteral("up [print ops]=") +
              fKeptCodes.AsRead(QStringLiteral("up"), QString::number(PrtPrjOps));
}

void TTextPage::Process(QString& lcm)
{
    if (lcm.isEmpty())
        return;
    const QChar c0 = lcm.at(0);
    if (c0 == kQuote) {
        // A text line after the page's end line stands after its text: it belongs to no text, and
        // is named and kept where it stood (saved back after the page's lines), never added to it.
        if (fTextEnded && ReadingCurrentFormFile()) {
            KeepUnreadBlockLine(*this, lcm, QStringLiteral("it stands after the page's end line"));
            lcm.clear();
            return;
        }
        QString line;
        if (fLiteralBlock) {
            // Only the one outer pair of quotes goes.
            line = lcm.mid(1);
            if (line.endsWith(kQuote))
                line.chop(1);
        } else {
            line = TrimChar(kQuote, lcm);
            if (line.startsWith(kEuro))
                line = DecodeEuroTabLine(line);
            else if (line.startsWith(QLatin1Char('#')))
                line = DecodeHashTabLine(line);
            line.replace(kNot, QLatin1Char('`'));
        }
        fCoreText << line;
        lcm.clear();
        return;
    }
    if (c0 == QLatin1Char('=') || c0.unicode() == 0x00D8) { // "Ø"
        ShowLinkLoads = false;
        lcm.clear();
        return;
    }
    if (c0 == QLatin1Char('u')) {
        const QString line = lcm;
        lcm.clear(); // every "u" line is the page's, also one it does not know
        if (line.size() < 2)
            return;
        switch (line.at(1).unicode()) {
        case u'#':
            if (const std::optional<int> v = fKeptCodes.ReadWhole(
                    Id(), line, QStringLiteral("u#"), QStringLiteral("unique ID"), 1, kMaxFileUniqueId))
                SetUniqueId(*v);
            break;
        case u'e': {
            // Written "Y" where a line needs it; "N" is the quoted form of the older files. Any
            // other value reads the lines as they stand between their quotes (nothing in them is
            // changed) and is kept as read.
            // The current form writes "Y" or no line: its "N" would read a line the writer wrote
            // literally ("#..." as a tab-stop line) as another, so it is kept as read like any
            // other value. A "Y" the file gives is written back, whatever the lines need.
            static const QStringList codes = {QStringLiteral("Y"), QStringLiteral("N")};
            const std::optional<int> i = fKeptCodes.Read(
                Id(), line, QStringLiteral("ue"), QStringLiteral("literal lines flag"),
                ReadingCurrentFormFile() ? codes.mid(0, 1) : codes,
                QStringLiteral("the page's lines are read as they stand between their quotes"));
            fLiteralBlock = !i || *i == 0;
            fLiteralGiven = i && *i == 0;
            break;
        }
        case u'f':
            if (What() == UTP) {
                const QString asRead = PrjValueText(line);
                fSourceFile = resolvedName(asRead);
                // A name that finds no file (or none at all) is named, and written back as read
                // while the page keeps it, never as the folder it was looked for in.
                fFileAsRead = QString();
                fFileResolved.clear();
                if (asRead.isEmpty() || !UserTextFileExists(fSourceFile)) {
                    if (NoteValueRefusedOnRead(
                            Id(), QStringLiteral("uf"), asRead,
                            asRead.isEmpty()
                                ? QStringLiteral("is empty: the page names no file")
                                : QStringLiteral("names a file that could not be found; the page "
                                                 "shows no lines until it is put back, and the "
                                                 "save writes the name back"))) {
                        fFileAsRead = asRead.isNull() ? QStringLiteral("") : asRead;
                        fFileResolved = fSourceFile;
                    }
                }
                ReadUTP(fSourceFile);
            }
            break;
        case u'l': {
            static const QStringList codes = {QStringLiteral("Y"), QStringLiteral("N")};
            if (const std::optional<int> i = fKeptCodes.Read(Id(), line, QStringLiteral("ul"),
                                                             QStringLiteral("link lines flag"), codes))
                fLinkLines = *i == 0;
            break;
        }
        case u'p':
            // Never read as 0 (no page printed) when it is no whole number: kept as read.
            if (const std::optional<int> v =
                    fKeptCodes.ReadWhole(Id(), line, QStringLiteral("up"), QStringLiteral("print options"),
                                         -kMaxFileInt, kMaxFileInt))
                PrtPrjOps = *v;
            break;
        case u'r':
            if (What() == UTP) {
                fSourceFile = resolvedName(line.mid(2, 255));
                ReadUTP(fSourceFile);
            }
            break;
        default:
            // A key of no page's: in a file of the current form it is named and kept as read.
            if (ReadingCurrentFormFile())
                lcm = line;
            break;
        }
        return;
    }
    if (c0 == kStartOver) {
        // A page of a file of the current form starts empty: its lines are kept whole and in the
        // order the file holds them, wherever its start line stands among them.
        if (!ReadingCurrentFormFile())
            fCoreText.clear();
        lcm.clear();
        return;
    }
    if (c0 == kEndOfText) {
        SetEdited(true);
        fTextEnded = true;
        lcm.clear();
        return;
    }
    // Anything else is the project-file reader's.
}

FileKeyOfLine TTextPage::FileKeyOf(const QString& line) const
{
    using U = FileKeyUse;
    static const FileKeyTable keys(QStringLiteral("u\u00AE\u00AF\""),
                                   {{.key = "\"", .use = U::Repeats, .text = true, .prefix = true},
                                    {.key = "\u00AE", .noValue = true},
                                    {.key = "\u00AF", .noValue = true},
                                    {"ue"},
                                    {.key = "uf", .text = true},
                                    {"u#"},
                                    {"ul"},
                                    {"up"}});
    return keys.Of(line);
}

void TTextPage::FileBlockRead(const QStringList& lines, bool currentForm)
{
    fTextEnded = false;
    if (!currentForm)
        return;
    const QSet<QString> keys = FileLineKeys(lines);
    const auto said = [&](const char* key, const char* field, const QString& taken) {
        if (!keys.contains(QString::fromLatin1(key)))
            NoteMissingFileLine(Id(), QString::fromLatin1(key), QString::fromLatin1(field), taken);
    };
    // The writer marks the lines literal ("ue") wherever one of them needs it: without the mark
    // such a line would be read in the older quoted form and changed. The lines are read as they
    // stand between their quotes, and the missing mark is named.
    // The lines are read again as they stand between their quotes when the mark comes after them
    // (its lines in another order), or is missing where a line needs it.
    if (What() != UTP) {
        // The start and end lines of the page's text.
        for (const QChar c : {kStartOver, kEndOfText})
            if (!keys.contains(QString(c)))
                NoteMissingFileLine(Id(), QString(c),
                                    c == kStartOver ? QStringLiteral("start line of the page's text")
                                                    : QStringLiteral("end line of the page's text"),
                                    QStringLiteral("the page's lines are read as the file holds them"));
    }
    if (What() != UTP) {
        // (A mark refused as read marks nothing: the lines are read as they need.)
        const bool marked = keys.contains(QStringLiteral("ue")) && !HoldsLineAsRead(QStringLiteral("ue"));
        QStringList literal;
        bool needed = false;
        for (const QString& l : lines) {
            if (l.startsWith(kEndOfText))
                break; // (the lines after it are none of the text's)
            if (!l.startsWith(kQuote))
                continue;
            QString line = l.mid(1);
            if (line.endsWith(kQuote))
                line.chop(1);
            needed = needed || NeedsLiteralForm(line);
            literal << line;
        }
        if (marked ? fLiteralBlock : needed)
            fCoreText = literal;
        if (!marked && needed && !HoldsLineAsRead(QStringLiteral("ue")))
            NoteMissingFileLine(
                Id(), QStringLiteral("ue"), QStringLiteral("literal lines flag"),
                QStringLiteral("the page's lines are read as they stand between their quotes"));
    }
    said("u#", "unique ID", QStringLiteral("the page is given a new one"));
    said("ul", "link lines flag",
         fLinkLines ? QStringLiteral("its lines are linked") : QStringLiteral("its lines are not linked"));
    said("up", "print options", QStringLiteral("the page prints its default"));
}

} // namespace vt
