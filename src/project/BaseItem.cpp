#include "project/BaseItem.h"

#include "core/PlainText.h"
#include "core/TextUtils.h"

#include "core/UserPrompts.h"
#include "project/FileKeys.h"

#include <cmath>
#include <stdexcept>

namespace vt
{

namespace
{

ItemWindowPort& nullPort()
{
    static ItemWindowPort port;
    return port;
}
ItemWindowPort* g_port = nullptr;

[[noreturn]] void Assert(const QString& text, int line)
{
    throw TItemAssertion(text, "ItemBase", line);
}

QString ItemPrefix(int id)
{
    return QStringLiteral("Item ") + QString::number(id);
}

void ShowError(const QString& text)
{
    TaskMessageArgs args;
    args.title = QStringLiteral("Error");
    args.text = text;
    args.icon = PromptIcon::Error;
    Prompts().taskMessage(args);
}

// Delphi-style TrimRight: drops trailing characters at or below the blank.
QString TrimRight(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1).unicode() <= u' ')
        --n;
    return s.left(n);
}

// An optionally signed run of decimal digits, nothing else.
bool ParseStrictInt(const QString& text, int& value)
{
    if (text.isEmpty())
        return false;
    qsizetype i = (text.at(0) == QLatin1Char('+') || text.at(0) == QLatin1Char('-')) ? 1 : 0;
    if (i == text.size())
        return false;
    for (qsizetype k = i; k < text.size(); ++k)
        if (text.at(k) < QLatin1Char('0') || text.at(k) > QLatin1Char('9'))
            return false;
    bool ok = false;
    value = text.toInt(&ok);
    return ok;
}

} // namespace

TItemAssertion::TItemAssertion(const QString& text, const char* unit, int line)
    : std::logic_error((text + QStringLiteral(" (") + QString::fromLatin1(unit) + QStringLiteral(", line ") +
                        QString::number(line) + QLatin1Char(')'))
                           .toStdString()),
      text_(text)
{
}

ItemWindowPort& ItemWindows()
{
    return g_port ? *g_port : nullPort();
}

void SetItemWindowPort(ItemWindowPort* port)
{
    g_port = port;
}

TBaseItem::TBaseItem(TItemTypes Wht, int xId, int wn, TWinOps wco)
{
    fWhat = Wht;
    SetId(xId);
    SetWinNo(wn);
    // Cascade the default report window over the item area, eight columns by four rows.
    const int W = static_cast<int>(SendToMain(Msg::wmGetWorkAreaWidth));
    const int H = static_cast<int>(SendToMain(Msg::wmGetWorkAreaHeight));
    TItemRect r;
    r.left = (W / 20) * (xId % 8) + W / 25;
    r.top = (H / 20) * ((xId - 1) % 4) + H / 25;
    r.right = r.left + W / 2;
    // Nearest integer, halves to even.
    r.bottom = r.top + static_cast<int>(std::nearbyint(static_cast<double>(H) * 3.0 / 4.0));
    SetWinRect(r);
    WinCloseOp = wco;
    RetagWin(fWinNo);
}

TBaseItem::~TBaseItem()
{
    // A destructor must not throw: a failing window handler cannot stop the item going.
    try {
        DeleteAllWindows();
    } catch (...) {
    }
}

QStringList& TBaseItem::GetNotes()
{
    Assert(QStringLiteral("TBaseItem.GetNotes called"), __LINE__);
}

int TBaseItem::GetUniqueId()
{
    if (fUniqueId == 0)
        fUniqueId = NextUniqueId();
    return fUniqueId;
}

void TBaseItem::UpdateCaption()
{
    if (const MsgResult window = SendToMain(Msg::wmFindItemWindow, 0, fWinNo))
        ItemWindows().setWindowCaption(window, GetCaption());
}

void TBaseItem::SetScripterVars(ScriptScope& scripter)
{
    scripter.addConstant(QStringLiteral("ProductCode"), QStringLiteral("VT"));
    scripter.addConstant(QStringLiteral("pi"), 3.1415926535897932385);
    const std::pair<const char*, int> ints[] = {
        {"mrOK", 1},    {"mrCancel", 2},      {"mrYes", 6},          {"mrNo", 7},  {"mtWarning", 0},
        {"mtError", 1}, {"mtInformation", 2}, {"mtConfirmation", 3}, {"mbYes", 0}, {"mbNo", 1},
        {"mbOK", 2},    {"mbCancel", 3},      {"mbYesNo", 13},
    };
    for (const auto& [name, value] : ints)
        scripter.addConstant(QString::fromLatin1(name), value);
    scripter.addVariable(QStringLiteral("WindowTitle"), &ScriptCaption);
    scripter.addVariable(QStringLiteral("PrjMgrLine"), &ScriptPrjMgrLine);
}

