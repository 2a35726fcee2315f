#include "connections/ConnData.h"

#include "connections/ConnFields.h"
#include "core/Evaluator.h"
#include "core/NumberForm.h"
#include "project/ProjectValues.h"

#include <cmath>

namespace vt
{

void TConnData::Assign(const TConnData& Src)
{
    What = Src.What;
    BeamNo = Src.BeamNo;
    SupportedSecName = Src.SupportedSecName;
    SupportedSecGrade = Src.SupportedSecGrade;
    SupportNo = Src.SupportNo;
    SupportSecName = Src.SupportSecName;
    SupportSecGrade = Src.SupportSecGrade;
    ReactNo = Src.ReactNo;
    ConnTo = Src.ConnTo;
    ConnLoad = Src.ConnLoad;
    ConnLoadUnread = Src.ConnLoadUnread;
    Refused = Src.Refused;
    Location = Src.Location;
    Bolt = Src.Bolt;
    EndCl = Src.EndCl;
    TopCl = Src.TopCl;
    NL = Src.NL;
    NDT = Src.NDT;
    NDB = Src.NDB;
    PlateLen = Src.PlateLen;
    PlateWid = Src.PlateWid;
    PlateThk = Src.PlateThk;
    WeldSize = Src.WeldSize;
    Offset = Src.Offset;
    ShowDetails = Src.ShowDetails;
    ShowLocOnDwg = Src.ShowLocOnDwg;
    Notes.clear();
    for (const QString& line : Src.Notes)
        Notes.append(QString(line));
    PrintOp = Src.PrintOp;
    NotchAsTyped = Src.NotchAsTyped;
    LengthFromZero = Src.LengthFromZero;
    Replaced = Src.Replaced;
    BoltsTyped = Src.BoltsTyped;
    LaidOutNote = Src.LaidOutNote;
    LaidOutForRead = Src.LaidOutForRead;
    LaidOutBoltsRead = Src.LaidOutBoltsRead;
    laidOutFor_ = Src.laidOutFor_;
    laidPlateLen_ = Src.laidPlateLen_;
    laidBolts_ = Src.laidBolts_;
    sizesRead_ = Src.sizesRead_;
}

void TConnData::Replace(const QString& field, std::int32_t TConnData::*member, std::int32_t used,
                        const QString& why)
{
    ForgetReplaced(member);
    Replaced.push_back({field, member, this->*member, used, why});
    this->*member = used;
}

QStringList TConnData::ReplacedNotes()
{
    std::erase_if(Replaced,
                  [this](const TSizeReplaced& r) { return !r.member || this->*r.member != r.used; });
    QStringList notes;
    for (const TSizeReplaced& r : Replaced)
        notes << r.field + QStringLiteral(": ") + QString::number(r.typed) + QStringLiteral(" mm typed, ") +
                     QString::number(r.used) + QStringLiteral(" mm used (") + r.why + QLatin1Char(')');
    return notes;
}

void TConnData::ForgetReplaced(std::int32_t TConnData::*member)
{
    std::erase_if(Replaced, [member](const TSizeReplaced& r) { return r.member == member; });
}

void TConnData::NoteLaidOut(const QString& section)
{
    laidOutFor_ = section;
    laidPlateLen_ = PlateLen;
    laidBolts_ = Bolt.No;
}

bool TConnData::ClearLaidOutFor(const QString& section)
{
    if (laidOutFor_.isEmpty() || section == laidOutFor_)
        return false;
    const bool cleared = PlateLen == laidPlateLen_ && PlateLen != 0;
    if (cleared) {
        PlateLen = 0;
        if (Bolt.No == laidBolts_)
            Bolt.No = 0;
    }
    ForgetLayout();
    return cleared;
}

bool TConnData::KeepLaidOutFor(const QString& section)
{
    if (!laidOutFor_.isEmpty() && section != laidOutFor_ && PlateLen == laidPlateLen_) {
        const std::uint16_t bolts = laidBolts_;
        NoteLaidOut(section);
        laidBolts_ = bolts; // a bolt count typed since stays the engineer's
    }
    return false;
}

void TConnData::ForgetLayout()
{
    laidOutFor_.clear();
    laidPlateLen_ = 0;
    laidBolts_ = 0;
}

QString TConnData::LaidOutSection() const
{
    return PlateLen == laidPlateLen_ && PlateLen != 0 ? laidOutFor_ : QString();
}

void TConnData::SizesRead()
{
    ForgetLayout();
    sizesRead_ = true;
}

bool TConnData::TakeSizesRead()
{
    const bool read = sizesRead_;
    sizesRead_ = false;
    return read;
}

void TConnData::RecogniseLayout(const QString& section, std::int32_t plateLen, std::uint16_t bolts)
{
    if (section.isEmpty() || PlateLen != plateLen || plateLen == 0)
        return;
    laidOutFor_ = section;
    laidPlateLen_ = plateLen;
    laidBolts_ = bolts;
}

QString TConnData::BoltGradeName() const
{
    return Bolt.Grade == TBoltGrade::bg109 ? QStringLiteral("10.9") : QStringLiteral("8.8");
}

QString ConnLoadEntryProblem(const QString& text)
{
    // Held to the form every number field shares (an exponent, a letter that is no kN, a decimal
    // comma are refused with their reason), then evaluated; the reason never shows the
    // evaluator's inner form of the text.
    return FieldExprProblem(kConnLoad, text);
}

QString ConnLoadFileProblem(const QString& text)
{
    // The writer's number, within the range, is read at once.
    if (const std::optional<double> v = PrjFileNumber(text.trimmed());
        v && FieldValueProblem(kConnLoad, *v).isEmpty())
        return {};
    if (QString why = ConnLoadEntryProblem(text); !why.isEmpty())
        return why;
    // A formula the editor would work out is not the file's form: the file writes a number.
    return QStringLiteral("is not a number (allowed: ") + FieldRangeText(kConnLoad) + QLatin1Char(')');
}

} // namespace vt
