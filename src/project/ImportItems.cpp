#include "project/ImportItems.h"

#include "core/FileOps.h"
#include "core/MainLink.h"
#include "core/UserPrompts.h"
#include "platform/Cp1252.h"
#include "project/ItemList.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace vt
{

namespace
{


bool IsHeaderLine(const QString& line)
{
    return line.startsWith(QLatin1Char('i')) || line.startsWith(QLatin1Char('I'));
}

// The kind an item header line makes; Nul for one that makes no item of its own.
TItemTypes KindMadeBy(const QString& header)
{
    const TItemTypes kind = ItemTypeFromLetter(PrjValueChar(header));
    return kind != Nul && ItemTypeIsCreatable(kind) ? kind : Nul;
}

QString CaptionText(const QString& header)
{
    QString t = PrjValueText(header);
    t.replace(QStringLiteral("A stanchion/column"), QStringLiteral("Column"));
    t.replace(QStringLiteral("Steel beam"), QStringLiteral("Beam"));
    return t;
}

void AddInfoLine(QStringList& info, const QString& line)
{
    if (line.startsWith(QChar(0x00E0))) {
        info << QStringLiteral("Project started: ") + PrjValueText(line);
    } else if (line.startsWith(QChar(0x00E1))) {
        info << QStringLiteral("Project last saved: ") + PrjValueText(line);
    } else if (line.size() >= 3 && line.startsWith(QLatin1String("jt")) && line.at(2) >= QLatin1Char('1') &&
               line.at(2) <= QLatin1Char('4')) {
        const QString value = PrjUnescapeField(PrjValueText(line));
        if (!value.isEmpty())
            info << ProjectFieldLabel(line.at(2).unicode() - u'0') + QStringLiteral(": ") + value;
    }
}

} // namespace

ImportHeaderCheck CheckImportHeader(const QString& path)
{
    ImportHeaderCheck r;
    const QByteArray first = ReadFileChars(path, 1);
    if (first.isEmpty())
        return r;
    r.code = static_cast<unsigned char>(first.at(0));
    r.accepted = IsHeaderCode(static_cast<char16_t>(r.code));
    return r;
}

ImportFileData LoadImportFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            (QStringLiteral("Cannot read ") + path + QStringLiteral(": ") + f.errorString()).toStdString());
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw std::runtime_error(
            (QStringLiteral("Cannot read ") + path + QStringLiteral(": ") + f.errorString()).toStdString());
    return ParseImportFile(bytes, path);
}

ImportFileData ParseImportFile(const QByteArray& bytes, const QString& fileName)
{
    ImportFileData data;
    data.fileName = fileName;
    data.info << QStringLiteral("File: ") + fileName;

    // The lines exactly as reading the file would queue them: older lines in the current form
    // (an older file's span or location line would otherwise be lost to its item).
    QStringList lines = DecodeCp1252Lines(bytes);
    if (!ConvertProjectLines(lines))
        return data;
    for (const QString& l : lines)
        AddInfoLine(data.info, l);

    ImportGroup* current = nullptr;
    for (const QString& raw : lines) {
        QString l = raw;
        qsizetype k = 0;
        while (k < l.size() && l.at(k) == QLatin1Char(' '))
            ++k;
        l.remove(0, k);
        // Empty lines, comments and the end-of-file line ("-", which would mark the project saved).
        if (l.isEmpty() || l.startsWith(QLatin1Char('-')) || l.startsWith(QLatin1Char('{')))
            continue;
        if (IsHeaderLine(l)) {
            const TItemTypes kind = KindMadeBy(l);
            if (kind != Nul) {
                ImportGroup g;
                g.kind = kind;
                g.sourceNo = static_cast<int>(data.groups.size()) + 1;
                g.caption =
                    QLatin1Char(' ') + QString::number(g.sourceNo) + QStringLiteral(": ") + CaptionText(l);
                data.groups.push_back(std::move(g));
                current = &data.groups.back();
            }
        }
        if (current)
            current->lines << l;
    }
    return data;
}

ReactionRefRemap RemapReactionRef(QString& line, const std::function<int(int)>& newNumberOf)
{
    ReactionRefRemap r;
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return r;
    const qsizetype n = line.size();
    qsizetype start = eq + 1;
    while (start < n && line.at(start) == QLatin1Char(' '))
        ++start;
    if (start >= n || line.at(start) != QLatin1Char('#'))
        return r;
    // "#", the item number and "R", blanks allowed between as the reference is read.
    qsizetype p = start + 1;
    while (p < n && line.at(p) == QLatin1Char(' '))
        ++p;
    const qsizetype digits = p;
    while (p < n && line.at(p) >= QLatin1Char('0') && line.at(p) <= QLatin1Char('9'))
        ++p;
    if (p == digits || p - digits > 9)
        return r;
    const int from = line.mid(digits, p - digits).toInt();
    while (p < n && line.at(p) == QLatin1Char(' '))
        ++p;
    if (p >= n || (line.at(p) != QLatin1Char('R') && line.at(p) != QLatin1Char('r')))
        return r;
    const int to = newNumberOf ? newNumberOf(from) : 0;
    const QString ref = to > 0 ? QStringLiteral("#%1R").arg(to) : QStringLiteral("?#?R");
    line.replace(start, p + 1 - start, ref);
    r.found = true;
    r.from = from;
    r.to = to > 0 ? to : 0;
    return r;
}