std::unique_ptr<TBaseItem> TBaseItem::CreateCopy() const
{
    auto copy = std::make_unique<TBaseItem>(fWhat, 0, 0, woUnknown);
    copy->PrtPrjOps = DefPrint();
    return copy;
}

std::unique_ptr<TBaseItem> TBaseItem::WholeCopy() const
{
    std::unique_ptr<TBaseItem> copy = CreateCopy();
    if (!copy)
        throw std::runtime_error("the item could not be copied");
    // A kind's constructor starts from its default print choices (or none); the copy prints what
    // the original prints.
    copy->PrtPrjOps = PrtPrjOps;
    return copy;
}

int TBaseItem::DefPrint() const
{
    Assert(ItemPrefix(fId) + QStringLiteral(" TBaseItem.DefPrint called"), __LINE__);
}

std::unique_ptr<TJPEG> TBaseItem::JPEG(int ImageNo, TBMPRect Sz)
{
    Assert(QStringLiteral("Virtual function JPEG called"), __LINE__);
}

bool TBaseItem::Renumber(int OldId, int NewId)
{
    if (OldId == NewId)
        return false;
    const bool mine = OldId == fId;
    if (mine) {
        SetEdited(true);
        SetId(NewId);
    }
    return mine;
}

void TBaseItem::AddQALines(QStringList& ts)
{
    Assert(QStringLiteral("TBaseItem.AddQALines called!"), __LINE__);
}

void TBaseItem::AddSaveLines(QStringList& ts)
{
    Assert(QStringLiteral("TBaseItem.AddSaveLines called"), __LINE__);
}

void TBaseItem::AddSummaryLines(QStringList& ts)
{
    Assert(QStringLiteral("TBaseItem.AddSummaryLines called"), __LINE__);
}

void TBaseItem::Clear()
{
    DispLines.clear();
    PrintLines.clear();
}

void TBaseItem::ClearNotes()
{
    Assert(ItemPrefix(fId) + QStringLiteral(": TBaseItem.ClearNotes called"), __LINE__);
}

void TBaseItem::CopyFrom(const TBaseItem& other)
{
    Assert(ItemPrefix(fId) + QStringLiteral(": TBaseItem.CopyFrom called"), __LINE__);
}

void TBaseItem::CreatePDF(const QString& fn)
{
    Assert(ItemPrefix(fId) + QStringLiteral(": TBaseItem.CreatePDF called"), __LINE__);
}

void TBaseItem::DeleteAllWindows()
{
    for (int i = 0; i <= 9; ++i)
        SendToMain(Msg::wmCloseItemWindows, 973, fWinNo + i);
}

void TBaseItem::Refresh(int DebugTrack)
{
    if (SendToMain(Msg::wmFindItemWindow, 0, fWinNo) != 0)
        Disp(false);
}

void TBaseItem::RetagWin(int NewTag)
{
    if (std::abs(NewTag) == fWinNo)
        return;
    const int old = fWinNo;
    if (const MsgResult window = SendToMain(Msg::wmFindItemWindow, 0, fWinNo))
        ItemWindows().setWindowTag(window, NewTag);
    SetWinNo(NewTag);
    // The item's other windows are found by numbers in the same block: they follow, or they would
    // be left showing the item as it was.
    if (old != 0)
        ItemWindows().retagItemWindows(old, NewTag, fId);
}

void TBaseItem::XMLSaveToNode(TXmlNode& Node)
{
    Assert(ItemPrefix(fId) + QStringLiteral(": TBaseItem.XMLSaveToNode called"), __LINE__);
}

void TBaseItem::Disp(bool BTF)
{
    Assert(ItemPrefix(fId) + QStringLiteral(": TBaseItem.Disp called ??"), __LINE__);
}

void TBaseItem::Edit()
{
    Assert(QStringLiteral("TBaseItem.Edit called"), __LINE__);
}

void TBaseItem::Process(QString& lcm)
{
    Assert(QStringLiteral("TBaseItem.Process called!"), __LINE__);
}

void TBaseItem::AddLine(const QString& line)
{
    DispLines.append(line);
    PrintLines.append(line);
}

void TBaseItem::AddSpacedLine(const QString& line)
{
    AddLine(QString());
    AddLine(line);
}

void TBaseItem::AddSpacedPrintLine(const QString& line)
{
    PrintLines.append(QString());
    PrintLines.append(line);
}

