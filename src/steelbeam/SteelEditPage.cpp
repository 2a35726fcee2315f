#include "steelbeam/SteelEditPage.h"

#include "core/NumberLocale.h"
#include "core/NumberText.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "project/SteelCatalogue.h"
#include "steelbeam/BaseStlBeam.h"
#include "steelbeam/BeamSteelData.h"
#include "steelbeam/RestraintTable.h"

#include <QRegularExpression>
#include <QtCore/qnamespace.h>

namespace vt
{
namespace
{

const QString kNA = QStringLiteral("N/A");

QString memoText(int code, bool destab)
{
    return EndRestraintText(code, true, destab);
}

} // namespace

QString SteelPageShowList()
{
    QString s = GetSettingStr(cfgSteelSecTypes);
    if (s.isEmpty()) {
        s = QStringLiteral("BCPRSTUVWYZ");
        SetSettingStr(cfgSteelSecTypes, s);
    }
    return s.left(19);
}

QString SectionButtonCaption(const SteelPageFields& f)
{
    if (f.NotDesigned && f.Consider != TStlOrder::soCheck)
        return TBaseStlBeam::NotDesignedName();
    return (f.Members >= 2 ? MultSectPrefix(f.Members) : QString()) + f.SectionName;
}

void ChooseRestraint(SteelPageFields& f, TRestraintConditions choice)
{
    f.Restraint = choice;
    f.PositionsEnabled = choice == srcSome;
    for (int i = 1; i <= 5; ++i) {
        QString& p = f.RestPos[static_cast<std::size_t>(i)];
        if (f.PositionsEnabled) {
            if (p == kNA)
                p.clear();
        } else {
            p = kNA;
        }
    }
    f.UserEffLEnabled = choice == srcUser;
    f.MemosEnabled = choice == srcNone || choice == srcSome;
    for (QString* m : {&f.MemoR1, &f.MemoR2}) {
        if (f.MemosEnabled) {
            if (*m == kNA || m->isEmpty())
                *m = memoText(kDefaultRestraintCode, f.Destab);
        } else {
            *m = kNA;
        }
    }
}

int MemoCode(const QString& memoText)
{
    if (memoText.isEmpty())
        return 0;
    const QChar c = memoText.at(0).toUpper();
    return c >= u'A' && c <= u'G' ? c.unicode() - u'A' + 1 : 0;
}

QString MemoKey(const SteelPageFields& f, const QString& text, int key, bool* handled)
{
    if (handled)
        *handled = false;
    if (!f.MemosEnabled)
        return text;
    int code = MemoCode(text);
    if (code == 0)
        code = kDefaultRestraintCode;
    if (key == Qt::Key_Up)
        code = std::max(1, code - 1);
    else if (key == Qt::Key_Down)
        code = std::min(7, code + 1);
    else if (key >= Qt::Key_A && key <= Qt::Key_G)
        code = key - Qt::Key_A + 1;
    else
        return text;
    if (handled)
        *handled = true;
    return memoText(code, f.Destab);
}

void SetDestabilising(SteelPageFields& f, bool on)
{
    f.Destab = on;
    for (QString* m : {&f.MemoR1, &f.MemoR2})
        if (*m != kNA && MemoCode(*m) > 0)
            *m = memoText(MemoCode(*m), on);
}

void StlGatherFields(const TBeamSteelData& d, SteelPageFields& f)
{
    f = SteelPageFields{};
    f.MinW = d.MinW;
    f.MaxW = d.MaxW;
    f.CantR1EffL = d.CantR1EffLXP;
    f.CantR2EffL = d.CantR2EffLXP;
    f.Destab = d.Destab;
    const auto rsup = [&d](int end) {
        return memoText(UsableRestraintCode(d.RSup[std::size_t(end)]), d.Destab);
    };
    switch (d.RestCond) {
    case srcFull:
        f.MemoR1 = f.MemoR2 = kNA;
        ChooseRestraint(f, srcFull);
        break;
    case srcSome:
        for (int i = 1; i <= 5; ++i)
            f.RestPos[std::size_t(i)] = d.RestXP[std::size_t(i)];
        f.MemoR1 = rsup(1);
        f.MemoR2 = rsup(2);
        ChooseRestraint(f, srcSome);
        break;
    case srcUser:
        f.UserEffL = d.UserEffLXP;
        ChooseRestraint(f, srcUser);
        break;
    default:
        f.MemoR1 = rsup(1);
        f.MemoR2 = rsup(2);
        ChooseRestraint(f, srcNone);
        break;
    }
    f.SpanMaxDef = d.SpanMaxDefXP;
    f.CantR1MaxDef = d.CantR1MaxDefXP;
    f.CantR2MaxDef = d.CantR2MaxDefXP;
    f.Consider = d.SSort == TStlOrder::soCheck   ? TStlOrder::soCheck
                 : d.SSort == TStlOrder::soDepth ? TStlOrder::soDepth
                                                 : TStlOrder::soWeight;
    TStlSection* sec = SectionAt(d.StlSecIdx());
    f.SectionName = sec ? sec->Name() : QString();
    if (const FileRefusal* r = d.Refused.Find(QStringLiteral("bn"))) {
        f.SectionName = r->text;
        f.SectionRefused = true;
    }
    f.Members = d.NoOfSecs();
    f.ShowList = SteelPageShowList();
    for (QChar c : std::as_const(f.ShowList))
        if (!SectionTypeCode(c).isEmpty() && d.UseWhat.contains(c))
            f.Ticked += c;
    f.Grade = d.StlGrade == TStlGrade::S355 ? TStlGrade::S355 : TStlGrade::S275;
    f.FlagIf = d.FlagIf;
    f.WebCheckR1 = d.WebCheckR1;
    f.WebCheckR2 = d.WebCheckR2;
    f.FullPb = d.PrintFullPbCalc;
    f.Details = d.ShowDetails;
    f.Notes = d.Notes;
    // A text read empty takes its default on Apply when it is still empty then.
    const std::pair<const char*, const QString*> defaulted[] = {
        {"CantEffL1", &f.CantR1EffL},  {"CantEffL2", &f.CantR2EffL},     {"UserEffL", &f.UserEffL},
        {"SpanMaxDef", &f.SpanMaxDef}, {"CantMaxDef1", &f.CantR1MaxDef}, {"CantMaxDef2", &f.CantR2MaxDef}};
    for (const auto& [key, text] : defaulted)
        if (text->trimmed().isEmpty())
            f.EmptyWhenRead.insert(QString::fromLatin1(key));
}

void StlScatterFields(const SteelPageFields& f, TBeamSteelData& d, QString* flashText)
{
    // 1: widths and cantilever effective lengths.
    d.MinW = f.MinW;
    d.MaxW = f.MaxW; // a minimum above it is refused before (FirstSteelFieldProblem)
    d.CantR1EffLXP = f.CantR1EffL.trimmed().isEmpty() ? QStringLiteral("2.5L") : f.CantR1EffL.trimmed();
    d.CantR2EffLXP = f.CantR2EffL.trimmed().isEmpty() ? QStringLiteral("2.5L") : f.CantR2EffL.trimmed();
    // 2: deflection limits.
    d.SpanMaxDefXP = f.SpanMaxDef.trimmed().isEmpty() ? QStringLiteral("L/360") : f.SpanMaxDef.trimmed();
    d.CantR1MaxDefXP =
        f.CantR1MaxDef.trimmed().isEmpty() ? QStringLiteral("L/180") : f.CantR1MaxDef.trimmed();
    d.CantR2MaxDefXP =
        f.CantR2MaxDef.trimmed().isEmpty() ? QStringLiteral("L/180") : f.CantR2MaxDef.trimmed();
    // 3: options and the user-entered effective length (a bare number is metres).
    d.Destab = f.Destab;
    d.PrintFullPbCalc = f.FullPb;
    if (f.Restraint == srcUser) {
        QString t = f.UserEffL.trimmed();
        const QString dec = QRegularExpression::escape(QString(CurrentNumberLocale().decimalSeparator));
        if (t.isEmpty()) {
            t = QStringLiteral("1.0L");
            if (flashText)
                *flashText = QStringLiteral("changed to 1.0L");
        } else if (IsAllDigits(t)) {
            t += QStringLiteral(".0 m");
        } else if (QRegularExpression(QStringLiteral("^-?[0-9]*") + dec + QStringLiteral("?[0-9]*$"))
                       .match(t)
                       .hasMatch()) {
            t += QStringLiteral(" m");
        }
        d.UserEffLXP = t;
    } else {
        d.UserEffLXP.clear();
    }
    // 4, 5: restraint and its positions (a disabled position shows "N/A": no restraint).
    // The places given, in the order typed: a box left empty between two given is a place not
    // given, never an empty position of the beam (which the save would write as a line the reader
    // names, with the places after it lost).
    d.RestCond = f.Restraint;
    std::size_t given = 1;
    for (int i = 1; i <= 5; ++i) {
        const QString& p = f.RestPos[std::size_t(i)];
        if (p != kNA && !p.trimmed().isEmpty())
            d.RestXP[given++] = p;
    }
    for (; given <= 5; ++given)
        d.RestXP[given].clear();
    // 6: end conditions.
    d.RSup[1] = static_cast<std::uint8_t>(f.MemosEnabled && MemoCode(f.MemoR1) > 0 ? MemoCode(f.MemoR1) : 5);
    d.RSup[2] = static_cast<std::uint8_t>(f.MemosEnabled && MemoCode(f.MemoR2) > 0 ? MemoCode(f.MemoR2) : 5);
    // 7: members and the section or the order of choosing one.
    d.SetNoOfSecs(f.Members);
    d.SSort = f.Consider;
    if (f.Consider == TStlOrder::soCheck) {
        const int idx = SectionIndexOf(CompactSizeText(f.SectionName));
        if (idx >= 0)
            d.SetStlSecIdx(idx);
    }
    // 8: section types and grade.
    d.UseWhat.clear();
    for (QChar c : f.ShowList)
        if (!SectionTypeCode(c).isEmpty() && f.Ticked.contains(c))
            d.UseWhat += c;
    d.StlGrade = f.Grade;
    // 9: checks, report options and notes.
    d.WebCheckR1 = f.WebCheckR1;
    d.WebCheckR2 = f.WebCheckR2;
    d.FlagIf = f.FlagIf;
    d.ShowDetails = f.Details;
    d.Notes = f.Notes;
}

} // namespace vt
