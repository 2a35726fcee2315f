// The web openings of a steel beam: the list kept by the steel calculation, the beam's opening
// requests and the openings' part in the member's verdict.

#include "core/TextUtils.h"
#include "platform/Xml.h"
#include "project/ProjectReader.h"
#include "steelbeam/BaseStlBeam.h"
#include "steelbeam/WebOpeningDrawing.h"
#include "steelbeam/WebOpeningView.h"

namespace vt
{

TVTHoleList* TBaseStlBeam::Holes(bool create)
{
    if (!fHoles && create) {
        // The calculation's window is the beam's + 1; the openings window is the beam's + 5.
        fHoles = std::make_unique<TVTHoleList>(0, WinNo() + 4);
        fHoles->fId = OwnerId;
        fHoles->Loads = Loads;
        fHoles->fUniqueId = UniqueId();
        // The openings sheet names the section as the beam's report does ("2No ..." for twins).
        fHoles->BeamSection = [this] {
            return TBaseHoleList::TBeamSectionText{ExtSectName(), !SectionNotChosen()};
        };
    }
    return fHoles.get();
}

void TBaseStlBeam::CheckOpenings()
{
    FailModes = TFailModes::fromBits(FailModes.bits() & ~fOpeningModes.bits());
    fOpeningModes.clear();
    if (!fHoles || fHoles->Count() == 0)
        return;
    fHoles->fId = OwnerId;
    fHoles->Loads = Loads;
    fHoles->RecalcAll();
    const std::uint32_t own = FailModes.bits();
    const std::uint32_t holes = fHoles->AllFailModes().bits();
    fOpeningModes = TFailModes::fromBits(holes & ~own);
    FailModes = TFailModes::fromBits(own | holes);
}

QString TBaseStlBeam::SteelAndOpeningFailMsg()
{
    QStringList parts;
    const QString steel = FailModeList(TFailModes::fromBits(FailModes.bits() & ~fOpeningModes.bits()));
    if (!steel.isEmpty())
        parts << QStringLiteral("Member fails: ") + steel;
    // Each opening's check once (a hole of several openings by their names), then each web post.
    if (fHoles)
        parts << fHoles->FailParts();
    return parts.join(QStringLiteral("; "));
}

// ---- what the beam asks ----------------------------------------------------------------------------------

TVTHoleList* TStlBeamSide::Holes(bool create)
{
    return calc_.Holes(create);
}

int TStlBeamSide::HoleCount()
{
    TVTHoleList* h = calc_.Holes(false);
    return h ? h->Count() : 0;
}

THolePosData* TStlBeamSide::HolePosData(int Index)
{
    TVTHoleList* h = calc_.Holes(false);
    TBaseHole* hole = h ? h->GetHole(Index) : nullptr;
    return hole ? &hole->PosData : nullptr;
}

void* TStlBeamSide::AddHole()
{
    return calc_.Holes(true)->AddHole();
}

void TStlBeamSide::DeleteHole(int Index)
{
    TVTHoleList* h = calc_.Holes(false);
    if (!h)
        return;
    h->Delete(Index);
    if (h->Count() == 0) {
        SteelViews().closeSteelView(h->WinNo);
        calc_.FreeHoles();
    }
}

void TStlBeamSide::MoveHoleUp(int Index)
{
    if (TVTHoleList* h = calc_.Holes(false))
        h->MoveUp(Index);
}

void TStlBeamSide::CopyHoleList(QStringList& ts)
{
    if (TVTHoleList* h = calc_.Holes(false))
        h->CopyList(ts);
    else
        ts.clear();
}

QString TStlBeamSide::HoleFailMsg(int Index)
{
    TVTHoleList* h = calc_.Holes(false);
    return h ? h->FailMsg(Index) : QString();
}

bool TStlBeamSide::HolesAddIntroNotes()
{
    TVTHoleList* h = calc_.Holes(false);
    return h && h->AddIntroNotes;
}

void TStlBeamSide::SetHolesAddIntroNotes(bool value)
{
    if (TVTHoleList* h = calc_.Holes(false))
        h->AddIntroNotes = value;
}

bool TStlBeamSide::HolesAddDiag()
{
    TVTHoleList* h = calc_.Holes(false);
    return h && h->AddDiag;
}

void TStlBeamSide::SetHolesAddDiag(bool value)
{
    if (TVTHoleList* h = calc_.Holes(false))
        h->AddDiag = value;
}

void TStlBeamSide::AddHoleSaveLines(QStringList& ts)
{
    TVTHoleList* h = calc_.Holes(false);
    if (h && h->Count() > 0)
        h->AddSaveLines(ts);
}

void TStlBeamSide::ProcessHoleLine(QString& line)
{
    TVTHoleList* h = calc_.Holes(true);
    h->fId = calc_.OwnerId;
    // Each "ox" line begins an opening in older files. In a file of the current form the list
    // begins each opening itself, by the keys of its lines (which may come in any order).
    if (line.startsWith(QLatin1String("ox")) && !ReadingCurrentFormFile())
        h->AddHole();
    h->Process(line);
}

void TStlBeamSide::HolesXML(TXmlNode& steel)
{
    TVTHoleList* h = calc_.Holes(false);
    if (h && h->Count() > 0) {
        TXmlNode node = steel.AddChild(QStringLiteral("OPENINGS"));
        h->XMLSaveToNode(node);
    }
}

void TStlBeamSide::AddHoleQALines(QStringList& ts)
{
    TVTHoleList* h = calc_.Holes(false);
    if (h && h->Count() > 0) {
        h->fUniqueId = calc_.UniqueId();
        h->AddQALines(ts);
    }
}

void TStlBeamSide::AddHoleSummaryLines(QStringList& ts)
{
    if (TVTHoleList* h = calc_.Holes(false))
        h->AddSummaryLines(ts);
}

QStringList TStlBeamSide::HoleCalcLines()
{
    TVTHoleList* h = calc_.Holes(false);
    if (!h || h->Count() == 0)
        return {};
    // An opening whose size or position could not be read from the file is not checked with the
    // start value left in its place: the sheet names the values, as the beam's report does.
    QStringList unread;
    for (int i = 0; i < h->Count(); ++i)
        if (const TBaseHole* hole = h->GetHole(i))
            for (const FileRefusal& r : hole->PosData.Refused.All())
                // A line missing from the file is named in the words of the read's warning.
                unread << (r.why == kMissingFromFile
                               ? QStringLiteral("Input cannot be read: ") +
                                     ReportQuoted(MissingLineTold(r.field, kNotDesignedUntilGiven))
                               : QStringLiteral("Input cannot be read: the %1 \"%2\" %3")
                                     .arg(r.field, ReportQuoted(r.text), r.why));
    if (!unread.isEmpty()) {
        QStringList lines{QStringLiteral("<h>Web openings"), QString()};
        lines << unread << QString()
              << QStringLiteral("<e>Openings not checked until the values above are corrected.");
        return lines;
    }
    // A beam that is not designed (an input of its own that cannot be read) has no moments and
    // shears to check its openings for, nor a span to draw them on: the sheet says so.
    if (calc_.HasUnreadInput())
        return {QStringLiteral("<h>Web openings"), QString(),
                QStringLiteral("<e>Openings not checked: the beam is not designed until its input that "
                               "cannot be read is corrected.")};
    return h->CalcLines(h->AddIntroNotes);
}

void TStlBeamSide::DispHoles()
{
    if (TVTHoleList* h = calc_.Holes(false))
        DispOpenings(*h);
}

std::unique_ptr<TJPEG> TStlBeamSide::HolesJPEG(TBMPRect Sz)
{
    TVTHoleList* h = calc_.Holes(false);
    if (!h || h->Count() == 0 || calc_.HasUnreadInput() || calc_.DesignRefused())
        return nullptr; // no picture of a beam that is not designed
    return BeamOpeningJPEG(*h, Sz);
}

} // namespace vt
