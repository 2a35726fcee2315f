#include "project/ProjectWriter.h"

#include "core/DateText.h"
#include "core/FileOps.h"
#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "core/UserPrompts.h"
#include "platform/Cp1252.h"
#include "project/FileValues.h"
#include "project/ItemList.h"
#include "project/ProjectValues.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace vt
{

namespace
{

// The lines holding characters a project file cannot hold that the engineer agreed to save with
// "?" in their place: a later save of the same lines does not ask again.
QStringList& AgreedLines()
{
    static QStringList lines;
    return lines;
}

const QString kRule = QLatin1Char('{') + QString(50, QLatin1Char('=')) + QLatin1Char('}');

void ShowBox(const QString& title, const QString& text, const QString& footer, PromptIcon icon,
             const QString& expanded = {})
{
    TaskMessage(title, text, footer, pbOk, icon, 0, expanded, 0);
}

// The project-manager line of an item as the file's index and the XML item list show it.
QString IndexLine(const TBaseItem& item)
{
    QString s = item.PrjMgrLine();
    qsizetype k = 0;
    while (k < s.size() && s.at(k) == QLatin1Char('!'))
        ++k;
    while (k < s.size() && s.at(k) == QLatin1Char('?'))
        ++k;
    return s.mid(k).trimmed();
}

bool CopyFileAtomically(const QString& from, const QString& to, QString& error)
{
    // The old file's own data as the backup: a second name for it, put in place by a rename, so
    // nothing is read or written again. The new file is then renamed over the project's name and
    // the backup keeps the old data. Where links cannot be made (another file system type, a
    // symbolic link to follow) the bytes are copied.
    if (!QFileInfo(from).isSymLink()) {
        const QByteArray fromPath = QFile::encodeName(from);
        const QByteArray toPath = QFile::encodeName(to);
        for (int attempt = 0; attempt < 8; ++attempt) {
            const QByteArray tmp =
                toPath + ".lnk" + QByteArray::number(QRandomGenerator::global()->generate(), 16);
            if (::link(fromPath.constData(), tmp.constData()) != 0) {
                if (errno == EEXIST)
                    continue;
                break; // copy instead
            }
            if (::rename(tmp.constData(), toPath.constData()) == 0)
                return true;
            ::unlink(tmp.constData());
            break;
        }
    }
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        error = in.errorString();
        return false;
    }
    const QByteArray old = in.readAll();
    if (in.error() != QFileDevice::NoError) {
        error = in.errorString();
        return false;
    }
    in.close();
    if (QFileInfo::exists(to) && !QFileInfo(to).isWritable())
        QFile::setPermissions(to, QFile::permissions(to) | QFileDevice::WriteOwner);
    QSaveFile out(to);
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly) || out.write(old) != old.size() || !out.flush()) {
        error = out.errorString();
        out.cancelWriting();
        return false;
    }
    if (!out.commit()) {
        error = out.errorString();
        return false;
    }
    return true;
}

} // namespace

QString ProjectIndexLine(const TBaseItem& item)
{
    return IndexLine(item);
}

AtomicSaveResult SaveBytesAtomically(const QString& fn, const QByteArray& bytes, bool makeBackup)
{
    AtomicSaveResult r;
    const QFileInfo info(fn);
    if (!info.absoluteDir().exists()) {
        r.stage = AtomicSaveResult::NoFolder;
        r.error = QStringLiteral("folder not found");
        return r;
    }
    const bool exists = info.exists();
    if (exists && !info.isWritable()) {
        const int answer = Prompts().messageDlgCentred(
            QStringLiteral("File ") + fn + QStringLiteral(" exists\nand is marked as read-only\n OVERWRITE?"),
            MsgDlgType::Warning, pbYes | pbNo, 0);
        if (answer != mrYes || !QFile::setPermissions(fn, QFile::permissions(fn) | QFileDevice::WriteOwner)) {
            r.stage = AtomicSaveResult::ReadOnlyRefused;
            r.error = QStringLiteral("the file is read-only");
            return r;
        }
    }
    QSaveFile out(fn);
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly)) {
        r.stage = AtomicSaveResult::Write;
        r.error = out.errorString();
        return r;
    }
    if (out.write(bytes) != bytes.size() || !out.flush() || out.error() != QFileDevice::NoError) {
        r.stage = AtomicSaveResult::Write;
        r.error = out.errorString();
        out.cancelWriting();
        return r;
    }
    if (makeBackup && exists) {
        QString error;
        if (!CopyFileAtomically(fn, BackupFileName(fn), error)) {
            r.stage = AtomicSaveResult::Backup;
            r.error = error;
            out.cancelWriting();
            return r;
        }
    }
    if (!out.commit()) {
        r.stage = AtomicSaveResult::Rename;
        r.error = out.errorString();
        return r;
    }
    return r;
}

void ForgetAgreedQuestionMarks()
{
    AgreedLines().clear();
}