void TBaseItem::AddNoteLines(QStringList* notes)
{
    if (!notes)
        return;
    // The sheet leaves out empty lines at the end; the notes themselves keep every line typed or
    // read, so a save writes them all back.
    QStringList shown = *notes;
    TrimNotes(shown);
    if (shown.isEmpty())
        return;
    AddLine(QString());
    MergeNotes(&shown, &DispLines, 0, true);
    MergeNotes(&shown, &PrintLines, 0, true);
}

void TBaseItem::SetViewerPos() const
{
    ItemWindows().setNextViewerPos(fWinRect.left, fWinRect.top, fWinRect.right - fWinRect.left,
                                   fWinRect.bottom - fWinRect.top);
}

void TBaseItem::storeId(int value)
{
    const int old = fId;
    fId = value;
    if (fNumbersObserver && old != value)
        fNumbersObserver->ItemIdChanged(*this, old);
}

void TBaseItem::storeWinNo(int value)
{
    const int old = fWinNo;
    fWinNo = value;
    if (fNumbersObserver && old != value)
        fNumbersObserver->ItemWinNoChanged(*this, old);
}

void TBaseItem::SetUniqueId(int value)
{
    fUniqueId = value;
    RaiseUniqueIdCounter(value);
}

float TBaseItem::ReactionRefValue(QString& ref) const
{
    const auto invalid = [&ref]() {
        ref += QLatin1Char('?');
        return 0.0f;
    };
    if (ref.isEmpty() || ref.at(0) != QLatin1Char('#'))
        return invalid();
    const qsizetype r = ref.indexOf(QLatin1Char('R')); // 0-based: the "R" must follow "#" and a digit
    if (r < 2 || r + 1 >= ref.size())
        return invalid();
    const QChar which = ref.at(r + 1);
    if (which != QLatin1Char('1') && which != QLatin1Char('2'))
        return invalid();
    int itemNo = 0;
    if (!ParseStrictInt(ref.mid(1, r - 1), itemNo))
        return invalid();
    // Reactions come only from earlier items: list order is the order of calculation, so this
    // item and later ones have no reactions yet for this pass.
    if (itemNo <= 0 || itemNo >= fId)
        return invalid();
    if (!MainLink::current())
        return invalid();
    const bool r1 = which == QLatin1Char('1');
    const QChar last = ref.at(ref.size() - 1);
    Msg msg;
    if (last == QLatin1Char('D'))
        msg = r1 ? Msg::wmGetItemR1Dead : Msg::wmGetItemR2Dead;
    else if (last == QLatin1Char('L'))
        msg = r1 ? Msg::wmGetItemR1Live : Msg::wmGetItemR2Live;
    else
        msg = r1 ? Msg::wmGetItemR1Total : Msg::wmGetItemR2Total;
    const float value = SendToMainFloat(msg, itemNo);
    // The main window answers NaN for an item it does not know or that has no reactions.
    if (!std::isfinite(value))
        return invalid();
    return value;
}

void TrimNotes(QStringList& notes)
{
    try {
        for (qsizetype i = notes.size() - 1; i >= 0; --i) {
            notes[i] = TrimRight(notes[i]);
            if (!notes[i].isEmpty())
                break;
            notes.removeAt(i);
        }
    } catch (const std::exception& e) {
        ShowError(QStringLiteral("Error trimming notes: ") + QString::fromStdString(e.what()));
    }
}

void KeepLeadingEmptyNotes(QStringList& notes, const QStringList& blockLines, const QString& key,
                           bool emptyLineForNone)
{
    // (Every line of every block is asked: the key's characters are compared in place.)
    const auto startsWithKey = [&](const QString& l) {
        if (l.size() < key.size())
            return false;
        for (qsizetype i = 0; i < key.size(); ++i)
            if (l.at(i) != key.at(i))
                return false;
        return true;
    };
    qsizetype lines = 0;
    for (const QString& l : blockLines)
        if (startsWithKey(l) && WholeFileKey(l) == key)
            ++lines;
    // One empty line alone is the writer's line for no notes.
    if (emptyLineForNone && lines <= 1)
        return;
    for (qsizetype i = notes.size(); i < lines; ++i)
        notes.prepend(QString());
}

namespace
{
// Every `from` replaced by `to`, left to right without overlaps (as QString::replace), in one pass
// that builds a new text: linear in the text's length however many matches there are.
// The first `from` in `text` at or after `start`, found by the places of its first carriage return
// (or of its first character): a character search, far quicker than a general string search where
// that character is rare, as a line break is in notes.
qsizetype FindFrom(QStringView text, QStringView from, qsizetype start)
{
    qsizetype k = from.indexOf(QLatin1Char('\r'));
    if (k < 0)
        k = 0;
    const QChar anchor = from[k];
    for (qsizetype at = text.indexOf(anchor, start + k); at >= 0; at = text.indexOf(anchor, at + 1))
        if (text.sliced(at - k).startsWith(from))
            return at - k;
    return -1;
}

QString ReplaceAll(const QString& text, const QString& from, const QString& to)
{
    qsizetype at = FindFrom(text, from, 0);
    if (at < 0)
        return text;
    QString out;
    out.reserve(text.size() +
                (to.size() > from.size() ? text.size() / from.size() * (to.size() - from.size()) : 0));
    qsizetype done = 0;
    while (at >= 0) {
        out.append(QStringView(text).mid(done, at - done));
        out.append(to);
        done = at + from.size();
        at = FindFrom(text, from, done);
    }
    out.append(QStringView(text).mid(done));
    return out;
}
} // namespace

