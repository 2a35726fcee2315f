#include "project/SectionTypeStanding.h"

#include "project/SteelCatalogue.h"
#include "project/SteelUtils.h"

namespace vt
{

std::vector<SectionTypeStanding> SectionTypeStandings(const QString& letters, TStlGrade grade,
                                                      TStlOrder order, TUseAdvSteel advance,
                                                      const std::function<bool(const TStlSection&)>& takes)
{
    std::vector<SectionTypeStanding> out;
    for (const QChar c : letters) {
        bool seen = false;
        for (const SectionTypeStanding& t : out)
            seen = seen || t.letter == c;
        if (!seen)
            out.push_back({c, SectionTypeGives::NotInTables, nullptr});
    }
    if (out.empty())
        return out;
    // One walk of the order: for each type the furthest reason its sections reach.
    std::vector<int> reach(out.size(), 0);
    const TStlOrder walk = order == TStlOrder::soCheck ? TStlOrder::soWeight : order;
    for (TStlSection* s = SteelCatalogue().FirstSec(walk); s;) {
        for (std::size_t i = 0; i < out.size(); ++i) {
            if (s->SecCode() != out[i].letter)
                continue;
            int r = 1; // in the tables
            if (!s->NotMadeIn(grade)) {
                r = 2; // checked in the grade
                if (!(s->IsAdvance() && advance == uAdvIgnore)) {
                    r = 3; // used by the project
                    if (!takes || takes(*s)) {
                        r = 4;
                        out[i].last = s;
                    }
                }
            }
            reach[i] = std::max(reach[i], r);
        }
        const TBaseStlSection* next = s->Next[std::size_t(walk)];
        s = next ? SectionAt(next->IdxNo()) : nullptr;
    }
    static constexpr SectionTypeGives kByReach[] = {
        SectionTypeGives::NotInTables, SectionTypeGives::NotInGrade, SectionTypeGives::AdvanceUnused,
        SectionTypeGives::NoneTaken, SectionTypeGives::Sections};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i].gives = kByReach[reach[i]];
    return out;
}

bool AnySectionsToTry(const std::vector<SectionTypeStanding>& types)
{
    for (const SectionTypeStanding& t : types)
        if (t.gives == SectionTypeGives::Sections)
            return true;
    return false;
}

QStringList SectionTypeReasonLines(const std::vector<SectionTypeStanding>& types, TStlGrade grade,
                                   TStlOrder order, const QString& takenWhy, const QString& tried)
{
    const QString gradeText = QString::fromLatin1(StlGradeText(grade));
    const QString largest = order == TStlOrder::soDepth   ? QStringLiteral("the deepest")
                            : order == TStlOrder::soTable ? QStringLiteral("the last of the tables")
                                                          : QStringLiteral("the heaviest");
    QStringList lines;
    for (const SectionTypeStanding& t : types) {
        QString why;
        switch (t.gives) {
        case SectionTypeGives::Sections:
            why = QStringLiteral("every section") + tried + QStringLiteral(" tried, up to ") +
                  (t.last ? t.last->LongName() : QString()) + QStringLiteral(" (") + largest +
                  QStringLiteral("), fails");
            break;
        case SectionTypeGives::NotInTables:
            why = QStringLiteral("the section tables hold no section of the type");
            break;
        case SectionTypeGives::NotInGrade:
            why = QStringLiteral("not checked in ") + gradeText +
                  QStringLiteral(" (cold-formed hollow sections are made in S355 only)");
            break;
        case SectionTypeGives::AdvanceUnused:
            why = QStringLiteral("its sections are Advance sections, which this project does not use");
            break;
        case SectionTypeGives::NoneTaken:
            why = takenWhy.isEmpty() ? QStringLiteral("none of its sections can be taken") : takenWhy;
            break;
        }
        lines << SectionTypeCode(t.letter) + QStringLiteral(": ") + why;
    }
    return lines;
}

QString NoSectionTypeToTryLine(const std::vector<SectionTypeStanding>& types, TStlGrade grade)
{
    QStringList codes;
    for (const SectionTypeStanding& t : types)
        codes << SectionTypeCode(t.letter);
    return QStringLiteral("None of the section types allowed (") + codes.join(QStringLiteral(", ")) +
           QStringLiteral(") gives a section to try in ") + QString::fromLatin1(StlGradeText(grade)) +
           QStringLiteral(":");
}

} // namespace vt