EncodedLines EncodeFileLines(const QStringList& lines)
{
    EncodedLines out;
    qsizetype total = 0;
    for (const QString& l : lines)
        total += l.size() + 2;
    out.bytes.resize(total); // an upper bound: one byte per UTF-16 unit, then CR LF
    char* const begin = out.bytes.data();
    char* d = begin;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        int unencodable = 0;
        char* end = WriteCp1252(line, d, unencodable);
        // CR and LF are the only characters written as those bytes.
        if (std::memchr(d, '\r', std::size_t(end - d)) || std::memchr(d, '\n', std::size_t(end - d))) {
            QString joined = line;
            joined.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
            joined.replace(QLatin1Char('\r'), QLatin1Char(' '));
            joined.replace(QLatin1Char('\n'), QLatin1Char(' '));
            unencodable = 0;
            end = WriteCp1252(joined, d, unencodable); // never longer than the line
        }
        if (unencodable > 0)
            out.linesWithUnencodable.append(i);
        d = end;
        *d++ = '\r';
        *d++ = '\n';
    }
    out.bytes.resize(d - begin);
    return out;
}

void TItemList::AddSaveLines(QStringList& ts)
{
    Renumber();
    TPRJInfo& prj = PRJInfo();
    const QString date = FileTodayText();
    const QString initials = CurrentUserInitials();
    const QString by = date + QStringLiteral(" by ") + initials;

    ts << QChar(kHeaderCodeCurrent) + QStringLiteral(" Vantrose 7 project file created ") + date +
              QLatin1Char(' ') + TimeStrHMS() + QStringLiteral(" by ") + initials + QLatin1Char(' ') +
              VersionTagOfHeader(kHeaderCodeCurrent);
    ts << QStringLiteral("{Version ") + ProgramBuildText() + QLatin1Char('}') << QString();

    // The started line a file gave goes back as read (an empty one stays empty) until Started is
    // changed; only a project that read none is given today's.
    const std::optional<QString> startedAsRead = prj.StartedLineAsRead();
    if (!startedAsRead && prj.Started.isEmpty())
        prj.Started = by;
    ts << (startedAsRead && !startedAsRead->isEmpty()
               ? *startedAsRead
               : QChar(0xE0) + QStringLiteral("  [project started]=") + prj.Started);
    ts << QChar(0xE1) + QStringLiteral("  [last saved]=") + by << QString();

    ts << QStringLiteral("{PROJECT DATA}") << QString();
    for (int n = 1; n <= 4; ++n)
        ts << QStringLiteral("jt%1 [%2]=").arg(n).arg(ProjectFieldLabel(n)) +
                  PrjEscapeField(prj.Field[static_cast<std::size_t>(n)]);
    ts << QString();
    ts << QStringLiteral("jid [ProjectId]=") + prj.GetProjectId();
    QString opts;
    if (prj.SummaryNotes)
        opts += QLatin1Char('N');
    if (prj.PrtPrjIncSummary)
        opts += QLatin1Char('S');
    if (prj.NewBeamAutoOW)
        opts += QLatin1Char('O');
    if (prj.UseAdvSteel == uAdvFlag)
        opts += QLatin1Char('F');
    else if (prj.UseAdvSteel == uAdvIgnore)
        opts += QLatin1Char('I');
    // A line refused when the project was read goes back as read while its settings are unchanged.
    ts << QStringLiteral("js [project options]=") + prj.LineValue(QStringLiteral("js"), opts);
    // The print diagrams of new beams, read by "jg": the line a file gave goes back whole while
    // the settings are as it set them; otherwise a line is written while either is set, so that
    // the project details keep them.
    QString diagrams;
    if (prj.PrtLoadDiagram)
        diagrams += QLatin1Char('L');
    if (prj.PrtBMSFDiagram)
        diagrams += QLatin1Char('B');
    if (const QString asRead = prj.LineValue(QStringLiteral("jg"), QString()); !asRead.isEmpty())
        ts << asRead;
    else if (!diagrams.isEmpty())
        ts << QStringLiteral("jg [print diagrams]=") + diagrams;
    ts << QString();
    ts << QStringLiteral("jl [load entry]=") +
              prj.LineValue(QStringLiteral("jl"), QStringLiteral("dead/live"));
    ts << QStringLiteral("jqa [QA file]=") +
              prj.LineValue(QStringLiteral("jqa"), prj.MakeQAFile ? QStringLiteral("Y") : QStringLiteral("N"))
       << QString();
    // The project's notes (the project details' notes box), a line each; none for no notes.
    if (!UserNotes.isEmpty()) {
        for (const QString& note : UserNotes)
            ts << QStringLiteral("j/=") + PrjEscapeText(note);
        ts << QString();
    }
    // Lines no reader took go back as read (a save loses nothing).
    if (!prj.UnreadLines.isEmpty())
        ts << prj.UnreadLines << QString();

    const int n = ItemCount();
    ts << QStringLiteral("{ ITEMS }") << QString();
    for (int i = 0; i < n; ++i)
        ts << QLatin1Char('{') + IndexLine(*GetItem(i)) + QLatin1Char('}');
    ts << QString();
    ts << QStringLiteral("{ITEM DATA [%1 item%2] }").arg(n).arg(n == 1 ? QString() : QStringLiteral("s"))
       << QString();
    for (int i = 0; i < n; ++i) {
        SendToMain(Msg::wmSetProgress, i + 1, n);
        ts << QString() << kRule << QString();
        TBaseItem* item = GetItem(i);
        if (item->LinesHeldAsRead.empty()) {
            item->AddSaveLines(ts);
        } else {
            // Lines refused whole on reading go back as read in place of the item's own.
            QStringList own;
            item->AddSaveLines(own);
            PutLinesHeldAsRead(*item, own);
            ts << own;
        }
        ts << item->KeptFileLines;
    }
    ts << QString() << kRule << QString();
    ts << QStringLiteral("{Vantrose 7 structural design software. Copyright (c) the makers of Vantrose.}");
    ts << QStringLiteral("{https://www.vantrose.example}");
    ts << QString();
    ts << QStringLiteral("- END OF FILE - [%1 lines written]").arg(ts.size() + 1);
}

