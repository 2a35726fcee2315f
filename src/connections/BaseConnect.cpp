#include "connections/BaseConnect.h"
#include "connections/ConnFields.h"

#include <QRegularExpression>

#include "core/Config.h"
#include "core/MessageBoxes.h"
#include "core/NumberText.h"
#include "core/PlainText.h"
#include "core/TextUtils.h"
#include "loads/CustomBeam.h"
#include "loads/LoadMessages.h"
#include "loads/ReactionSource.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"
#include "project/SteelCatalogue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <vector>

namespace vt
{

QString BlockStart(int n)
{
    return QString(QChar(31)) + QChar(n);
}

QString SpacerLine()
{
    static const QString spacer = QStringLiteral("<") + QChar(0x00BD) + QStringLiteral(">");
    return spacer;
}

bool IsCheckTitleLine(QStringView line)
{
    if (line.size() >= 2 && line.at(0).unicode() == 0x1F)
        line = line.sliced(2);
    const QLatin1String head("<e>Check ");
    if (!line.startsWith(head))
        return false;
    qsizetype k = head.size();
    while (k < line.size() && line.at(k) >= QLatin1Char('0') && line.at(k) <= QLatin1Char('9'))
        ++k;
    return k > head.size() && k < line.size() && line.at(k) == QLatin1Char(':');
}

namespace
{

using conn_text::Num;

// The standard message box during a recalculation: collected while a quiet scope is alive.
void ConnMessage(const QString& title, const QString& text, int timeToLiveSec = 0)
{
    if (LoadMessagesQuiet() || timeToLiveSec == 0)
        LoadTaskMessage(title, text, {});
    else
        ShowTaskMessage(title, text, {}, pbOk, 0, {}, timeToLiveSec);
}

TStlSection* SectionReply(Msg id, int item)
{
    return dynamic_cast<TStlSection*>(ResultAsObject<TBaseStlSection>(SendToMain(id, item)));
}

TStlGrade GradeReply(int item)
{
    return SendToMain(Msg::wmGetItemSteelGrade, item) == 1 ? TStlGrade::S355 : TStlGrade::S275;
}

// Why a member item of the project gives no section now, or empty when it gives one (or is no
// member at all). A beam or column that cannot be worked out gives no reaction; its section then
// is not one it was designed with.
QString MemberWithoutSection(int item, TStlSection*& sec)
{
    const auto kind = static_cast<int>(SendToMain(Msg::wmGetItemType, item));
    const bool member = kind == whLdOnlyBeam || kind == whStlBeam || kind == whStlTimBeam || kind == whStlCol;
    if (!member)
        return {};
    if (!std::isfinite(SendToMainFloat(Msg::wmGetItemR1Total, item))) {
        sec = nullptr;
        return QStringLiteral("item %1 is not designed").arg(item);
    }
    return sec ? QString() : QStringLiteral("item %1 has no section").arg(item);
}

// An item kind as the refusals name it ("a text page").
QString KindWords(int kind)
{
    switch (kind) {
    case whLdOnlyBeam:
        return QStringLiteral("a loads-only beam");
    case whStlBeam:
    case whStlTimBeam:
        return QStringLiteral("a steel beam");
    case whTimBeam:
        return QStringLiteral("a timber beam");
    case whRCBeam:
        return QStringLiteral("a concrete beam");
    case whStlCol:
        return QStringLiteral("a steel column");
    case whTimPost:
        return QStringLiteral("a timber post");
    case UTP:
    case PTP:
        return QStringLiteral("a text page");
    case ScriptPage:
        return QStringLiteral("a script page");
    case WebHole:
        return QStringLiteral("a web opening");
    case Conn:
    case WebCleat:
    case EndPlate:
    case FinPlate:
        return QStringLiteral("a connection");
    case BeamFPSplice:
    case BeamEPSplice:
    case FPSplice:
    case EPSplice:
        return QStringLiteral("a splice");
    case OLE:
        return QStringLiteral("an embedded-document page");
    default:
        return QStringLiteral("no member");
    }
}

// Why item `item` cannot be the member a connection (item `self`) takes: the supported beam
// (`supported`) or the support it connects `to`. A connection takes its members from the steel
// beams, or for a column's flange or web the steel columns, placed before it (as the editor lists
// them): no item of that number, the connection itself, an item of another kind or one after the
// connection is refused by name, never stood in for. Empty when it can be.
QString MemberLinkProblem(int item, int self, bool supported, TConnTo to)
{
    if (self > 0 && item == self)
        return QStringLiteral("item %1 is this connection").arg(item);
    // A later item is worked out after the connection: its section and reaction are not yet those
    // the connection would carry. (While a project is read the later items are not there yet:
    // what they are is not asked, so the reason is the same during and after the read.)
    if (self > 0 && item > self)
        return ItemBeyondProject(item) ? QStringLiteral("there is no item %1").arg(item)
                                       : QStringLiteral("item %1 comes after item %2").arg(item).arg(self);
    const auto kind = static_cast<int>(SendToMain(Msg::wmGetItemType, item));
    if (kind == Nul)
        return QStringLiteral("there is no item %1").arg(item);
    const bool column = !supported && to != cnBeamWeb;
    const bool right = column ? kind == whStlCol : kind == whStlBeam || kind == whStlTimBeam;
    if (!right)
        return QStringLiteral("item %1 is %2, not %3")
            .arg(item)
            .arg(KindWords(kind), column ? QStringLiteral("a steel column") : QStringLiteral("a steel beam"));
    return {};
}

// The plate (cleat) length and bolt count of a new connection, laid out for the default beam.
constexpr std::int32_t kNewPlateLen = kNewConnPlateLen;
constexpr std::uint16_t kNewBolts = kNewConnBolts;

// A length and bolt count for a beam of depth D that stand in until the check lays them out (and
// while a load that cannot be read leaves nothing to check): a plate about 0.6 D deep in steps of
// the standard 70 mm pitch, a = trunc(6 D) div 10, length trunc((a - 100)/70) x 70 +
// 170, bolts (length - 100) div 70 + 1.
std::pair<std::int32_t, std::uint16_t> LaidOutFor(const TStlSection& sec)
{
    const int a = static_cast<int>(std::trunc(6.0 * sec.Depth)) / 10;
    const int len = static_cast<int>(std::trunc((a - 100) / 70.0)) * 70 + 170;
    return {len, static_cast<std::uint16_t>((len - 100) / 70 + 1)};
}

// The rows of one check in the summary table (tab stops "!-3,5,-65,-78": the number ending at
// column 3, the name from column 5, the capacity or status ending at column 65, one column a
// character): "<!>" + number + "<!>" + name + "<!>" + value after `start`. A name that would run
// into its value (two columns kept between them, a tenth more for a bold row) goes on over a
// second row from its last blank that fits, the value on that row, so that the columns keep apart.
QStringList SummaryRows(const QString& start, int check, const QString& name, const QString& value, bool bold)
{
    const QString number = QStringLiteral("<!>") + QString::number(check) + QStringLiteral("<!>");
    const qsizetype room = 65 - 5 - value.size() - 2;
    const qsizetype fits = bold ? room * 9 / 10 : room;
    const QString trimmed = name.trimmed();
    if (trimmed.size() <= fits)
        return {start + number + name + QStringLiteral("<!>") + value};
    qsizetype cut = trimmed.lastIndexOf(QLatin1Char(' '), std::max<qsizetype>(fits, 1));
    if (cut <= 0)
        cut = trimmed.indexOf(QLatin1Char(' '));
    if (cut <= 0)
        return {start + number + name + QStringLiteral("<!>") + value};
    const QString emphasis = bold ? QStringLiteral("<e>") : QString();
    return {start + number + trimmed.left(cut),
            emphasis + QStringLiteral("<!><!>") + trimmed.mid(cut + 1) + QStringLiteral("<!>") + value};
}

} // namespace

TStlSection* NewConnectionBeam()
{
    return FindSec(QLatin1Char('B'), 4, TStlOrder::soTable);
}

// ---------------------------------------------------------------- creation

TBaseConnect::TBaseConnect(TItemTypes Wht, int xId, int wn, TWinOps wco) : TBaseItem(Conn, xId, wn, woConn)
{
    (void)Wht;
    (void)wco;
    TItemRect r;
    r.left = 100;
    r.top = 100;
    r.right = static_cast<int>(SendToMain(Msg::wmGetWorkAreaWidth)) - 200;
    r.bottom = static_cast<int>(SendToMain(Msg::wmGetWorkAreaHeight)) - 200;
    SetDwgWinRect(r);
    Data.ConnLoad = 10.0f;
    Data.Bolt.Diam = 20;
    Data.Bolt.Pitch = 70;
    Data.TopCl = 20;
    Data.EndCl = 10;
    Data.PlateLen = kNewPlateLen;
    Data.Bolt.No = kNewBolts;
    Data.ConnTo = cnStnFlange;
    Data.BeamNo = 0;
    Data.SupportNo = 0;
    Data.ShowDetails = true;
    if (TStlSection* b = NewConnectionBeam())
        Data.SupportedSecName = b->Name();
    if (TStlSection* c = FindSec(QLatin1Char('C'), 3, TStlOrder::soTable))
        Data.SupportSecName = c->Name();
    // The 160 mm length and two bolts suit the default beam; another beam lays them out afresh.
    if (!Data.SupportedSecName.isEmpty())
        Data.NoteLaidOut(Data.SupportedSecName);
    for (double& u : Ult)
        u = kUltNotChecked;
    SetEdited(true);
    IsNew = true;
}

TBaseConnect::~TBaseConnect() = default;

// ---------------------------------------------------------------- simple operations

QString TBaseConnect::CheckName(int x) const
{
    switch (x) {
    case 1:
        return QStringLiteral("Basic detailing requirements");
    case 4:
        return QStringLiteral("Capacity of supported beam at bolt line");
    case 5:
        return QStringLiteral("Shear and bending interaction at notch ");
    case 6:
        return QStringLiteral("Local stability of notched beam");
    case 7:
        return QStringLiteral("Overall stability of notched beam");
    case 8:
        return QStringLiteral("Shear capacity of bolt group connection to support");
    case 9:
        return QStringLiteral("Shear and bearing capacity at support");
    case 10:
        return QStringLiteral("Local capacity of supporting member");
    default:
        return {};
    }
}

double TBaseConnect::BoltShearCap(TBoltGrade grade) const
{
    return AsGiven(BoltTensileArea(Data.Bolt.Diam)) * BoltPs[static_cast<std::size_t>(grade)] / 1000.0;
}

QString TBaseConnect::ConnToDesc() const
{
    switch (Data.ConnTo) {
    case cnBeamWeb:
        return QStringLiteral("beam web");
    case cnStnFlange:
        return QStringLiteral("column flange");
    case cnStnWeb:
        return QStringLiteral("column web");
    }
    return {};
}

QString TBaseConnect::CapOKif(double x) const
{
    if (FactLoad == 0)
        return {};
    return Carries(x, FactLoad) ? QStringLiteral(" OK") : QStringLiteral(" <e>FAIL<->");
}

QString TBaseConnect::PassMark(double value, double demand) const
{
    if (FactLoad == 0)
        return {};
    return Carries(value, demand) ? QStringLiteral(" OK") : QStringLiteral(" <e>FAIL<->");
}

QString TBaseConnect::FvHeadLine() const
{
    if (loadUnread_ || loadMissing_)
        return QStringLiteral("Factored shear at support, F<\\>v</> = <e>not known<->");
    if (!(FactLoad > 0))
        return QStringLiteral("Determine connection capacity");
    return QStringLiteral("Factored shear at support, F<\\>v</> = ") + FvFigure() + QStringLiteral(" kN");
}

QString TBaseConnect::CapOKif(bool x) const
{
    return x ? QStringLiteral(" OK") : QStringLiteral(" <e>FAIL<->");
}

QString TBaseConnect::BeamGradeName() const
{
    return QString::fromLatin1(StlGradeText(Data.SupportedSecGrade));
}

QString TBaseConnect::LoadLine() const
{
    return QStringLiteral("Load carried by connection = ") + ConnLoadStr(FactLoad) + QStringLiteral(" kN");
}

QString TBaseConnect::CapacityLine() const
{
    QString line = QStringLiteral("Connection capacity = ") + ConnForceStr(UltLoad) + QStringLiteral(" kN");
    // A connection that fails its detailing says which requirements, as its sheet does.
    if (detailingFailed_)
        for (const QString& f : failLines_)
            line += QChar(13) + MarkupToPlainText(f).trimmed();
    return line;
}

// ---------------------------------------------------------------- members and load

void TBaseConnect::GetBeam()
{
    PlatePy = SteelFy(TStlGrade::S275, static_cast<float>(Data.PlateThk));
    PlateKe = 1.2;
    const QString idText = QString::number(Id());
    // Sizes a project file gave that the program laid out for a beam (its comment says so), or that
    // are a new connection's on the default beam, are the program's: a later change of beam lays
    // them out again as it does before a save.
    if (Data.TakeSizesRead()) {
        if (!Data.LaidOutForRead.isEmpty())
            Data.RecogniseLayout(Data.LaidOutForRead, Data.PlateLen, Data.LaidOutBoltsRead);
        else if (TStlSection* read = FindSection(Data.SupportedSecName); read && read == NewConnectionBeam())
            Data.RecogniseLayout(read->Name(), kNewPlateLen, kNewBolts);
        Data.LaidOutForRead.clear();
    }
    TStlSection* sec = nullptr;
    if (Data.BeamNo <= 0) {
        sec = FindSection(Data.SupportedSecName);
        if (!sec) {
            // A beam section the tables do not hold is never checked as another: the name is kept
            // as read (and saved back), the connection is not checked until a section is chosen,
            // and the default beam section stands in meanwhile, never named.
            RefuseFileValue(QStringLiteral("fu1"), QStringLiteral("beam section"), Data.SupportedSecName,
                            NotInSectionTablesReason());
            sec = DefaultBeamSection();
            if (sec)
                Data.SupportedSecName = sec->Name();
        }
    } else if (const QString refused = MemberLinkProblem(Data.BeamNo, Id(), true, Data.ConnTo);
               !refused.isEmpty()) {
        // No steel beam of this project before the connection: the link is refused by name and
        // kept as read with the section it names (and saved so); no section stands in for it.
        waitingFor_ = QStringLiteral("supported beam: ") + refused;
        linkRefused_ = true;
    } else {
        sec = SectionReply(Msg::wmGetItemSteelSection, Data.BeamNo);
        if (const QString why = MemberWithoutSection(Data.BeamNo, sec); !why.isEmpty()) {
            // The beam is there but gives no section now: the link and the section last taken
            // are kept, and the connection fails naming the beam until it gives one again.
            waitingFor_ = QStringLiteral("supported beam: ") + why;
            sec = FindSection(Data.SupportedSecName);
        } else {
            Data.SupportedSecName = sec->Name();
            Data.SupportedSecGrade = GradeReply(Data.BeamNo);
        }
    }
    BeamStlSec = sec;
    layout_ = Layout::none;
    if (sec) {
        // A length of 0 typed (or read) leaves the length and bolt rows to the program until a length
        // is typed: laid out at every check, and said on the sheet and in the editor.
        if (Data.PlateLen == 0 && !Data.LengthFromZero) {
            Data.LengthFromZero = true;
            Data.BoltsTyped = Data.Bolt.No;
        }
        if (Data.LengthFromZero) {
            Data.ForgetLayout();
            layout_ = Layout::fromZero;
        } else {
            // An untouched length the program laid out for another beam is laid out again for this
            // one, unless it suits it: at least 0.6 D, between the fillets, and on the flat web from
            // the top clearance down (the detailing rules).
            const int oldLen = Data.PlateLen;
            const int oldBolts = Data.Bolt.No;
            // The section's dimensions as given, as the length limit takes them (ConnLengthLimit).
            const double D = AsGiven(sec->Depth);
            const bool suits = Data.PlateLen >= 0.6 * D && Data.PlateLen <= AsGiven(sec->DBF) &&
                               ConnFlatWeb(*sec, Data.ConnTo, Data.NDT, Data.NDB)
                                   .Holds(Data.TopCl, double(Data.TopCl) + Data.PlateLen);
            if (suits ? Data.KeepLaidOutFor(sec->Name()) : Data.ClearLaidOutFor(sec->Name())) {
                layout_ = Layout::relay;
                relayFromLen_ = oldLen;
                relayFromBolts_ = oldBolts;
                // A bolt count the engineer typed stays with the new length.
                relayKeepsBolts_ = Data.Bolt.No != 0;
            }
        }
        // Until the layout of this check (after the support, the load and the notch are known), the
        // length about 0.6 D in 70 mm steps stands in.
        if (Data.PlateLen == 0) {
            const auto [len, bolts] = LaidOutFor(*sec);
            Data.PlateLen = len;
            if (Data.Bolt.No == 0)
                Data.Bolt.No = bolts;
        }
        if (layout_ == Layout::relay)
            Data.NoteLaidOut(sec->Name());
        BeamGrade = Data.SupportedSecGrade;
        BeamPy = SteelFy(BeamGrade, sec->FlangeT);
        BeamPbb = GradePbs[static_cast<std::size_t>(BeamGrade)];
        BeamKe = AsGiven(GradeKe[static_cast<std::size_t>(BeamGrade)]);
    } else if (waitingFor_.isEmpty()) {
        DispLines = {QStringLiteral("Invalid beam selected")};
        PrintLines = {QStringLiteral("Invalid beam selected")};
        LoadWarning(DescriptionLine() + QLatin1Char(' ') + idText + QLatin1Char('\r') +
                    QStringLiteral("Beam ") + QString::number(Data.BeamNo) + QStringLiteral(" not assigned"));
    }
    BeamCount = Data.BeamNo > 0 ? static_cast<int>(SendToMain(Msg::wmGetBeamNoOfSecs, Data.BeamNo)) : 0;
}

void TBaseConnect::GetSupport()
{
    TStlSection* sec = nullptr;
    if (Data.SupportNo <= 0) {
        sec = FindSection(Data.SupportSecName);
        if (!sec) {
            // As for the beam: a support section the tables do not hold is kept as read and the
            // connection is not checked; the default beam section stands in meanwhile.
            RefuseFileValue(QStringLiteral("fu2"), QStringLiteral("support section"), Data.SupportSecName,
                            NotInSectionTablesReason());
            sec = DefaultBeamSection();
            if (sec)
                Data.SupportSecName = sec->Name();
        }
        SupStlGrade = Data.SupportSecGrade;
    } else if (const QString refused =
                   Data.SupportNo == Data.BeamNo
                       // A beam framing into its own web: a connection's two members are two items.
                       ? QStringLiteral(
                             "item %1 is its supported beam as well: a connection joins two members")
                             .arg(Data.SupportNo)
                       : MemberLinkProblem(Data.SupportNo, Id(), false, Data.ConnTo);
               !refused.isEmpty()) {
        // As for the supported beam: refused by name, kept and saved as read, nothing in its place.
        waitingFor_ += (waitingFor_.isEmpty() ? QString() : QStringLiteral("; ")) +
                       QStringLiteral("supporting member: ") + refused;
        linkRefused_ = true;
        SupStlGrade = Data.SupportSecGrade;
    } else {
        sec = SectionReply(Msg::wmGetItemSteelSection, Data.SupportNo);
        if (const QString why = MemberWithoutSection(Data.SupportNo, sec); !why.isEmpty()) {
            // As for the supported beam: the link and the section last taken are kept.
            waitingFor_ += (waitingFor_.isEmpty() ? QString() : QStringLiteral("; ")) +
                           QStringLiteral("supporting member: ") + why;
            sec = FindSection(Data.SupportSecName);
            SupStlGrade = Data.SupportSecGrade;
        } else {
            Data.SupportSecName = sec->Name();
            SupStlGrade = GradeReply(Data.SupportNo);
            Data.SupportSecGrade = SupStlGrade;
        }
    }
    SupStlSec = sec;
    if (sec)
        SupportPy = SteelFy(SupStlGrade, sec->FlangeT);
    SupStlGradeName = QString::fromLatin1(StlGradeText(SupStlGrade));
    SuppKe = AsGiven(GradeKe[static_cast<std::size_t>(SupStlGrade)]);
}

void TBaseConnect::GetLoad()
{
    loadMissing_ = false;
    loadUnread_ = false;
    upwardLoad_ = 0;
    upwardLeast_ = false;
    reversal_ = 0;
    if (Data.BeamNo < 1) {
        // An entered load that is not a number is no load to check: the connection fails with
        // the reason rather than pass carrying 0 kN.
        loadUnread_ = !Data.ConnLoadUnread.isEmpty() || !std::isfinite(Data.ConnLoad);
        FactLoad = loadUnread_ ? 0.0 : AsGiven(Data.ConnLoad);
        TakeUpwardLoad();
        return;
    }
    try {
        // The reaction as the beam worked it (the figure its loads sheet prints), where the item
        // answers; else the single-precision reply of the message, read as the decimal it holds.
        const int reactNo = Data.ReactNo == 2 ? 2 : 1;
        TBaseItem* item = ResultAsObject<TBaseItem>(SendToMain(Msg::wmGetItem, Data.BeamNo, 0));
        auto* beam = dynamic_cast<TCustomBeam*>(item);
        const double r =
            item ? ItemReaction(*item, reactNo, ReactionKind::Total)
                 : AsGiven(SendToMainFloat(reactNo == 2 ? Msg::wmGetItemR2Total : Msg::wmGetItemR1Total,
                                           Data.BeamNo));
        if (!std::isfinite(r)) {
            // No reaction to carry: the connection cannot be said to carry anything.
            loadMissing_ = true;
            FactLoad = 0;
            return;
        }
        FactLoad = r;
        Data.ConnLoad = static_cast<float>(r);
        Data.ConnLoadUnread.clear();
        // The beam's least factored reaction (its uplift pattern) shears the connection the other
        // way: where its magnitude is the greater, the connection is checked for it.
        double least = std::nan("");
        if (beam)
            least = beam->InputUnread()
                        ? std::nan("")
                        : beam->FactoredReactionValue(reactNo, ReactionLoads::All, EnvelopeSide::Min);
        else if (!item)
            least = AsGiven(SendToMainFloat(reactNo == 2 ? Msg::wmGetBeamR2FactMin : Msg::wmGetBeamR1FactMin,
                                            Data.BeamNo));
        if (std::isfinite(least) && least < 0.0 && -least > std::fabs(r)) {
            upwardGreatest_ = r;
            upwardLeast_ = true;
            FactLoad = least;
        } else if (std::isfinite(least) && least < 0.0 && r > 0.0) {
            // The end shear reverses, the downward magnitude the greater: checked for that, and
            // the upward shear named rather than left unsaid.
            reversal_ = least;
        }
        TakeUpwardLoad();
    } catch (const std::exception& e) {
        ConnMessage(QStringLiteral("Connection check error"),
                    QStringLiteral("Error getting connection load: : ") + QString::fromUtf8(e.what()));
    }
}

void TBaseConnect::TakeUpwardLoad()
{
    // An upward end shear (a beam with uplift) loads the bolts, plates and webs as much as a
    // downward one: the connection is checked for its magnitude, and the report says so.
    if (FactLoad < 0) {
        upwardLoad_ = FactLoad;
        FactLoad = -FactLoad;
    }
}

QString TBaseConnect::UpwardLoadLine() const
{
    const QString source = Data.BeamNo >= 1
                               ? QStringLiteral("The reaction R") + Num(Data.ReactNo == 2 ? 2 : 1) +
                                     QStringLiteral(" of item ") + Num(Data.BeamNo)
                               : QStringLiteral("The load entered");
    // The beam's reactions in the factored shear's figure (one of them is Fv), from the values given.
    const auto kN = [this](double v) { return ConnFixedStr(v, fvDecimals_); };
    if (reversal_ < 0)
        return source + QStringLiteral(" can be upward: least factored reaction ") + kN(reversal_) +
               QStringLiteral(" kN, greatest ") + FvFigure() +
               QStringLiteral(" kN: the connection is checked for the greater magnitude, F<\\>v</> = ") +
               FvFigure() + QStringLiteral(" kN downward");
    if (upwardLeast_)
        return source + QStringLiteral(" can be upward: least factored reaction ") + kN(upwardLoad_) +
               QStringLiteral(" kN, greatest ") + kN(upwardGreatest_) +
               QStringLiteral(" kN: the connection is checked for the greater magnitude, F<\\>v</> = ") +
               FvFigure() + QStringLiteral(" kN upward");
    return source + QStringLiteral(" is upward (") + kN(upwardLoad_) +
           QStringLiteral(" kN): the connection is checked for its magnitude, F<\\>v</> = ") + FvFigure() +
           QStringLiteral(" kN upward");
}

// ---------------------------------------------------------------- report frame

QString TBaseConnect::UnreadLoadInput() const
{
    // A load read empty is quoted as read, never as the 0 kN taken meanwhile.
    const QString text = Data.ConnLoadUnread.trimmed();
    return QStringLiteral("entered load \"") +
           (Data.ConnLoadUnread.isEmpty() ? ConnLoadStr(Data.ConnLoad) : ReportQuoted(text)) +
           QLatin1Char('"');
}

QString ConnLengthLaidOutNote(const TConnData& d)
{
    // The program's length (a length of 0), or an untouched one laid out again for a new beam that
    // none fits: what the last check said of it.
    return d.LengthFromZero || !d.LaidOutSection().isEmpty() ? d.LaidOutNote : QString();
}

QString TBaseConnect::LengthLaidOutNote() const
{
    return ConnLengthLaidOutNote(Data);
}

QString TBaseConnect::UnreadLoadWhy() const
{
    // The reader's reason, from the load's declared domain (a number beyond the loads the editor
    // takes is kept as read as well, named by its range).
    // (A load the program holds as no number, with no text read, is not a number.)
    QString why = Data.ConnLoadUnread.isEmpty() ? QStringLiteral("is not a number (allowed: ") +
                                                      FieldRangeText(kConnLoad) + QLatin1Char(')')
                                                : ConnLoadFileProblem(Data.ConnLoadUnread);
    if (why.startsWith(QLatin1String("is ")))
        why.remove(0, 3);
    return why;
}

QString TBaseConnect::UnreadLoadFailMsg() const
{
    if (!waitingFor_.isEmpty()) {
        QString text = waitingFor_;
        text[0] = text.at(0).toUpper();
        return QStringLiteral("Member fails: ") + text;
    }
    if (!Data.Refused.empty()) {
        QString text = RefusedValuesText();
        text[0] = text.at(0).toUpper();
        return QStringLiteral("Member fails: ") + text;
    }
    if (loadUnread_)
        return QStringLiteral("Member fails: Entered load \"") +
               (Data.ConnLoadUnread.isEmpty() ? ConnLoadStr(Data.ConnLoad)
                                              : ReportQuoted(Data.ConnLoadUnread.trimmed())) +
               QStringLiteral("\": ") + UnreadLoadWhy();
    if (loadMissing_)
        return QStringLiteral("Member fails: Load from item ") + Num(Data.BeamNo) +
               QStringLiteral(": brought-forward reaction not available");
    return {};
}

void TBaseConnect::AddBasisLines(const QString& title)
{
    PrintLines.clear();
    DispLines.clear();
    PrintLines << QStringLiteral("<e>") + title +
                      QStringLiteral(
                          " connection check<r> (based on SCI/BCSA Simple Connections 'Green Book'") +
                      QStringLiteral(" P212, 2002 edition)");
    AddSpacedLine(QStringLiteral("Location: ") + ReportQuoted(Data.Location));
    // Fv prints as one figure on every line of the sheet: in the force style, or in the dimension
    // style's decimals where those are more and a check prints it in that style (the moment at a
    // notch, check 5; at a fin plate's bolt line, check 3).
    fvDecimals_ = ConnForceDecimals(FactLoad);
    if (Data.ConnTo == cnBeamWeb || Data.What == FinPlate)
        fvDecimals_ = MoreExact(fvDecimals_, ConnDimDecimals(FactLoad));
    checkCapacities_.clear();
    sheetOpen_ = true;
    AddSpacedLine(FvHeadLine());
    if (UpwardLoad() || reversal_ < 0)
        AddLine(UpwardLoadLine());
    QString to;
    if (!(SupStlSec && SupStlSec->IsHollow()))
        to = Data.ConnTo == cnStnFlange ? QStringLiteral("flange of ") : QStringLiteral("web of ");
    // A grade refused in the project file is not printed as the one taken meanwhile (a member taken
    // from another item has that item's).
    const auto graded = [this](const QString& grade, bool fromItem, const char* key) {
        return fromItem || !IsRefused(QLatin1String(key)) ? grade + QLatin1Char(' ') : QString();
    };
    // Nor is a section the tables do not hold printed as the one standing in for it: its name as
    // read, and no dimensions.
    const auto named = [this](const char* key, const QString& name) {
        return IsRefused(QLatin1String(key))
                   ? QLatin1Char('"') + ReportQuoted(AsReadText(QLatin1String(key), name)) + QLatin1Char('"')
                   : name;
    };
    AddSpacedLine(QStringLiteral("<e>Beam: ") + graded(BeamGradeName(), Data.BeamNo > 0, "fug") +
                  named("fu1", Data.SupportedSecName) + QStringLiteral(" connects to ") + to +
                  graded(SupStlGradeName, Data.SupportNo > 0, "fuh") + named("fu2", Data.SupportSecName) +
                  (Data.ConnTo != cnBeamWeb ? QStringLiteral(" column") : QString()));
    PrintLines << QString();
    if (BeamStlSec && !IsRefused(QStringLiteral("fu1")))
        PrintLines << Data.SupportedSecName + QStringLiteral(": ") + BeamStlSec->DimLine();
    if (SupStlSec && !IsRefused(QStringLiteral("fu2")))
        PrintLines << Data.SupportSecName + QStringLiteral(": ") + SupStlSec->DimLine();
    if (Data.ConnTo == cnBeamWeb) {
        QString notch = QStringLiteral("Notch dimensions: Top: ") + Num(Data.NL) + QStringLiteral(" x ") +
                        Num(Data.NDT) + QStringLiteral(" mm");
        if (Data.NDB >= 1)
            notch += QStringLiteral("   Bottom: ") + Num(Data.NL) + QStringLiteral(" x ") + Num(Data.NDB) +
                     QStringLiteral("mm");
        AddSpacedPrintLine(notch);
    }
    // Input the program took otherwise than typed, said with both at every check: a notch raised
    // to the least the members need (or none to a column), a length of 0 laid out, a plate width or
    // bolt offset of 0 replaced.
    if (Data.Refused.empty()) {
        QStringList taken = Data.NotchAsTyped.notes;
        if (const QString length = LengthLaidOutNote(); !length.isEmpty())
            taken << length;
        taken << Data.ReplacedNotes();
        for (qsizetype i = 0; i < taken.size(); ++i)
            i == 0 ? AddSpacedLine(taken.at(i)) : AddLine(taken.at(i));
    }
    if (!IsRefused(QStringLiteral("fdg"))) // no bolt grade taken for one refused
        AddSpacedPrintLine(QStringLiteral("Use ") + Data.BoltGradeName() +
                           QStringLiteral(" bolts: shear strength = ") +
                           Num(BoltPs[static_cast<std::size_t>(Data.Bolt.Grade)]) +
                           QStringLiteral(" N/mm<2> <r> [Table 30]"));
    QString bearing = QStringLiteral("Bearing strength of connected parts, p<\\>bs</>: S275: ") +
                      Num(GradePbs[0]) + QStringLiteral(" N/mm<2>");
    if (Data.SupportedSecGrade == TStlGrade::S355 || Data.SupportSecGrade == TStlGrade::S355)
        bearing += QStringLiteral("; S355: ") + Num(GradePbs[1]) + QStringLiteral(" N/mm<2>");
    PrintLines << bearing + QStringLiteral(" <r> [Table 32]");
}

void TBaseConnect::KeepChecksTogether()
{
    // Each check's title line starts a block kept on one page, from the title to the last line
    // before the next check's spacer: a page never ends with a check's title.
    const auto text = [this](qsizetype i) {
        const QString& l = PrintLines.at(i);
        return l.size() >= 2 && l.at(0).unicode() == 0x1F ? l.mid(2) : l;
    };
    std::vector<qsizetype> titles;
    for (qsizetype i = 0; i < PrintLines.size(); ++i)
        if (IsCheckTitleLine(PrintLines.at(i)))
            titles.push_back(i);
    for (std::size_t k = 0; k < titles.size(); ++k) {
        const qsizetype start = titles[k];
        qsizetype end = k + 1 < titles.size() ? titles[k + 1] : PrintLines.size();
        // The next check's spacer, the drawing and blank lines before it are not the body's.
        while (end - 1 > start &&
               (PrintLines.at(end - 1) == SpacerLine() || PrintLines.at(end - 1).isEmpty() ||
                PrintLines.at(end - 1).startsWith(QChar(22))))
            --end;
        if (end - start > 1)
            PrintLines[start] = BlockStart(static_cast<int>(end - start)) + text(start);
    }
}

void TBaseConnect::AddSummaryBlock()
{
    KeepChecksTogether();
    PrintLines << SpacerLine();
    const qsizetype summaryLine = PrintLines.size();
    PrintLines << BlockStart(8) + QStringLiteral("<e>Summary:") << SpacerLine() << QStringLiteral("!-66,-78")
               << QStringLiteral("<e>Check<!>Cap kN") << QStringLiteral("!-3,5,-65,-78");
    const int dec = ConnSummaryDecimals(UltLoad);
    for (int i = 1; i <= 10; ++i) {
        const double u = Ult[static_cast<std::size_t>(i)];
        const bool governing = u >= 0 && u == UltLoad && !undetermined_;
        const bool status = u == kUltNA || u == kUltNotChecked || u == kUltSatisfied || u == kUltFurtherCheck;
        const QString start = governing ? QStringLiteral("<e>") : status ? BlockStart(3) : QString();
        // Each capacity as its working prints it: one quantity, one figure.
        const QString value = u >= 0                  ? ConnNumberStr(u, SummaryRowDecimals(i, dec))
                              : u == kUltNotChecked   ? QStringLiteral("Not checked")
                              : u == kUltSatisfied    ? QStringLiteral("OK ")
                              : u == kUltFurtherCheck ? QStringLiteral("Further check")
                                                      : QStringLiteral("N/A");
        PrintLines << SummaryRows(start, i, CheckName(i), value, governing);
    }
    if (undetermined_) {
        QStringList which;
        for (int i = 2; i <= 10; ++i)
            if (Ult[static_cast<std::size_t>(i)] == kUltNotChecked)
                which << QStringLiteral("check ") + Num(i) + QStringLiteral(" (") + CheckName(i) +
                             QLatin1Char(')');
        AddSpacedLine(QStringLiteral("Connection capacity not determined: ") +
                      which.join(QStringLiteral(", ")) + QStringLiteral(" could not be made <e>FAIL<->"));
    } else {
        AddSpacedLine(QStringLiteral("Critical design check: ") + Num(GovCheck) + QStringLiteral(" - ") +
                      CheckName(GovCheck));
        const VerdictText capacity = AgainstFv(UltLoad, SummaryRowDecimals(GovCheck, dec));
        AddSpacedLine(QStringLiteral("Connection capacity = <e>") + capacity.figure +
                      QStringLiteral(" kN<->") + capacity.mark + capacity.named);
    }
    const qsizetype capacityLine = PrintLines.size() - 1;
    // The checks' capacities in their workings, in the figures the summary prints them with.
    FillCheckCapacities(dec);
    QStringList further;
    for (int i = 6; i <= 7; ++i)
        if (Ult[static_cast<std::size_t>(i)] == kUltFurtherCheck)
            further << QStringLiteral("check ") + Num(i) + QStringLiteral(" (") + CheckName(i) +
                           QLatin1Char(')');
    if (!further.isEmpty())
        AddLine(QStringLiteral("<e>Further check required:<-> ") + further.join(QStringLiteral(", ")));
    // The notes print with the connection's capacity above them, never alone on a sheet.
    QStringList notes = Data.Notes;
    AddNoteLines(&notes);
    if (PrintLines.size() - 1 > capacityLine + 1)
        PrintLines[capacityLine] =
            BlockStart(static_cast<int>(PrintLines.size() - capacityLine)) + PrintLines.at(capacityLine);
    // The summary table, the critical check, the capacity and its verdict (and the notes) print on
    // one page where they fit one: the verdict never stands alone on a sheet.
    PrintLines[summaryLine] =
        BlockStart(static_cast<int>(PrintLines.size() - summaryLine)) + PrintLines.at(summaryLine).mid(2);
}

// ---------------------------------------------------------------- the recalculation frame

bool TBaseConnect::Check()
{
    NoteItemWorked(*this);
    bool carries = false;
    try {
        carries = RunCheck();
    } catch (const std::exception& e) {
        const QString msg = QString::fromUtf8(e.what());
        ConnMessage(RecalcErrorTitle(), QStringLiteral("Error: ") + msg);
        // The capacities written before the error, in their own figures.
        FillCheckCapacities(ConnSummaryDecimals(0));
        AddSpacedLine(QStringLiteral("Recalculation error: ") + msg);
        UltLoad = 0;
        undetermined_ = true;
    }
    // A sheet that stopped before its summary (its detailing or input failed) is closed.
    FillCheckCapacities(ConnSummaryDecimals(UltLoad));
    return carries;
}

bool TBaseConnect::StartCheck()
{
    corrections_.clear();
    undetermined_ = false;
    detailingFailed_ = false;
    failLines_.clear();
    FlagModes.clear();
    SetEdited(false);
    waitingFor_.clear();
    linkRefused_ = false;
    GetBeam();
    GetSupport();
    if (linkRefused_ && ProjectLoading())
        // Said once when the project is read (the report says it at every recalculation).
        LoadTaskMessage(QStringLiteral("Item ") + Num(Id()) + QStringLiteral(" connection data error"),
                        waitingFor_.at(0).toUpper() + waitingFor_.mid(1) +
                            QStringLiteral(". The connection is not checked until its members are chosen "
                                           "again; the file's links are kept."),
                        {});
    if (!waitingFor_.isEmpty()) {
        // Nothing is checked against a member that has no section now.
        UltLoad = 0;
        undetermined_ = true;
        PrintLines.clear();
        DispLines.clear();
        PrintLines << QStringLiteral("<e>") + DescriptionLine();
        AddSpacedLine(QStringLiteral("Location: ") + ReportQuoted(Data.Location));
        AddSpacedLine(QStringLiteral("<e>Input cannot be read:<-> ") + waitingFor_);
        AddLine(QStringLiteral("Not designed: no capacity is checked until the input above is corrected."));
        AddSpacedLine(QStringLiteral("<e><@>") + UnreadLoadFailMsg());
        return false;
    }
    if (!BeamStlSec || !SupStlSec) {
        UltLoad = 0;
        undetermined_ = true;
        if (SteelCatalogue().SectionCount() == 0) {
            PrintLines = {QStringLiteral("No steel section data: connection not checked")};
            DispLines = PrintLines;
        }
        return false;
    }
    GetLoad();
    CheckBoltDiameter();
    ok = true;
    return true;
}

bool TBaseConnect::AddCorrectionLines()
{
    if (!corrections_.isEmpty()) {
        PrintLines << QString();
        PrintLines << corrections_;
    }
    if (!Data.Refused.empty()) {
        // A value of the project file that could not be read: nothing is checked against it.
        for (std::size_t i = 0; i < Data.Refused.size(); ++i) {
            const RefusedValue& r = Data.Refused[i];
            const QString line = QStringLiteral("<e>Input cannot be read:<-> the %1 \"%2\" %3")
                                     .arg(r.field, ReportQuoted(r.text), r.why);
            i == 0 ? AddSpacedLine(line) : AddLine(line);
        }
        AddLine(QStringLiteral("Not designed: no capacity is checked until the input above is corrected."));
        UltLoad = 0;
        undetermined_ = true;
        AddSpacedLine(QStringLiteral("<e><@>") + UnreadLoadFailMsg());
        return false;
    }
    if (loadMissing_) {
        AddSpacedLine(QStringLiteral("<e>Load from item ") + Num(Data.BeamNo) +
                      QStringLiteral(" could not be found<-> <e>FAIL<->"));
        UltLoad = 0;
        undetermined_ = true;
        AddSpacedLine(QStringLiteral("<e><@>") + UnreadLoadFailMsg());
        return false;
    }
    if (loadUnread_) {
        // Nothing is checked against a load that is not there.
        AddSpacedLine(QStringLiteral("<e>Input cannot be read:<-> ") + UnreadLoadInput() +
                      QStringLiteral(": ") + UnreadLoadWhy());
        AddLine(QStringLiteral("Not designed: no capacity is checked until the input above is corrected."));
        UltLoad = 0;
        undetermined_ = true;
        AddSpacedLine(QStringLiteral("<e><@>") + UnreadLoadFailMsg());
        return false;
    }
    return true;
}

bool TBaseConnect::FailDetailing(const QString& closingLine)
{
    PrintLines << QString();
    AddFailLine(closingLine);
    // (the closing line is no requirement of its own)
    failLines_.removeLast();
    detailingFailed_ = true;
    UltLoad = 0;
    return false;
}

bool TBaseConnect::FinishCheck()
{
    GovCheck = 0;
    for (int i = 2; i <= 10; ++i) {
        double& slot = Ult[static_cast<std::size_t>(i)];
        if (std::isnan(slot))
            slot = kUltNotChecked; // a capacity that could not be worked out
        const double u = slot;
        if (u == kUltNotChecked)
            undetermined_ = true;
        if (u >= 0 && (GovCheck == 0 || u < Ult[static_cast<std::size_t>(GovCheck)]))
            GovCheck = i;
    }
    if (GovCheck == 0)
        undetermined_ = true;
    UltLoad = undetermined_ ? 0 : Ult[static_cast<std::size_t>(GovCheck)];
    if (Ult[6] == kUltFurtherCheck || Ult[7] == kUltFurtherCheck)
        FlagModes.include(fmFurtherCheck);
    AddSummaryBlock();
    return !undetermined_ && Carries(UltLoad, FactLoad);
}

} // namespace vt
