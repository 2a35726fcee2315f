#include "project/CalcItem.h"
#include "project/NotDesigned.h"

#include "project/FileValues.h"
#include "project/ProjectReader.h"

#include "core/TextUtils.h"
#include "core/UserPrompts.h"

#include <algorithm>

namespace vt
{

namespace
{
[[noreturn]] void Assert(const QString& text, int line)
{
    throw TItemAssertion(text, "ItemCalc", line);
}
} // namespace

QString NotDesignedSummaryLine(const QString& reason)
{
    QString why = reason.trimmed();
    if (!why.isEmpty())
        why[0] = why.at(0).toUpper();
    return QStringLiteral("<!><e>Not designed<->") +
           (why.isEmpty() ? QString() : QStringLiteral(": ") + ReportQuoted(why));
}

QString FailModeList(TFailModes modes)
{
    QStringList texts;
    for (int m = 0; m < kFailModeCount; ++m)
        if (modes.contains(static_cast<TFailMode>(m)))
            texts.append(FailModeText(static_cast<TFailMode>(m)));
    QString text = texts.join(QStringLiteral(", "));
    const qsizetype lastComma = text.lastIndexOf(QLatin1Char(','));
    if (lastComma >= 0)
        text.replace(lastComma, 1, QStringLiteral(" and"));
    if (!text.isEmpty() && text.at(0) >= QLatin1Char('a') && text.at(0) <= QLatin1Char('z'))
        text[0] = text.at(0).toUpper();
    return text;
}

void TCalcItem::AddQALines(QStringList& ts)
{
    Assert(QStringLiteral("TCalcItem.AddQALines called!"), __LINE__);
}

void TCalcItem::FillReacts(int ReactNo, TDurValueArray& values)
{
    values.SetDurVal(duDead, 0);
    values.SetDurVal(duLive, 0);
    values.SetDurVal(duTotal, 0);
    values.SetDurVal(duBF, 0);
}

QString TCalcItem::FailMsg(int Op) const
{
    if (HasUnreadInput()) {
        // The design stopped at the input: the reason is the only verdict there is.
        QString text = UnreadInputText();
        if (!text.isEmpty())
            text[0] = text.at(0).toUpper();
        return QStringLiteral("Member fails: ") + text;
    }
    const QString text = FailModeList(FailModes);
    return text.isEmpty() ? QString() : QStringLiteral("Member fails: ") + text;
}

int TCalcItem::GetStlGrade() const
{
    Assert(QStringLiteral("TCalcItem.SteelGrade called"), __LINE__);
}

void TCalcItem::RCDesign()
{
    Assert(QStringLiteral("TCalcItem.RCDesign called"), __LINE__);
}

void TCalcItem::StlCheck()
{
    Assert(QStringLiteral("TCalcItem.StlCheck called"), __LINE__);
}

void TCalcItem::StlDesign()
{
    Assert(QStringLiteral("TCalcItem.StlDesign called"), __LINE__);
}

void TCalcItem::TimDesign()
{
    Assert(QStringLiteral("TCalcItem.TimDesign called"), __LINE__);
}

void TCalcItem::ClearFailModes()
{
    FailModes.clear();
    FlagModes.clear();
    unread_.clear();
    if (!refused_.empty())
        FailModes.include(fmUnreadInput);
}

void TCalcItem::ClearUnreadInputs()
{
    unread_.clear();
    if (refused_.empty())
        FailModes.exclude(fmUnreadInput);
}

void TCalcItem::NoteUnreadInput(const QString& input, const QString& reason)
{
    FailModes.include(fmUnreadInput);
    for (const UnreadInput& u : unread_)
        if (u.input == input && u.reason == reason)
            return;
    unread_.push_back({input, reason, {}});
}

void TCalcItem::NoteMissingLine(const QString& field, const QString& follows)
{
    FailModes.include(fmUnreadInput);
    const QString told = MissingLineTold(field, follows);
    for (const UnreadInput& u : unread_)
        if (u.input.isEmpty() && u.reason == told)
            return;
    unread_.push_back({QString(), told, MissingLineNamed(field)});
}

QString TCalcItem::UnreadInputText() const
{
    QStringList parts;
    // Texts as read may hold any character: printed as themselves (ReportQuoted). A line missing
    // from the file is named (the sheet's lines tell what follows).
    for (const RefusedValue& r : refused_)
        parts
            << (r.why == kMissingFromFile
                    ? ReportQuoted(MissingLineNamed(r.field))
                    : QStringLiteral("%1 \"%2\" %3").arg(r.field, ReportQuoted(r.text), ReportQuoted(r.why)));
    for (const UnreadInput& u : unread_)
        parts << (u.input.isEmpty() ? ReportQuoted(u.missingLine)
                                    : ReportQuoted(u.input) + QStringLiteral(": ") + ReportQuoted(u.reason));
    return parts.join(QStringLiteral("; "));
}

QStringList TCalcItem::UnreadInputLines() const
{
    QStringList lines;
    // The texts as read may hold any character: they print as themselves (ReportQuoted).
    // A line missing from the file is named in the words of the read's warning.
    for (const RefusedValue& r : refused_)
        lines << (r.why == kMissingFromFile
                      ? QStringLiteral("<e>Input cannot be read:<-> ") +
                            ReportQuoted(MissingLineTold(r.field, kNotDesignedUntilGiven))
                      : QStringLiteral("<e>Input cannot be read:<-> the %1 \"%2\" %3")
                            .arg(r.field, ReportQuoted(r.text), ReportQuoted(r.why)));
    for (const UnreadInput& u : unread_)
        lines << QStringLiteral("<e>Input cannot be read:<-> ") +
                     (u.input.isEmpty()
                          ? ReportQuoted(u.reason)
                          : ReportQuoted(u.input) + QStringLiteral(": ") + ReportQuoted(u.reason));
    lines << QStringLiteral("Not designed: no capacity is checked until the input above is corrected.");
    return lines;
}

void TCalcItem::ZapFailModes()
{
    ClearFailModes();
}

QString TCalcItem::FlagMsg(int FlagPC) const
{
    const QString text = FailModeList(FlagModes);
    if (text.isEmpty())
        return {};
    if (text.contains(QLatin1String(" and ")))
        return text + QStringLiteral(" exceed ") + QString::number(FlagPC) +
               QStringLiteral("% of allowable values");
    return text + QStringLiteral(" exceeds ") + QString::number(FlagPC) +
           QStringLiteral("% of allowable value");
}

void TCalcItem::RefuseFileValue(const QString& key, const QString& field, const QString& text,
                                const QString& why, bool tell)
{
    const bool first = refused_.empty();
    // While a file is read the read's warning names it (and the sheet): no notice of the item's own.
    const bool noted =
        why != kMissingFromFile &&
        NoteValueRefusedOnRead(Id(), key, text, QStringLiteral("the ") + field + QLatin1Char(' ') + why);
    for (RefusedValue& r : refused_)
        if (r.key == key) {
            // A line refused whole for its ";" stays refused so (what follows from it is not news).
            if (r.why != SemicolonInValueProblem())
                r = {key, field, text, why};
            return;
        }
    refused_.push_back({key, field, text, why});
    FailModes.include(fmUnreadInput);
    if (why == kMissingFromFile) {
        // Each line missing is named once: in the read's warning while a project file is read,
        // else in a notice.
        if (!NoteLineMissingFromFile(Id(), key, MissingLineTold(field, kNotDesignedUntilGiven)) &&
            FirstNoticeOfRead(Id(), QStringLiteral("missing ") + key))
            NoteReadNotice(
                QStringLiteral("Item %1: the line \"%2\" (%3) is missing from the project file. The "
                               "item is not designed until the value is given.")
                    .arg(Id())
                    .arg(key, field));
        return;
    }
    if (first && tell && !noted)
        Prompts().messageDlgCentred(
            QStringLiteral("Item %1: the %2 \"%3\" in the project file %4. The item is "
                           "not designed until the value is corrected.")
                .arg(Id())
                .arg(field, ShowControlChars(text), why),
            MsgDlgType::Warning, pbOk, 0);
}

bool TCalcItem::HasMissingLines() const
{
    return std::any_of(refused_.begin(), refused_.end(),
                       [](const RefusedValue& r) { return r.why == kMissingFromFile; });
}

const TCalcItem::RefusedValue* TCalcItem::RefusedValueOf(const QString& key) const
{
    for (const RefusedValue& r : refused_)
        if (r.key == key)
            return &r;
    return nullptr;
}

void TCalcItem::AcceptFileValue(const QString& key)
{
    for (auto it = refused_.begin(); it != refused_.end(); ++it)
        if (it->key == key) {
            refused_.erase(it);
            if (refused_.empty() && unread_.empty())
                FailModes.exclude(fmUnreadInput);
            SetEdited(true);
            return;
        }
}

QStringList TCalcItem::RefusedValueLines() const
{
    QStringList lines;
    lines << QStringLiteral("<e><!>Item %1 is not designed: values in its project file cannot be read")
                 .arg(Id());
    for (const RefusedValue& r : refused_) {
        if (r.why == kMissingFromFile) {
            // A line missing is named in the words of the read's warning.
            QString told = ReportQuoted(MissingLineTold(r.field, kNotDesignedUntilGiven));
            told[0] = told.at(0).toUpper();
            lines << QStringLiteral("<!>") + told + QLatin1Char('.');
            continue;
        }
        lines
            << QStringLiteral("<!>The %1 \"%2\" %3.").arg(r.field, ReportQuoted(r.text), ReportQuoted(r.why));
    }
    lines << QStringLiteral("The item is designed again once the value(s) shown above are corrected.");
    return lines;
}

} // namespace vt