bool TItemList::SaveFile(const QString& fn)
{
    if (fn.isEmpty())
        return false;
    const QString footer = QStringLiteral("File name: ") + fn;
    if (!QFileInfo(fn).absoluteDir().exists()) {
        ShowBox(
            QStringLiteral("Project save not possible"),
            QStringLiteral("The specified drive and/or folder is not accessible. Please try saving under a "
                           "different name or to a different drive or folder"),
            footer, PromptIcon::Error);
        return false;
    }
    Prompts().flashMessage(QStringLiteral("Saving project as"), fn, 0);
    AssignItemIds();

    // Every line is built before the disk is touched: an item's error ends the save here.
    QStringList lines;
    AddSaveLines(lines);
    const EncodedLines encoded = EncodeFileLines(lines);
    if (!encoded.linesWithUnencodable.isEmpty()) {
        // Said before anything is written: name the characters and the blocks (items, or the
        // project details) that hold them, and save only when the engineer agrees to "?" in their
        // place. Lines agreed to before are not asked about again.
        QStringList where;
        QStringList asked;
        QList<char32_t> chars;
        QString block = QStringLiteral("Project details");
        int next = 0;
        for (int i = 0; i < lines.size() && next < encoded.linesWithUnencodable.size(); ++i) {
            const QString& l = lines.at(i);
            if (l.startsWith(QLatin1String("Item "), Qt::CaseInsensitive) && l.contains(QLatin1Char('=')))
                block = l.section(QLatin1Char('='), 0, 0).trimmed();
            if (encoded.linesWithUnencodable.at(next) == i) {
                ++next;
                if (AgreedLines().contains(l))
                    continue;
                asked << l;
                if (!where.contains(block))
                    where << block;
                for (char32_t ch : CharsOutsideCp1252(l))
                    if (!chars.contains(ch))
                        chars << ch;
            }
        }
        if (!asked.isEmpty()) {
            const int answer =
                TaskMessage(QStringLiteral("Characters a project file cannot hold"),
                            QStringLiteral("A project file stores Windows-1252 text and cannot hold ") +
                                NameChars(chars) + QStringLiteral(" in ") + where.join(QStringLiteral(", ")) +
                                QStringLiteral(". Save with \"?\" in their place?"),
                            footer, pbYes | pbNo, PromptIcon::Warning, 0, {}, 0);
            if (answer != mrYes) {
                ShowBox(QStringLiteral("Project not saved"),
                        QStringLiteral("Nothing was written. Replace those characters, then save."), footer,
                        PromptIcon::Information);
                return false;
            }
            AgreedLines() << asked;
        }
    }

    // After a read with errors the file as read stays in the backup: the first save makes it, and
    // later saves to the same name do not replace it.
    const QString abs = QFileInfo(fn).absoluteFilePath();
    const bool keepPinned = ReadWithErrors && PinnedBackupOf == abs;
    const AtomicSaveResult r = SaveBytesAtomically(fn, encoded.bytes, !keepPinned);
    switch (r.stage) {
    case AtomicSaveResult::Done:
        break;
    case AtomicSaveResult::NoFolder:
        ShowBox(
            QStringLiteral("Project save not possible"),
            QStringLiteral("The specified drive and/or folder is not accessible. Please try saving under a "
                           "different name or to a different drive or folder"),
            footer, PromptIcon::Error);
        return false;
    case AtomicSaveResult::ReadOnlyRefused:
    case AtomicSaveResult::Backup:
        ShowBox(
            QStringLiteral("Project save cancelled"),
            QStringLiteral("File could not be backed up. Please try saving under a different name or to a "
                           "different drive or folder"),
            footer, PromptIcon::Error, r.error);
        return false;
    case AtomicSaveResult::Write:
    case AtomicSaveResult::Rename:
        ShowBox(QStringLiteral("Project not saved"), QStringLiteral("Could not create file"), fn,
                PromptIcon::Error, r.error);
        return false;
    }
    if (ReadWithErrors)
        PinnedBackupOf = abs;
    SaveOLEData(abs);
    return true;
}

} // namespace vt
