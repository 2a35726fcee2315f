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

#include <QString>
#include <QStringList>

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

} // namespace vt::test
