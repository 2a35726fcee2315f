// The web openings of one steel beam: the opening records, the ordered list, its project-file
// lines and reader, XML, QA, summary and report lines.

#include "core/Evaluator.h"
#include "core/MainLink.h"
#include "core/NumberText.h"
#include "core/PlainText.h"
#include "core/Settings.h"
#include "core/TextUtils.h"
#include "loads/BeamLoadList.h"
#include "loads/LoadExpr.h"
#include "platform/Xml.h"
#include "project/BaseItem.h"
#include "project/FileValues.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"
#include "project/StlSection.h"
#include "steelbeam/BeamEditChecks.h"
#include "steelbeam/BeamFields.h"
#include "steelbeam/SteelBeamText.h"
#include "steelbeam/WebOpening.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace vt
{

namespace
{

QString X3(double x)
{
    return FloatToStrFix(3, x);
}

} // namespace

// ---- the opening record ----------------------------------------------------------------------------

void THolePosData::Assign(const THolePosData* shpd)
{
    if (!shpd)
        return;
    const int id = fId;
    *this = *shpd;
    fId = id;
}

// ---- one opening -------------------------------------------------------------------------------------

TBaseHole::TBaseHole(TBaseHoleList* Own) : Owner(Own)
{
    if (!Own)
        throw TItemAssertion(QStringLiteral("Trying to create opening with no owner"), "BaseOpen", __LINE__);
    PosData.fId = Own->fId;
    PosData.VPosXP = QStringLiteral("=");
    PosData.Weldsize = 6;
}

TBeamLoadList* TBaseHole::Loads() const
{
    return Owner ? Owner->Loads : nullptr;
}

TStlSection& TBaseHole::StlSec() const
{
    return Owner->StlSec();
}

int TBaseHole::Number() const
{
    if (!Owner)
        return 0;
    for (int i = 0; i < Owner->Count(); ++i)
        if (Owner->GetHole(i) == this)
            return i + 1;
    return 0;
}

void TBaseHole::Assign(const TBaseHole* srch)
{
    if (!srch)
        return;
    Span = srch->Span;
    StlGrade = srch->StlGrade;
    PosData.Assign(&srch->PosData);
    fStiffCount = srch->fStiffCount;
    fStiffThk = srch->fStiffThk;
    fStiffWid = srch->fStiffWid;
    fStiffClr = srch->fStiffClr;
}

void TBaseHole::XMLSaveToNode(TXmlNode& Node) const
{
    static const int kThk[5] = {0, 6, 8, 10, 12};
    const THolePosData& p = PosData;
    Node.SetAttr(QStringLiteral("StartPos"), FloatToDotStr(3, false, p.x1));
    Node.SetAttr(QStringLiteral("Length"), p.Len);
    Node.SetAttr(QStringLiteral("Depth"), p.Ht);
    Node.SetAttr(QStringLiteral("VPos"), p.VPosXP);
    Node.SetAttrFlag(QStringLiteral("Stiff2Sides"), p.Stiff2Sides);
    Node.SetAttr(QStringLiteral("StiffThk"),
                 p.StiffThkCode >= 0 && p.StiffThkCode <= 4 ? kThk[p.StiffThkCode] : 0);
    Node.SetAttr(QStringLiteral("WeldSize"), p.Weldsize);
}

QString TBaseHole::SummaryLine() const
{
    return QString::number(PosData.Len) + QStringLiteral(" x ") + QString::number(PosData.Ht) +
           QStringLiteral("mm at ") + X3(PosData.x1) + QStringLiteral("m. from R1");
}

void TVTHole::AddSaveLines(QStringList& ts)
{
    const THolePosData& p = PosData;
    ts << QString() << QStringLiteral("{New opening}");
    ts << QStringLiteral("ox [xpos]=") +
              p.Refused.AsRead(QStringLiteral("ox"), FloatToDotStr(3, false, p.x1));
    ts << QStringLiteral("ol [length]=") + p.Refused.AsRead(QStringLiteral("ol"), QString::number(p.Len));
    ts << QStringLiteral("od [depth]=") + p.Refused.AsRead(QStringLiteral("od"), QString::number(p.Ht));
    ts << QStringLiteral("oy [ypos]=") + p.Refused.AsRead(QStringLiteral("oy"), p.VPosXP);
    ts << QStringLiteral("os [stiffeners both sides]=") +
              p.Refused.AsRead(QStringLiteral("os"),
                               p.Stiff2Sides ? QStringLiteral("1") : QStringLiteral("0"));
    ts << QStringLiteral("ot [stiffener thkcode]=") +
              p.Refused.AsRead(QStringLiteral("ot"), QString::number(p.StiffThkCode));
    ts << QStringLiteral("ow [weld size]=") +
              p.Refused.AsRead(QStringLiteral("ow"), QString::number(p.Weldsize));
}

// ---- the list -----------------------------------------------------------------------------------------

TBaseHoleList::TBaseHoleList(int xId, int wn) : fId(xId), WinNo(wn)
{
    if (xId > 0)
        Loads = ResultAsObject<TBeamLoadList>(SendToMain(Msg::wmGetBeamLoadList, xId));
}

TBaseHoleList::~TBaseHoleList()
{
    while (!fHoles.empty())
        fHoles.pop_back();
}

TBaseHole* TBaseHoleList::GetHole(int i) const
{
    return i >= 0 && i < Count() ? fHoles[static_cast<std::size_t>(i)].get() : nullptr;
}

TStlSection& TBaseHoleList::StlSec() const
{
    auto* sec = dynamic_cast<TStlSection*>(
        ResultAsObject<TBaseStlSection>(SendToMain(Msg::wmGetItemSteelSection, fId)));
    if (!sec)
        throw TItemAssertion(QStringLiteral("TBaseHoleList.StlSec failed"), "BaseOpen", __LINE__);
    return *sec;
}

TStlGrade TBaseHoleList::BeamGrade() const
{
    return SendToMain(Msg::wmGetItemSteelGrade, fId) == 1 ? TStlGrade::S355 : TStlGrade::S275;
}

bool TBaseHoleList::Renumber(int OldId, int NewId)
{
    if (OldId != fId)
        return false;
    fId = NewId;
    for (auto& h : fHoles)
        h->PosData.fId = NewId;
    RecalcAll();
    return true;
}

void TBaseHoleList::CopyList(QStringList& ts)
{
    RecalcAll();
    ts.clear();
    for (auto& h : fHoles)
        ts << QString::number(h->PosData.Len) + QStringLiteral(" x ") + QString::number(h->PosData.Ht) +
                  QStringLiteral(" at ") + FloatToStrFix(2, h->PosData.x1);
}

namespace
{

// The failure text of the check of hole `h` (the first opening of its hole), without naming it.
QString holeFailMsg(const TBaseHole* h)
{
    if (!h || h->FaiLModes.empty())
        return {};
    // Each reason as the opening's sheet names it: an opening outside the section's limits with
    // its size or position and the limit, one that could not be checked with the sheet's reason.
    QStringList parts;
    for (int m = 0; m < kFailModeCount; ++m) {
        const auto mode = static_cast<TFailMode>(m);
        if (!h->FaiLModes.contains(mode))
            continue;
        QString part = FailModeText(mode);
        QString why;
        if (mode == fmOpeningLimits) {
            why = h->LimitProblem;
        } else if (mode == fmCannotHandle) {
            for (const QString& l : h->Lines)
                if (!l.trimmed().isEmpty() && !l.contains(QLatin1String("Web opening ")))
                    why = l;
        }
        if (!why.isEmpty())
            part += QStringLiteral(" (") + MarkupToPlainText(why).trimmed() + QLatin1Char(')');
        parts << part;
    }
    return QStringLiteral("Member fails: ") + parts.join(QStringLiteral(" and "));
}

} // namespace

QString TBaseHoleList::FailMsg(int HoleNo) const
{
    const TBaseHole* h = GetHole(HoleNo);
    if (!h)
        return {};
    const QString msg = holeFailMsg(&h->Checker());
    if (msg.isEmpty() || h->Together.empty())
        return msg;
    return msg + QStringLiteral(" (openings ") + h->TogetherNumbers() + QStringLiteral(" together)");
}

QStringList TBaseHoleList::FailParts() const
{
    QStringList out;
    for (const auto& h : fHoles) {
        if (!h->Leads())
            continue;
        const QString msg = holeFailMsg(h.get());
        if (!msg.isEmpty())
            out << (h->Together.empty() ? QStringLiteral("Opening ") + QString::number(h->Number())
                                        : h->CheckedName()) +
                       QStringLiteral(": ") + msg;
    }
    for (const TWebPost& p : fPosts)
        if (!p.FailModes.empty())
            out << p.Name() + QStringLiteral(": Member fails: ") + FailModeList(p.FailModes);
    return out;
}

bool FailPartNamesOpening(const QString& part, int number)
{
    const qsizetype colon = part.indexOf(QStringLiteral(": "));
    if (colon < 0)
        return false;
    const QString subject = part.left(colon);
    if (subject == QStringLiteral("Opening ") + QString::number(number))
        return true;
    if (!subject.startsWith(QStringLiteral("Openings ")) || !subject.endsWith(QStringLiteral(" together")))
        return false;
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    for (auto it = digits.globalMatch(subject); it.hasNext();)
        if (it.next().captured().toInt() == number)
            return true;
    return false;
}

QStringList TBaseHoleList::FailReasonLines() const
{
    QStringList out;
    for (const auto& h : fHoles)
        out << h->FailReasonLines();
    for (const TWebPost& p : fPosts)
        out << p.FailLines;
    return out;
}

TFailModes TBaseHoleList::AllFailModes() const
{
    std::uint32_t bits = 0;
    for (const auto& h : fHoles)
        bits |= h->FaiLModes.bits();
    for (const TWebPost& p : fPosts)
        bits |= p.FailModes.bits();
    return TFailModes::fromBits(bits);
}

void TBaseHoleList::Delete(int i)
{
    if (i >= 0 && i < Count())
        fHoles.erase(fHoles.begin() + i);
}

void TBaseHoleList::MoveUp(int i)
{
    if (i > 0 && i < Count() && Count() >= 2)
        std::swap(fHoles[static_cast<std::size_t>(i)], fHoles[static_cast<std::size_t>(i - 1)]);
}

void TBaseHoleList::AddSummaryLines(QStringList& ts) const
{
    if (fHoles.empty())
        return;
    const bool many = Count() > 1;
    ts << QString();
    ts << QStringLiteral("<!>Opening") + (many ? QStringLiteral("s") : QString()) +
              QStringLiteral(" in beam web:");
    for (int i = 0; i < Count(); ++i)
        ts << QStringLiteral("<!>") + (many ? QString::number(i + 1) + QStringLiteral(": ") : QString()) +
                  fHoles[static_cast<std::size_t>(i)]->SummaryLine();
    // A hole of several openings as its check took it.
    for (const auto& h : fHoles)
        if (!h->Together.empty() && h->Leads())
            ts << QStringLiteral("<!>") + h->TogetherNumbers() + QStringLiteral(" together: ") +
                      h->CheckedSummaryLine() + QStringLiteral(", checked as one opening");
}

void TBaseHoleList::AddQALines(QStringList& ts)
{
    RecalcAll();
    for (int i = 0; i < Count(); ++i) {
        // The opening as checked (a centred one with its figure; one checked with others, their hole).
        const TBaseHole& h = fHoles[static_cast<std::size_t>(i)]->Checker();
        const THolePosData& p = h.Checked;
        const QString pre = QString::number(fUniqueId) + QStringLiteral(",Opening ") +
                            QString::number(i + 1) + QLatin1Char(' ');
        ts << QString();
        if (p.Shape == hsCircle)
            ts << pre + QStringLiteral("Dims,") + QString::number(p.Len) + QStringLiteral("mm dia. at ") +
                      X3(p.x1) + QLatin1Char(' ') + p.VPosXP;
        else
            ts << pre + QStringLiteral("Dims,") + QString::number(p.Len) + QStringLiteral(" x ") +
                      QString::number(p.Ht) + QStringLiteral("mm ") +
                      (p.Shape == hsElongated ? QStringLiteral("elongated ") : QString()) +
                      QStringLiteral("at ") + X3(p.x1) + QLatin1Char(' ') + p.VPosXP;
        if (h.fStiffCount == 1 || h.fStiffCount == 2)
            ts << pre + QStringLiteral("Stiff,") + QString::number(h.fStiffWid) + QLatin1Char('x') +
                      QString::number(h.fStiffThk) +
                      (h.fStiffCount == 1 ? QStringLiteral(" one side") : QStringLiteral(" both sides"));
        else
            ts << pre + QStringLiteral("Stiff,none");
        ts << pre + QStringLiteral("Design BM,") + h.fQADesBM;
        ts << pre + QStringLiteral("Design SF,") + h.fQADesSF;
        ts << pre + QStringLiteral("Tee axial force,") + h.fQAAxialLoad;
        ts << pre + QStringLiteral("Tee axial cap t/b,") + h.fQAAxialCapT + QLatin1Char('/') + h.fQAAxialCapB;
        ts << pre + QStringLiteral("Tee Vierendeel mom,") + h.fQAVierMom;
        ts << pre + QStringLiteral("Tee Vierendeel capacity,") + h.fQAVierCap;
    }
    // The web posts checked, in the QA texts' four figures.
    for (const TWebPost& p : fPosts) {
        const QString pre = QString::number(fUniqueId) + QStringLiteral(",Web post ") +
                            QString::number(p.left.number) + QLatin1Char('-') +
                            QString::number(p.right.number) + QLatin1Char(' ');
        ts << QString() << pre + QStringLiteral("Width,") + QString::number(p.width);
        if (!p.left.checked || !p.right.checked)
            continue;
        ts << pre + QStringLiteral("Horizontal shear,") + FloatToStr4Fig(p.Vh);
        ts << pre + QStringLiteral("Shear capacity,") + FloatToStr4Fig(p.Pv);
        if (p.narrow)
            continue;
        ts << pre + QStringLiteral("Buckling resistance,") + FloatToStr4Fig(p.Pc);
        ts << pre + QStringLiteral("Moment,") + FloatToStr4Fig(p.Mwp);
        ts << pre + QStringLiteral("Moment capacity,") + FloatToStr4Fig(p.Mc);
    }
}

void TBaseHoleList::XMLSaveToNode(TXmlNode& Node) const
{
    Node.SetAttr(QStringLiteral("Count"), Count());
    for (int i = 0; i < Count(); ++i) {
        TXmlNode child = Node.AddChild(QStringLiteral("OPENING_") + QString::number(i + 1));
        fHoles[static_cast<std::size_t>(i)]->XMLSaveToNode(child);
    }
}

QStringList TBaseHoleList::HeadingLines(bool full)
{
    StlGrade = BeamGrade(); // the heading names the beam's own grade
    QStringList ts;
    ts << QStringLiteral("<h>Web Opening Analysis");
    if (full)
        ts << QString()
           << QStringLiteral("<I><@>The web opening analysis calculations are based on the paper 'Design for "
                             "openings in the webs of composite beams' (CIRIA Special Publication 51).");
    ts << QString() << QStringLiteral("!-90")
       << QStringLiteral("<e>Beam<->: <e>") + (Loads ? ReportQuoted(Loads->Location()) : QString()) +
              QStringLiteral("<!>Span: ") + FloatToStrFix(2, Loads ? Loads->Span() : 0) +
              QStringLiteral("m.");
    TStlSection& sec = StlSec();
    // The section as the beam's own report names it: "2No ..." for twin members.
    const TBeamSectionText named =
        BeamSection
            ? BeamSection()
            : TBeamSectionText{MultSectPrefix(static_cast<int>(SendToMain(Msg::wmGetBeamNoOfSecs, fId))) +
                                   sec.ExtendedName(StlGrade),
                               true};
    ts << QString() << QStringLiteral("<e>SECTION SIZE<-> : <s>") + named.name;
    if (named.chosen && !sec.IsHollow())
        ts << QString()
           << QStringLiteral("Dimensions (mm):  D: ") + FloatToStrFix(1, sec.Depth) +
                  QStringLiteral("  B: ") + FloatToStrFix(1, sec.Width) + QStringLiteral("  T: ") +
                  FloatToStrFix(1, sec.FlangeT) + QStringLiteral("  t: ") + FloatToStrFix(1, sec.WebT) +
                  QStringLiteral("  d: ") + FloatToStrFix(1, sec.DBF);
    if (full) {
        ts << QString()
           << QStringLiteral(
                  "<I><@>Shear and bending moment values are calculated at both sides of the opening; "
                  "the side giving the higher Vierendeel ratio governs. Vierendeel moment = shear x opening "
                  "length. Axial force in upper and lower residual beam sections = moment/centres of upper "
                  "and lower centroids. Stiffeners (if provided) contribute to Vierendeel resistance moment "
                  "only.");
        ts << QString()
           << QStringLiteral("<I>Recommendations for opening positions (see paper for full details):");
        ts << QString()
           << QStringLiteral(
                  "<I><@>\u00b7 Max. hole size: 1.5D long x 0.6D high if unstiffened;  2.0D x 0.7D if "
                  "stiffened");
        ts << QString()
           << QStringLiteral(
                  "<I><@>\u00b7 Openings should preferably be at mid-height, if not upper and lower web "
                  "depths should not differ by more than a factor of two.");
        ts << QString()
           << QStringLiteral(
                  "<I><@>\u00b7 Min 2D web between holes, 1D from any point load, and 2D or L/10 from "
                  "supports");
        ts << QString()
           << QStringLiteral(
                  "<I>N.B. Circular openings can be treated as having a length = 0.9R and height = 1.8R");
        ts << QString();
    }
    return ts;
}

QStringList TBaseHoleList::CalcLines(bool)
{
    QStringList ts = HeadingLines(AddIntroNotes);
    // No drawing of openings in a beam that is not designed with them (members it does not design
    // openings in, or no section chosen): there is no section of its to draw them in.
    const bool drawn =
        AddDiag && SendToMain(Msg::wmGetBeamNoOfSecs, fId) < 2 && (!BeamSection || BeamSection().chosen);
    if (drawn)
        ts << QString(QChar(24)) + QString::number(fId);
    // Bubble passes by position along the beam; the new order is the numbering from now on. An
    // opening whose position was refused on reading has no place along the beam to be ordered by:
    // the openings keep the order read (a look at the beam's sheet or its openings page, which
    // asks for these lines, never renumbers them or changes what a save writes).
    const bool placed = std::none_of(fHoles.begin(), fHoles.end(), [](const auto& h) {
        return h->PosData.Refused.Find(QString::fromLatin1(kBeamOpeningPosition.key)) != nullptr;
    });
    bool swapped = placed;
    while (swapped) {
        swapped = false;
        for (int i = 0; i + 1 < Count(); ++i) {
            if (fHoles[static_cast<std::size_t>(i + 1)]->PosData.x1 <
                fHoles[static_cast<std::size_t>(i)]->PosData.x1) {
                std::swap(fHoles[static_cast<std::size_t>(i)], fHoles[static_cast<std::size_t>(i + 1)]);
                swapped = true;
            }
        }
    }
    RecalcAll();
    for (auto& h : fHoles)
        ts << h->Lines;
    // Spacing: at least 2D of web between openings (the recommendation of the notes).
    const double D = StlSec().Depth;
    bool first = true;
    for (int i = 0; i + 1 < Count(); ++i) {
        const THolePosData& a = fHoles[static_cast<std::size_t>(i)]->PosData;
        const THolePosData& b = fHoles[static_cast<std::size_t>(i + 1)]->PosData;
        const double gap = std::round(1000.0 * b.x1) - (std::round(1000.0 * a.x1) + a.Len);
        if (gap >= 2 * D)
            continue;
        QString line;
        if (first) {
            ts << QStringLiteral("<\u00bd>") << QStringLiteral("!15");
            line = QStringLiteral("<e>WARNING<->: <!>Openings ");
            first = false;
        } else {
            line = QStringLiteral("<!>Openings ");
        }
        line += QString::number(i + 1) + QStringLiteral(" and ") + QString::number(i + 2);
        if (gap > 0)
            line += QStringLiteral(" are only separated by ") + FloatToStrProp(gap) + QStringLiteral("mm");
        else if (gap < 0)
            line += QStringLiteral(" overlap");
        else
            line += QStringLiteral(" touch");
        ts << line;
    }
    // The web posts between openings closer than the check asks.
    for (const TWebPost& p : fPosts)
        ts << p.Lines;
    return ts;
}

// ---- the list of this program's openings -------------------------------------------------------------

TBaseHole* TVTHoleList::AddHole()
{
    fHoles.push_back(std::make_unique<TVTHole>(this));
    return fHoles.back().get();
}

void TVTHoleList::AddSaveLines(QStringList& ts)
{
    if (!fHoles.empty())
        ts << QString() << QStringLiteral("{Openings}");
    for (auto& h : fHoles)
        h->AddSaveLines(ts);
    // A flag refused when the file was read (kept on the last opening) goes back as read.
    const auto asRead = [this](const char* key, bool on) {
        const QString v = on ? QStringLiteral("1") : QStringLiteral("0");
        return fHoles.empty() ? v : fHoles.back()->PosData.Refused.AsRead(QString::fromLatin1(key), v);
    };
    ts << QStringLiteral("on [full notes]=") + asRead("on", AddIntroNotes);
    ts << QStringLiteral("op [print diag]=") + asRead("op", AddDiag);
}

namespace
{

// A size or position that cannot be read, or lies outside its declared domain (BeamFields.h: an
// opening of 0 mm is none, refused by name as the editor refuses it, never left out of the check,
// so the other openings keep their numbers), is refused: the opening keeps its start value, and
// the beam fails naming the value and saves it back as read.
template <typename T>
void readOpeningField(THolePosData& p, int number, const QString& line, const FieldDomain& d,
                      const QString& name, T& value)
{
    double v = 0;
    const QString text = PrjValueText(line);
    const QString why = FieldFileProblem(d, text, v);
    const QString k = QString::fromLatin1(d.key);
    if (why.isEmpty()) {
        value = static_cast<T>(v);
        p.Refused.Drop(k);
        return;
    }
    p.Refused.Set({k, QStringLiteral("opening %1 %2").arg(number).arg(name), text, why});
}

// A coded value of an opening (stiffeners, stiffener thickness code, weld size): the index of the
// code the text is; any other text is refused as a size is, and the opening keeps what it had.
std::optional<int> readOpeningCode(THolePosData& p, int number, const QString& line, const char* key,
                                   const char* name, const QStringList& codes)
{
    const QString text = PrjValueText(line);
    const QString k = QString::fromLatin1(key);
    if (const std::optional<int> i = FileCodeIndex(text, codes)) {
        p.Refused.Drop(k);
        return i;
    }
    p.Refused.Set({k, QStringLiteral("opening %1 %2").arg(number).arg(QString::fromLatin1(name)), text,
                   FileCodeProblem(codes)});
    return std::nullopt;
}

// A flag of the openings ("1" or "0"); any other text is refused on the last opening.
std::optional<bool> readOpeningsFlag(THolePosData& p, const QString& line, const char* key, const char* name)
{
    static const QStringList codes = {QStringLiteral("0"), QStringLiteral("1")};
    const QString text = PrjValueText(line);
    const QString k = QString::fromLatin1(key);
    if (const std::optional<int> i = FileCodeIndex(text, codes)) {
        p.Refused.Drop(k);
        return *i == 1;
    }
    p.Refused.Set({k, QString::fromLatin1(name), text, FileCodeProblem(codes)});
    return std::nullopt;
}

} // namespace

void TVTHoleList::Process(QString& lcm)
{
    const QString line = lcm;
    lcm.clear();
    if (line.size() < 2)
        return;
    const QChar key = line.at(1);
    if (ReadingCurrentFormFile()) {
        if (key == QLatin1Char('n') || key == QLatin1Char('p')) {
            // The list's flags, once each; an opening's own lines belong to the opening before.
            if (fHoles.empty() || fFlagKeysRead.contains(key)) {
                lcm = line; // named and kept by the project reader
                return;
            }
            fFlagKeysRead += key;
        } else if (QStringLiteral("xldystw").contains(key)) {
            // Each "ox" begins an opening, as the writer writes it; an opening's other line before
            // any (or one it has had) begins one of its own, named when the block ends.
            if (key == QLatin1Char('x') || fHoles.empty() ||
                fHoles.back()->PosData.FileKeysRead.contains(key))
                AddHole();
            fHoles.back()->PosData.FileKeysRead += key;
        }
    }
    if (fHoles.empty())
        return;
    THolePosData& p = fHoles.back()->PosData;
    const int number = Count();
    switch (line.at(1).toLatin1()) {
    case 'd':
        readOpeningField(p, number, line, kBeamOpeningDepth, QStringLiteral("depth (mm)"), p.Ht);
        break;
    case 'l':
        readOpeningField(p, number, line, kBeamOpeningLength, QStringLiteral("length (mm)"), p.Len);
        break;
    // The openings' flags, read only from "0" and "1" ("on+" is the older form of full notes);
    // any other text is refused as the openings' codes are (kept on the last opening).
    case 'n':
        if (line.size() > 2 && line.at(2) == QLatin1Char('+'))
            AddIntroNotes = true;
        else if (const std::optional<bool> on = readOpeningsFlag(p, line, "on", "openings' full notes flag"))
            AddIntroNotes = *on;
        break;
    case 'p':
        if (const std::optional<bool> on = readOpeningsFlag(p, line, "op", "openings' print diagram flag"))
            AddDiag = *on;
        break;
    // Read only from the codes written: "1" was both sides by its value, a thickness code outside
    // 0 to 4 no stiffener, and any weld size but 5, 6 or 8 was 6 mm.
    case 's': {
        static const QStringList codes = {QStringLiteral("0"), QStringLiteral("1")};
        if (const std::optional<int> i =
                readOpeningCode(p, number, line, "os", "stiffeners both sides flag", codes))
            p.Stiff2Sides = *i == 1;
        break;
    }
    case 't': {
        static const QStringList codes = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                          QStringLiteral("3"), QStringLiteral("4")};
        if (const std::optional<int> i =
                readOpeningCode(p, number, line, "ot", "stiffener thickness code", codes))
            p.StiffThkCode = *i;
        break;
    }
    case 'w': {
        static const QStringList codes = {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("8")};
        if (const std::optional<int> i = readOpeningCode(p, number, line, "ow", "weld size (mm)", codes))
            p.Weldsize = codes.at(*i).toInt();
        break;
    }
    case 'x':
        // Read in its declared domain now, and held to the span when the beam's block is read.
        readOpeningField(p, number, line, kBeamOpeningPosition, QStringLiteral("position (m from R1)"), p.x1);
        p.PositionRead = PrjValueText(line);
        break;
    case 'y': {
        // "=" centres the opening; otherwise its level in mm from the top of the beam, read as
        // the editor reads it (empty, "N/A", letters or a unit are refused, never read as 0).
        p.VPosXP = PrjValueText(line);
        const QString why = OpeningLevelProblem(p.VPosXP);
        if (why.isEmpty())
            p.Refused.Drop(QStringLiteral("oy"));
        else
            p.Refused.Set({QStringLiteral("oy"),
                           QStringLiteral("opening %1 level from the top of the beam (mm)").arg(number),
                           p.VPosXP, why});
        break;
    }
    default:
        lcm = line;
        break;
    }
}

