#pragma once

// The sets of section types a beam or a column may be given, for the tests that sweep them, and
// what each type of the loaded section tables gives a member in a grade, worked here from the
// tables themselves (which letters they hold, which sections are cold-formed hollow sections and so
// made in S355 only).
//
// The sweep takes each single type letter a project file may give, the sets the issue and the
// editors meet (the cold-formed hollow sections alone, mixed with rolled types) and, with
// VANTROSE_TYPE_SETS=all, every set of the letters the editor shows.

#include "project/FieldDomain.h"
#include "project/SteelCatalogue.h"
#include "project/SteelUtils.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace vt::test
{

inline std::vector<QString> SectionTypeSetsToSweep(const QString& shown)
{
    std::vector<QString> sets;
    if (qEnvironmentVariable("VANTROSE_TYPE_SETS") == QLatin1String("all")) {
        for (unsigned mask = 1; mask < (1u << shown.size()); ++mask) {
            QString s;
            for (qsizetype i = 0; i < shown.size(); ++i)
                if (mask & (1u << i))
                    s += shown.at(i);
            sets.push_back(s);
        }
        return sets;
    }
    for (const QChar c : SectionTypeLetters())
        sets.push_back(QString(c));
    for (const char* s : {"UVW", "UV", "VW", "BC", "BU", "CW", "CUVW", "RSTUVW", "PT", "AUDV"})
        sets.push_back(QString::fromLatin1(s));
    return sets;
}

// The last section of `letter` in weight order that a member in `grade` may be given (made in the
// grade and kept by `takes`), or null.
inline TStlSection* LastOfType(QChar letter, TStlGrade grade,
                               const std::function<bool(const TStlSection&)>& takes)
{
    TStlSection* last = nullptr;
    for (TStlSection* s = SteelCatalogue().FirstSec(TStlOrder::soWeight); s;) {
        if (s->SecCode() == letter && !s->NotMadeIn(grade) && takes(*s))
            last = s;
        const TBaseStlSection* next = s->Next[std::size_t(TStlOrder::soWeight)];
        s = next ? SectionAt(next->IdxNo()) : nullptr;
    }
    return last;
}

// The reason line of one type, where the member finds no section: worked from the tables.
inline QString ExpectedTypeReason(QChar letter, TStlGrade grade,
                                  const std::function<bool(const TStlSection&)>& takes,
                                  const QString& takenWhy, const QString& tried = {})
{
    bool held = false, made = false;
    for (int i = 0; i < SectionCount(); ++i)
        if (SectionAt(i)->SecCode() == letter) {
            held = true;
            made = made || !SectionAt(i)->NotMadeIn(grade);
        }
    const QString head = SectionTypeCode(letter) + QStringLiteral(": ");
    if (!held)
        return head + QStringLiteral("the section tables hold no section of the type");
    if (!made)
        return head + QStringLiteral("not checked in ") + QString::fromLatin1(StlGradeText(grade)) +
               QStringLiteral(" (cold-formed hollow sections are made in S355 only)");
    if (TStlSection* last = LastOfType(letter, grade, takes))
        return head + QStringLiteral("every section") + tried + QStringLiteral(" tried, up to ") +
               last->LongName() + QStringLiteral(" (the heaviest), fails");
    return head + takenWhy;
}

// A sheet's lines saying, before any section is tried, that none of the types gives a section to
// try in `grade`: the head line, then `reasons` (one a type, as the sheet indents them).
inline void ExpectNoTypeToTry(const QStringList& lines, TStlGrade grade, const QStringList& reasons)
{
    const qsizetype at = lines.indexOf(QRegularExpression(
        QStringLiteral("^None of the section types allowed \\(.*\\) gives a section to try in ") +
        QString::fromLatin1(StlGradeText(grade)) + QStringLiteral(":$")));
    ASSERT_GE(at, 0) << qPrintable(lines.join(QLatin1Char('\n')));
    EXPECT_EQ(lines.mid(at + 1, reasons.size()), reasons) << qPrintable(lines.join(QLatin1Char('\n')));
}

// A sheet's lines where sections were tried and none passes: the head line, `reasons` each ending
// ";", then the line of the section shown.
inline void ExpectNonePasses(const QStringList& lines, const QStringList& reasons, const QString& shownLine)
{
    const qsizetype at = lines.indexOf(
        QStringLiteral("No suitable section found: no section of the types allowed passes every check:"));
    ASSERT_GE(at, 0) << qPrintable(lines.join(QLatin1Char('\n')));
    QStringList withStops;
    for (const QString& r : reasons)
        withStops << r + QLatin1Char(';');
    EXPECT_EQ(lines.mid(at + 1, withStops.size()), withStops) << qPrintable(lines.join(QLatin1Char('\n')));
    EXPECT_EQ(lines.value(at + 1 + withStops.size()), shownLine);
}

} // namespace vt::test