namespace
{
ItemWorkObserver* g_workObserver = nullptr;
} // namespace

void SetItemWorkObserver(ItemWorkObserver* observer)
{
    g_workObserver = observer;
}

void NoteItemWorked(const TBaseItem& item)
{
    if (g_workObserver)
        g_workObserver->Worked(item);
}

void MergeNotes(QStringList* given, QStringList* list, int prefixKind, bool blankFirst)
{
    if (!given)
        return;
    // Laid out from a copy: empty lines at the end are not printed, but the item's notes keep them.
    QStringList trimmed = *given;
    TrimNotes(trimmed);
    const QStringList* notes = &trimmed;
    if (!list || notes->isEmpty())
        return;

    bool tagged = false;
    for (const QString& line : *notes)
        tagged = tagged || HasMarkupCode(line);
    // Notes are the engineer's own words: they print as typed, each "<" as text (ReportQuoted), so
    // "<b>bold</b> & café" prints those characters. Notes that look like markup keep their lines.
    if (tagged) {
        try {
            for (const QString& line : *notes)
                list->append(ReportQuoted(line));
        } catch (const std::exception& e) {
            ShowError(QStringLiteral("Error merging tagged notes: ") + QString::fromStdString(e.what()));
        }
        return;
    }

    try {
        const QString crlf = QStringLiteral("\r\n");
        const QChar para(0x0E);
        QString text = notes->join(crlf);
        text = ReplaceAll(text, QStringLiteral("\n \r"), QStringLiteral("\n "));
        text = ReplaceAll(text, crlf + crlf + crlf, QString(2, para));
        text = ReplaceAll(text, crlf + crlf, QString(para));
        text = ReplaceAll(text, QStringLiteral(" \r\n "), QStringLiteral(" "));
        text = ReplaceAll(text, QStringLiteral(" \r\n"), QStringLiteral(" "));
        text = ReplaceAll(text, QStringLiteral("\r\n "), QStringLiteral(" "));
        text = ReplaceAll(text, crlf, QStringLiteral(" "));

        if (blankFirst)
            list->append(QString());
        QString prefix;
        if (prefixKind == 1)
            prefix = QStringLiteral("<]>");
        else if (prefixKind == 2)
            prefix = QStringLiteral("<}>");
        prefix += QStringLiteral("<n><@>");

        const QStringList paragraphs = text.split(para);
        for (qsizetype i = 0; i + 1 < paragraphs.size(); ++i)
            list->append(paragraphs[i].isEmpty() ? QString() : prefix + ReportQuoted(paragraphs[i]));
        if (!paragraphs.last().isEmpty())
            list->append(prefix + ReportQuoted(paragraphs.last()));
    } catch (const std::exception& e) {
        ShowError(QStringLiteral("Error merging untagged notes: ") + QString::fromStdString(e.what()));
    }
}

TBeamLoadList* GetBeamLoads(int id)
{
    auto* list = ResultAsObject<TBeamLoadList>(SendToMain(Msg::wmGetBeamLoadList, id));
    if (!list)
        ShowError(QStringLiteral("Could not find beam load list for item ") + QString::number(id));
    return list;
}

TBeamSteelData* GetBeamSteelData(int id)
{
    auto* data = ResultAsObject<TBeamSteelData>(SendToMain(Msg::wmGetBeamSteelData, id));
    if (!data)
        ShowError(QStringLiteral("Could not find beam steel data for item ") + QString::number(id));
    return data;
}

TBaseStlSection* GetStlSec(int id)
{
    auto* sec = ResultAsObject<TBaseStlSection>(SendToMain(Msg::wmGetItemSteelSection, id, 79));
    if (!sec)
        throw TItemAssertion(QStringLiteral("GetStlSec item ") + QString::number(id) +
                                 QStringLiteral(" failed"),
                             "DataShortcuts", __LINE__);
    return sec;
}

bool ItemIsS355(int id)
{
    return SendToMain(Msg::wmGetItemSteelGrade, id) == 1;
}

} // namespace vt