void TVTHoleList::FileBlockRead(bool currentForm, double spanM)
{
    // Each position read lies on the span, the beam's own bound of its domain, as the openings page
    // takes it: a position the domain on the span refuses (a text that is no number, a place
    // outside 0 to the span) is refused in the page's words ("is outside 0 to 7 m, the span") and
    // kept as read, never checked at a place of the beam that is not there. (Its line was read
    // before the span may have been.)
    for (int i = 0; i < Count(); ++i) {
        THolePosData& p = fHoles[static_cast<std::size_t>(i)]->PosData;
        const std::optional<QString> text = std::exchange(p.PositionRead, std::nullopt);
        if (!text)
            continue;
        double v = 0;
        const QString key = QString::fromLatin1(kBeamOpeningPosition.key);
        if (const QString why = FieldFileProblem(OpeningPositionDomain(spanM, p.Len), *text, v);
            !why.isEmpty())
            p.Refused.Set({key, OpeningPositionFieldName(i + 1), *text, why});
        else
            p.Refused.Drop(key);
    }
    const QString flagKeys = std::exchange(fFlagKeysRead, {});
    if (!currentForm) {
        for (auto& h : fHoles)
            h->PosData.FileKeysRead.clear();
        return;
    }
    for (int i = 0; i < Count(); ++i) {
        THolePosData& p = fHoles[static_cast<std::size_t>(i)]->PosData;
        struct Need {
            char key;
            const char* field;
        };
        static const Need needs[] = {{'x', "position (m from R1)"},
                                     {'l', "length (mm)"},
                                     {'d', "depth (mm)"},
                                     {'y', "level from the top of the beam (mm)"},
                                     {'s', "stiffeners both sides flag"},
                                     {'t', "stiffener thickness code"},
                                     {'w', "weld size (mm)"}};
        for (const Need& n : needs) {
            if (p.FileKeysRead.contains(QLatin1Char(n.key)))
                continue;
            // Never taken as the new opening's value: refused as missing (saved back empty).
            const QString k = QStringLiteral("o") + QLatin1Char(n.key);
            if (n.key == 'y')
                p.VPosXP.clear();
            p.Refused.Set({k, QStringLiteral("opening %1 %2").arg(i + 1).arg(QString::fromLatin1(n.field)),
                           QString(), kMissingFromFile});
            // Told once: in the read's warning while a project file is read, else in a notice.
            if (!NoteLineMissingFromFile(
                    fId, k,
                    MissingLineTold(
                        QStringLiteral("opening %1 %2").arg(i + 1).arg(QString::fromLatin1(n.field)),
                        kNotDesignedUntilGiven)) &&
                FirstNoticeOfRead(fId, QStringLiteral("missing opening %1 %2").arg(i + 1).arg(k)))
                NoteReadNotice(
                    QStringLiteral("Item %1: the line \"%2\" of opening %3 (%4) is missing from the "
                                   "project file. The item is not designed until the value is given.")
                        .arg(fId)
                        .arg(k)
                        .arg(i + 1)
                        .arg(QString::fromLatin1(n.field)));
        }
        p.FileKeysRead.clear();
    }
    if (Count() > 0) {
        if (!flagKeys.contains(QLatin1Char('n')))
            NoteMissingFileLine(fId, QStringLiteral("on"), QStringLiteral("openings' full notes flag"),
                                AddIntroNotes ? QStringLiteral("the notes are printed")
                                              : QStringLiteral("the notes are not printed"));
        if (!flagKeys.contains(QLatin1Char('p')))
            NoteMissingFileLine(fId, QStringLiteral("op"), QStringLiteral("openings' print diagram flag"),
                                AddDiag ? QStringLiteral("the diagram is printed")
                                        : QStringLiteral("the diagram is not printed"));
    }
}

} // namespace vt