ImportResult AddImportItems(TItemList& list, const ImportFileData& data, std::vector<int> chosen)
{
    ImportResult result;
    const int groupCount = static_cast<int>(data.groups.size());
    chosen.erase(
        std::remove_if(chosen.begin(), chosen.end(), [&](int i) { return i < 0 || i >= groupCount; }),
        chosen.end());
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    if (chosen.empty())
        return result;

    // The numbers the chosen items get here: the item list goes on from its counter, one number
    // for every item it can make (a kind with no constructor here is skipped by the reader).
    std::map<int, int> newNo;
    std::vector<std::pair<int, TItemTypes>> expected; // new number, kind
    int next = list.ItemCounter();
    for (int i : chosen) {
        const ImportGroup& g = data.groups[static_cast<std::size_t>(i)];
        if (!list.Registry().IsRegistered(g.kind))
            continue;
        newNo[g.sourceNo] = ++next;
        expected.emplace_back(next, g.kind);
    }
    const auto numberOf = [&newNo](int source) {
        const auto it = newNo.find(source);
        return it == newNo.end() ? 0 : it->second;
    };

    // The references each added item keeps to items that are not added (by position among them).
    std::vector<std::pair<const ImportGroup*, QStringList>> lostBy;
    for (int i : chosen) {
        const ImportGroup& g = data.groups[static_cast<std::size_t>(i)];
        QStringList lost;
        for (qsizetype k = 0; k < g.lines.size(); ++k) {
            QString line = g.lines.at(k);
            if (!IsHeaderLine(line)) {
                const ReactionRefRemap m = RemapReactionRef(line, numberOf);
                if (m.found && m.to == 0 && !lost.contains(QString::number(m.from)))
                    lost << QString::number(m.from);
            }
            AppendPrjLine(line);
        }
        if (numberOf(g.sourceNo) > 0)
            lostBy.emplace_back(&g, lost);
    }

    const int before = list.ItemCount();
    ProcessCommandLines(list);
    result.added = list.ItemCount() - before;
    if (result.added != static_cast<int>(expected.size()))
        result.numbersOk = false;
    for (std::size_t j = 0; j < expected.size(); ++j) {
        const TBaseItem* item = list.GetItem(before + static_cast<int>(j));
        if (!item || item->Id() != expected[j].first || item->What() != expected[j].second)
            result.numbersOk = false;
    }

    // Unique ids repeated by the added items are made distinct (the existing items keep theirs).
    list.Renumber();
    SendToMain(Msg::wmProjectChanged);

    const QString shortName = QFileInfo(data.fileName).fileName();
    for (std::size_t j = 0; j < lostBy.size(); ++j) {
        if (lostBy[j].second.isEmpty())
            continue;
        const TBaseItem* item = result.numbersOk ? list.GetItem(before + static_cast<int>(j)) : nullptr;
        const int here = item ? item->Id() : expected[j].first;
        result.lostRefs << QStringLiteral(
                               "Item %1 (item %2 of %3) takes loads from item(s) %4 of that project")
                               .arg(here)
                               .arg(lostBy[j].first->sourceNo)
                               .arg(shortName, lostBy[j].second.join(QStringLiteral(", ")));
    }

    if (!result.lostRefs.isEmpty() || !result.numbersOk) {
        QString text;
        if (!result.lostRefs.isEmpty())
            text = QStringLiteral(
                       "Some items added take loads brought forward from items that were not added. "
                       "Those loads are marked \"?\" and taken as 0 until they are entered again:\n") +
                   result.lostRefs.join(QLatin1Char('\n'));
        if (!result.numbersOk)
            text +=
                (text.isEmpty() ? QString() : QStringLiteral("\n\n")) +
                QStringLiteral("Not every item could be added: check the brought-forward loads of the items "
                               "added.");
        TaskMessageArgs args;
        args.title = QStringLiteral("Items added: check brought-forward loads");
        args.text = text;
        args.icon = PromptIcon::Warning;
        Prompts().taskMessage(args);
    }
    return result;
}

} // namespace vt
