#include "splices/SpliceData.h"

#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "loads/CustomBeam.h"
#include "project/FieldDomain.h"
#include "project/FileValues.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"
#include "project/SteelCatalogue.h"
#include "splices/BaseSplice.h"
#include "splices/SpliceEdges.h"
#include "splices/SpliceFields.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace vt
{

namespace
{

// The key characters after the leading "c" (blank when the line is shorter).
QChar keyAt(const QString& line, int i)
{
    return i < line.size() ? line.at(i) : QChar(u' ');
}

bool key2(const QString& line, char a, char b)
{
    return keyAt(line, 1) == QLatin1Char(a) && keyAt(line, 2) == QLatin1Char(b);
}

bool key1(const QString& line, char a)
{
    return keyAt(line, 1) == QLatin1Char(a);
}

// A line is a splice's when it is longer than 4 characters and starts with "c".
bool isSpliceLine(const QString& line)
{
    return line.size() > 4 && line.at(0) == QLatin1Char('c');
}

// The line's whole number, read in its field's domain (SpliceFields.h). A splice refuses a value
// that is not a plain whole number or lies outside its field's domain, and a bolt diameter that is
// no bolt size (kept as read, the splice fails naming it, and so does the beam that holds it), and
// nothing is returned.
template <std::size_t N>
std::optional<int> fileValue(TBaseSplice* owner, const QString& line,
                             const std::array<const FieldDomain*, N>& fields)
{
    if (!owner)
        return PrjValueInt(line);
    for (const FieldDomain* f : fields) {
        if (!key2(line, f->key[1], f->key[2]))
            continue;
        const QString key = QString::fromLatin1(f->key), field = QString::fromLatin1(f->field);
        const QString text = PrjValueText(line);
        double v = 0;
        if (const QString why = FieldFileProblem(*f, text, v); !why.isEmpty()) {
            owner->RefuseFileValue(key, field, text, why);
            return std::nullopt;
        }
        if (IsSpliceBoltDiameterField(*f) && !IsBoltDiameter(static_cast<int>(v))) {
            owner->RefuseFileValue(key, field, text, BoltDiameterProblem());
            return std::nullopt;
        }
        return static_cast<int>(v);
    }
    return PrjValueInt(line);
}

int dataCeilInt(double v)
{
    return static_cast<int>(std::ceil(v));
}

int dataTruncInt(double v)
{
    return static_cast<int>(std::trunc(v));
}

double absMax(double a, double b)
{
    return std::max(std::fabs(a), std::fabs(b));
}

MsgParam floatParam(float v)
{
    return static_cast<MsgParam>(static_cast<std::uint32_t>(FloatResult(v)));
}

} // namespace

// ---- the base record --------------------------------------------------------------------------------

TBaseSpliceData::TBaseSpliceData(TBaseSplice* owner, TSpliceType type) : SplType(type), Owner(owner) {}

QString TBaseSpliceData::BeamGradeName() const
{
    return QString::fromLatin1(StlGradeText(BeamGrade));
}

QString TBaseSpliceData::BoltGradeName() const
{
    return QString::fromLatin1(BoltGradeStr[static_cast<std::size_t>(BoltGrade)]);
}

QString BoltDiameterProblem()
{
    return QStringLiteral("is not a bolt size (") + BoltDiametersText() + QStringLiteral(" mm)");
}

void NoteSpliceRelaid(int itemNo, const QString& section)
{
    ShowFlashMessage(QStringLiteral("Item ") + QString::number(itemNo) +
                         QStringLiteral(": splice plates laid out again for ") + section,
                     QStringLiteral("(sizes you type are kept)"));
}

void TBaseSpliceData::NoteLaidOut(int& field, const QString& section)
{
    if (section != laidOutFor_) {
        laidOut_.clear();
        laidOutFor_ = section;
    }
    for (auto& [at, value] : laidOut_)
        if (at == &field) {
            value = field;
            return;
        }
    laidOut_.emplace_back(&field, field);
}

bool TBaseSpliceData::ClearLaidOutFor(const QString& section)
{
    if (laidOutFor_.isEmpty() || section == laidOutFor_)
        return false;
    bool cleared = false;
    for (const auto& [at, value] : laidOut_)
        if (*at == value && value != 0) {
            *at = 0;
            cleared = true;
        }
    ForgetLayout();
    return cleared;
}

void TBaseSpliceData::ForgetLayout()
{
    laidOut_.clear();
    laidOutFor_.clear();
    fromZero_.clear();
}

void TBaseSpliceData::NoteLaidOutFromZero(int& field)
{
    ForgetLaidOutFromZero(field);
    fromZero_.emplace_back(&field, field);
}

bool TBaseSpliceData::LaidOutFromZero(const int& field) const
{
    for (const auto& [at, value] : fromZero_)
        if (at == &field)
            return field == value;
    return false;
}

void TBaseSpliceData::ForgetLaidOutFromZero(const int& field)
{
    std::erase_if(fromZero_, [&field](const auto& e) { return e.first == &field; });
}

namespace
{
// The end of the comment of a size line whose size was given as 0 and laid out by the program.
const QString kLaidOutFromZero = QStringLiteral(": 0 typed, laid out by the program]=");
} // namespace

QString TBaseSpliceData::SizeLineHead(const char* key, const char* comment, const int& field) const
{
    const QString k = QString::fromLatin1(key);
    const bool laid = LaidOutFromZero(field) && field != 0 && !(Owner && Owner->RefusedValueOf(k));
    return k + QStringLiteral(" [") + QString::fromLatin1(comment) +
           (laid ? kLaidOutFromZero : QStringLiteral("]="));
}

void TBaseSpliceData::NoteSizeRead(const QString& line, int& field)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (field != 0 && eq > 0 && line.left(eq + 1).endsWith(kLaidOutFromZero))
        NoteLaidOutFromZero(field);
    else
        ForgetLaidOutFromZero(field);
}

void TBaseSpliceData::SizesRead()
{
    // The sizes a line of this read named as laid out from 0 are kept for the rest of the read
    // (each size line notes or forgets its own).
    const bool reading = sizesRead_;
    std::vector<std::pair<const int*, int>> fromZero = reading ? fromZero_ : decltype(fromZero_){};
    ForgetLayout();
    fromZero_ = std::move(fromZero);
    sizesRead_ = true;
}

bool TBaseSpliceData::TakeSizesRead()
{
    const bool read = sizesRead_;
    sizesRead_ = false;
    return read;
}

void TBaseSpliceData::ReadBeamSection()
{
    StlSecIdx = static_cast<int>(SendToMain(Msg::wmGetItemSectionIndex, Id, 0));
    if (StlSecIdx < 0) {
        // A beam without a section: the splice reports that it cannot be checked.
        StlSecIdx = -1;
        return;
    }
    BeamGrade = SendToMain(Msg::wmGetItemSteelGrade, Id, 0) == 1 ? TStlGrade::S355 : TStlGrade::S275;
}

void TBaseSpliceData::GetSpanBMSF()
{
    if (!IsBeamOwned()) {
        Span = xPos1 = xPos2 = 0;
        BM1 = BM2 = SF1 = SF2 = BMDes = SFDes = 0;
        return;
    }
    const int owner = Owner ? Owner->Id() : Id;
    SetStlSecIdx(static_cast<int>(SendToMain(Msg::wmGetItemSectionIndex, owner, 0)));
    // SetStlSecIdx marks the owner edited, which sends a beam-owned record back to -1; the index
    // is read again here, with the beam's grade (which may have changed on its own).
    ReadBeamSection();
    QString loc;
    if (SendToMainStr(Msg::wmGetBeamLocation, owner, loc) >= 0)
        Location = loc;
    // The beam itself gives the figures it worked (its doubles); the messages' replies are
    // single-precision copies, taken only where no beam object answers.
    auto* beam = dynamic_cast<TCustomBeam*>(ResultAsObject<TBaseItem>(SendToMain(Msg::wmGetItem, Id, 0)));
    Span = beam ? beam->SpanValue() : double(SendToMainFloat(Msg::wmGetBeamSpan, Id, 0));
    // A position refused in the project file is kept as read: the other is not moved into its
    // place (the second splice would be lost when the file is saved).
    const bool refused = Owner && (Owner->RefusedValueOf(QStringLiteral("cx1")) ||
                                   Owner->RefusedValueOf(QStringLiteral("cx2")));
    if (xPos2 > 0 && xPos1 == 0 && !refused) {
        xPos1 = xPos2;
        xPos2 = 0;
    }
    if (xPos2 == xPos1 && !refused)
        xPos2 = 0;
    if (xPos2 == 0) {
        BM2 = 0;
        SF2 = 0;
    }
    const auto moment = [&](float x) {
        return beam ? beam->DesignBMValueAt(x)
                    : double(SendToMainFloat(Msg::wmGetDesignBMat, Id, floatParam(x)));
    };
    const auto shear = [&](float x) {
        return beam ? beam->SFValueAt(x) : double(SendToMainFloat(Msg::wmGetDesignSFat, Id, floatParam(x)));
    };
    BM1 = moment(xPos1);
    SF1 = shear(xPos1);
    if (xPos2 > 0) {
        BM2 = moment(xPos2);
        SF2 = shear(xPos2);
    }
    // No NaN may reach a comparison: a missing answer is no action.
    for (double* v : {&Span, &BM1, &SF1, &BM2, &SF2})
        if (!std::isfinite(*v))
            *v = 0;
    BMDes = absMax(BM1, BM2);
    SFDes = absMax(SF1, SF2);
}

bool TBaseSpliceData::ProcessCommon(const QString& line)
{
    // Grades are read only from the codes the writer stores, positions only as plain numbers: any
    // other text is refused (kept as read and saved back) and the splice is not checked.
    static const QStringList boltGrades = {QStringLiteral("8.8"), QStringLiteral("10.9")};
    static const QStringList steelGrades = {QStringLiteral("S275"), QStringLiteral("S355")};
    if (key1(line, '#')) {
        int id = 0;
        if (!Owner)
            ;
        else if (const QString why = FileUniqueIdProblem(PrjValueText(line), id); why.isEmpty())
            Owner->SetUniqueId(id);
        else
            Owner->RefuseFileValue(QStringLiteral("c#"), QStringLiteral("unique ID"), PrjValueText(line),
                                   why);
    } else if (key2(line, 'b', 'g')) {
        if (const std::optional<int> i = readCode(line, QStringLiteral("cbg"), "bolt grade", boltGrades))
            BoltGrade = *i == 1 ? TBoltGrade::bg109 : TBoltGrade::bg88;
    } else if (key1(line, 'g')) {
        if (const std::optional<int> i = readCode(line, QStringLiteral("cg"), "steel grade", steelGrades))
            BeamGrade = *i == 1 ? TStlGrade::S355 : TStlGrade::S275;
    } else if (key1(line, 'l')) {
        Location = PrjValueFreeText(line);
        // A location is held to the length every editor's location box takes; a longer one is
        // kept whole (saved back as read) and the splice is not designed.
        if (const QString why = FieldTextProblem(kLocationDomain, Location); !why.isEmpty() && Owner)
            Owner->RefuseFileValue(QStringLiteral("cl"), QStringLiteral("location"), PrjValueText(line), why);
    } else if (key2(line, 'n', 's')) {
        const QString name = PrjValueText(line);
        const int idx = SectionIndexOf(name);
        SetStlSecIdx(idx);
        // A stand-alone splice's section that the tables do not hold is never checked as another:
        // kept as read (and saved back), the splice is not designed until a section is chosen, and
        // the default beam section stands in meanwhile, never named.
        if (idx < 0 && !IsBeamOwned() && Owner) {
            Owner->RefuseFileValue(QStringLiteral("cns"), QStringLiteral("section"), name,
                                   NotInSectionTablesReason());
            if (TStlSection* stand = DefaultBeamSection())
                SetStlSecIdx(stand->IdxNo());
        }
    } else if (key1(line, 't')) {
        // A stand-alone splice is of its item's kind: a type line naming another kind (or none)
        // is refused (kept as read and saved back), never passed over. A beam's reader takes the
        // type line of the splice it owns.
        if (!IsBeamOwned()) {
            const QStringList codes = SplType == sptFlangePlate
                                          ? QStringList{QStringLiteral("Flange plate"), QStringLiteral("F")}
                                          : QStringList{QStringLiteral("End plate"), QStringLiteral("E")};
            readCode(line, QStringLiteral("ct"), "splice type", codes);
        }
    } else if (key2(line, 'x', '1')) {
        readPosition(line, kSplicePos1, xPos1);
    } else if (key2(line, 'x', '2')) {
        readPosition(line, kSplicePos2, xPos2);
    } else if (key1(line, '/')) {
        Notes << PrjValueNoteText(line); // an indent is the note's own
        CheckNoteLineRead(QStringLiteral("c/"), Notes.size(), Notes.back());
    } else if (key2(line, 'p', 'o')) {
        // The stand-alone item's print choice, as the other items read theirs: a value that is no
        // whole number of the file is refused (kept as read and saved back), never left as the default.
        if (Owner)
            if (const std::optional<int> v =
                    FileWholeNumber(*Owner, line, QStringLiteral("cpo"), QStringLiteral("print options"),
                                    -kMaxFileInt, kMaxFileInt))
                Owner->PrtPrjOps = *v;
    } else {
        return false;
    }
    return true;
}

std::optional<int> TBaseSpliceData::readCode(const QString& line, const QString& key, const char* field,
                                             const QStringList& codes)
{
    if (Owner)
        return FileCode(*Owner, line, key, QString::fromLatin1(field), codes);
    return FileCodeIndex(PrjValueText(line), codes);
}

void TBaseSpliceData::readPosition(const QString& line, const FieldDomain& domain, float& pos)
{
    const QString text = PrjValueText(line);
    double v = 0;
    QString why = FieldFileProblem(domain, text, v);
    const bool firstAtR1 = why.isEmpty() && v == 0 && &pos == &xPos1;
    if (firstAtR1)
        // A beam's splice lines are written only for a splice at a position past R1: a first
        // position of 0 would leave the beam without its splice (the second one never checked).
        why = QStringLiteral("is 0: a spliced beam's first splice lies past R1");
    PositionsRead[&pos == &xPos1 ? 0 : 1] = text;
    if (why.isEmpty()) {
        pos = static_cast<float>(v);
        return;
    }
    // A beam's splice: any other refusal is made once the beam's block is read, in the domain on the
    // beam's span (TBaseSplice::FileBlockRead), in the words the beam editor's page gives.
    if (!firstAtR1 && Owner && Owner->IsBeamSplice())
        return;
    if (Owner)
        Owner->RefuseFileValue(QString::fromLatin1(domain.key), QString::fromLatin1(domain.field), text, why);
}

double TBaseSpliceData::OwnerBeamSpan() const
{
    auto* beam = dynamic_cast<TCustomBeam*>(ResultAsObject<TBaseItem>(SendToMain(Msg::wmGetItem, Id, 0)));
    const double span = beam ? beam->SpanValue() : double(SendToMainFloat(Msg::wmGetBeamSpan, Id, 0));
    return std::isfinite(span) ? span : 0.0;
}

QString TBaseSpliceData::AsReadCode(const QString& key, const QString& value) const
{
    return Owner ? vt::AsReadText(*Owner, key, value) : value;
}

void TBaseSpliceData::AcceptGiven(std::initializer_list<const char*> keys)
{
    if (Owner)
        for (const char* key : keys)
            Owner->AcceptFileValue(QString::fromLatin1(key));
}

void TBaseSpliceData::AssignCommon(const TBaseSpliceData& src)
{
    ForgetLayout();
    SplType = src.SplType;
    Location = src.Location;
    ShowLocOnDwg = src.ShowLocOnDwg;
    xPos1 = src.xPos1;
    xPos2 = src.xPos2;
    BoltGrade = src.BoltGrade;
    BeamGrade = src.BeamGrade;
    Notes = src.Notes;
}

// ---- end plate -------------------------------------------------------------------------------------

TEPSpliceData::TEPSpliceData(TBaseSplice* owner, TSpliceType type) : TBaseSpliceData(owner, type)
{
    Id = owner ? owner->Id() : 0;
    BeamGrade = TStlGrade::S275;
    BoltGrade = TBoltGrade::bg88;
    PlateGrade = TStlGrade::S275;
}

int TEPSpliceData::GetStlSecIdx()
{
    if (Id == 0 && StlSecIdx == -1)
        StlSecIdx = SteelCatalogue().DefSpliceSecIdx();
    if (SplType == sptBeamEndPlate && Id > 0 && StlSecIdx == -1)
        ReadBeamSection();
    return StlSecIdx;
}

void TEPSpliceData::SetStlSecIdx(int value)
{
    if (value == StlSecIdx)
        return;
    StlSecIdx = value;
    if (Owner)
        Owner->SetEdited(true);
}

void TEPSpliceData::SetId(int value)
{
    if (value == Id)
        return;
    Id = value;
    if (SplType == sptBeamEndPlate)
        SetStlSecIdx(-1);
}

int TEPSpliceData::RowDown(int k) const
{
    if (k <= 1)
        return EPBolt1Down;
    return EPBolt2Down + (k - 2) * EPBoltVPitch;
}

void TEPSpliceData::Normalize()
{
    if (EPPlateWid != 0)
        return;
    TStlSection* sec = SectionAt(GetStlSecIdx());
    if (!sec)
        return;
    LayOutForSection(*sec);
    SetStlSecIdx(SectionIndexOf(QStringLiteral("305 x 165 x 40 UB")));
}

void TEPSpliceData::LayOutForSection(TStlSection& sec)
{
    const double D = sec.Depth, B = sec.Width, T = sec.FlangeT, d = sec.DBF;
    EPPlateHt = dataTruncInt((D + 15) / 10) * 10;
    EPPlateWid = dataTruncInt((B + 15) / 10) * 10;
    EPPlateThk = RoundUpPlateThickness(static_cast<float>(T));
    EPBolt1Down = dataCeilInt((50 + T) / 10) * 10;
    EPBoltHPitch = EPPlateWid <= 100 ? 50 : EPPlateWid <= 160 ? 70 : 90;
    if (d < 300) {
        EPBolt1Down = 50;
        EPBoltDiam = 16;
        EPBoltVPitch = 50;
    } else {
        EPBoltDiam = 20;
        EPBoltVPitch = 90;
    }
    EPBoltPairs = (EPPlateHt - 2 * EPBolt1Down) / EPBoltVPitch + 1;
    EPBolt2Down = EPPlateHt - EPBolt1Down - (EPBoltPairs - 2) * EPBoltVPitch;
    NoteLayout(sec.Name());
}

void TEPSpliceData::LayOutNewItem(TStlSection& sec)
{
    const double D = sec.Depth, B = sec.Width, T = sec.FlangeT;
    EPPlateHt = dataCeilInt(D / 10) * 10;
    EPPlateWid = dataCeilInt(B / 5) * 5;
    EPPlateThk = RoundUpPlateThickness(static_cast<float>(T));
    EPBoltDiam = D < 300 ? 16 : 20;
    EPBoltHPitch = dataCeilInt(EPPlateWid / 20.0) * 10;
    EPBoltVPitch = dataCeilInt(EPBoltDiam / 4.0) * 10;
    EPBolt1Down = dataCeilInt((2 * EPBoltDiam + T) / 10) * 10;
    // The bottom row as far above the plate's bottom edge as the top row is below its top edge;
    // rows step up at the pitch while they stay below the middle of the plate plus one pitch.
    int n = 2;
    int y = EPPlateHt - EPBolt1Down;
    while (y > EPPlateHt / 2 + EPBoltVPitch) {
        y -= EPBoltVPitch;
        ++n;
    }
    EPBolt2Down = y;
    EPBoltPairs = n;
    // Laid out by the program: a new section lays them out again until the engineer sets them.
    NoteLayout(sec.Name());
}

const std::array<int TEPSpliceData::*, 8>& TEPSpliceData::LayoutFields()
{
    static const std::array<int TEPSpliceData::*, 8> fields{
        &TEPSpliceData::EPPlateHt,   &TEPSpliceData::EPPlateWid,   &TEPSpliceData::EPPlateThk,
        &TEPSpliceData::EPBoltPairs, &TEPSpliceData::EPBoltHPitch, &TEPSpliceData::EPBoltVPitch,
        &TEPSpliceData::EPBolt1Down, &TEPSpliceData::EPBolt2Down};
    return fields;
}

void TEPSpliceData::NoteLayout(const QString& section)
{
    for (int TEPSpliceData::*f : LayoutFields())
        NoteLaidOut(this->*f, section);
}

void TEPSpliceData::Process(QString& line)
{
    if (!isSpliceLine(line))
        return;
    // The file gives the dimensions: the program's own are found again at the first check.
    SizesRead();
    if (!ProcessCommon(line)) {
        const std::optional<int> read = fileValue(Owner, line, kSpliceEPFieldDomains);
        if (!read) {
            line.clear();
            return;
        }
        int* f = key2(line, 'e', 'h')   ? &EPPlateHt
                 : key2(line, 'e', 't') ? &EPPlateThk
                 : key2(line, 'e', 'w') ? &EPPlateWid
                 : key2(line, 'n', 'e') ? &EPBoltPairs
                 : key2(line, 'd', 'e') ? &EPBoltDiam
                 : key2(line, 'h', 'e') ? &EPBoltHPitch
                 : key2(line, 'v', 'e') ? &EPBoltVPitch
                 : key2(line, 'o', '1') ? &EPBolt1Down
                 : key2(line, 'o', '2') ? &EPBolt2Down
                                        : nullptr;
        if (f)
            *f = *read;
        // A bolt diameter is never laid out.
        if (f && !key1(line, 'd'))
            NoteSizeRead(line, *f);
    }
    line.clear();
}

QString TEPSpliceData::AsReadText(char a, char b, int value) const
{
    const QString text = QString::number(value);
    return Owner ? vt::AsReadText(*Owner, QStringLiteral("c") + QLatin1Char(a) + QLatin1Char(b), text) : text;
}

void TEPSpliceData::Assign(TEPSpliceData& src)
{
    SplType = src.SplType;
    SetStlSecIdx(src.GetStlSecIdx());
    AssignCommon(src);
    EPPlateHt = src.EPPlateHt;
    EPPlateWid = src.EPPlateWid;
    EPPlateThk = src.EPPlateThk;
    EPBoltPairs = src.EPBoltPairs;
    EPBoltDiam = src.EPBoltDiam;
    EPBoltHPitch = src.EPBoltHPitch;
    EPBoltVPitch = src.EPBoltVPitch;
    EPBolt1Down = src.EPBolt1Down;
    EPBolt2Down = src.EPBolt2Down;
}

// ---- flange plate ----------------------------------------------------------------------------------

TFPSpliceData::TFPSpliceData(TBaseSplice* owner, TSpliceType type) : TBaseSpliceData(owner, type)
{
    // As SetId on a new record, without reaching back into an owner that is still making it.
    Id = owner ? owner->Id() : 0;
    if (SplType == sptBeamFlangePlate && Id != 0)
        StlSecIdx = -1;
    BeamGrade = TStlGrade::S275;
    BoltGrade = TBoltGrade::bg88;
}

int TFPSpliceData::GetStlSecIdx()
{
    if (Id == 0 && StlSecIdx < 0)
        StlSecIdx = SteelCatalogue().DefSpliceSecIdx();
    if (SplType == sptBeamFlangePlate && StlSecIdx == -1)
        ReadBeamSection();
    return StlSecIdx;
}

void TFPSpliceData::SetStlSecIdx(int value)
{
    if (value == StlSecIdx)
        return;
    StlSecIdx = value;
    if (Owner)
        Owner->SetEdited(true);
}

void TFPSpliceData::SetId(int value)
{
    if (value == Id)
        return;
    Id = value;
    if (SplType == sptBeamFlangePlate)
        SetStlSecIdx(-1);
}

void TFPSpliceData::Normalize()
{
    if (FPPlateWid != 0)
        return;
    if (TStlSection* sec = SectionAt(GetStlSecIdx()))
        LayOutForSection(*sec);
}

void TFPSpliceData::LayOutForSection(TStlSection& sec)
{
    const double B = sec.Width, T = sec.FlangeT, t = sec.WebT, d = sec.DBF;
    FPPlateLen = dataCeilInt(B / 5) * 20;
    FPPlateThk = RoundUpPlateThickness(static_cast<float>(T));
    // The flange plate covers the flange: its width is the flange width rounded down to 10 mm.
    FPPlateWid = dataTruncInt(B / 10) * 10;
    FPBoltHPitch = B < 110 ? 70 : 90;
    FPWPBoltDiam = 16;
    FPWPBoltHPitch = 70;
    FPWPBoltVPitch = 70;
    FPWPWid = 150;
    FPWPThk = RoundUpPlateThickness(static_cast<float>(t / 2));
    if (d < 300) {
        FPBoltDiam = 16;
        FPBolt1Pitch = 100;
        FPBoltLPitch = 70;
        FPWPBoltPairs = 2;
        FPWPHt = 150;
    } else {
        FPBoltDiam = 20;
        FPBolt1Pitch = 140;
        FPBoltLPitch = 70;
        FPWPBoltPairs = 3;
        FPWPHt = 220;
    }
    // Rounded half to even.
    FPBoltPairs = static_cast<int>(
        std::nearbyint(static_cast<double>(FPPlateLen - FPBolt1Pitch - 4 * FPBoltLPitch) / FPBoltLPitch));
    NoteLayout(sec.Name());
}

void TFPSpliceData::LayOutNewItem(TStlSection& sec)
{
    const double B = sec.Width, T = sec.FlangeT, t = sec.WebT, dd = sec.DBF;
    FPPlateWid = dataTruncInt(B / 10) * 10;
    FPPlateThk = RoundUpPlateThickness(static_cast<float>(T));
    FPBoltPairs = 4;
    FPBoltDiam = 16;
    FPBolt1Pitch = 80;
    FPBoltHPitch = FPPlateWid / 2;
    FPBoltLPitch = 40;
    FPPlateLen = FPBolt1Pitch + 8 * FPBoltLPitch;
    FPWPWid = FPWPHt = dataTruncInt(dd / 12) * 10;
    FPWPThk = RoundUpPlateThickness(static_cast<float>(t / 2));
    FPWPBoltPairs = 2;
    FPWPBoltDiam = 16;
    FPWPBoltHPitch = FPWPBoltVPitch = FPWPWid / 2;
    // BS 5950-1 6.2.2.5: the web plates reach no further than 11te beyond their bolts (a quarter of
    // the plate here): as thick as that needs, up the plate series.
    const double reach = std::max(FPWPWid - FPWPBoltHPitch, FPWPHt - FPWPBoltVPitch) / 2.0;
    while (FPWPThk < 50 && reach > MaxEdgeOf(float(FPWPThk), TStlGrade::S275, QString()).limit)
        FPWPThk = RoundUpPlateThickness(float(FPWPThk + 1));
    // Laid out by the program: a new section lays them out again until the engineer sets them.
    NoteLayout(sec.Name());
}

const std::array<int TFPSpliceData::*, 13>& TFPSpliceData::LayoutFields()
{
    static const std::array<int TFPSpliceData::*, 13> fields{
        &TFPSpliceData::FPPlateLen,    &TFPSpliceData::FPPlateWid,    &TFPSpliceData::FPPlateThk,
        &TFPSpliceData::FPBoltPairs,   &TFPSpliceData::FPBolt1Pitch,  &TFPSpliceData::FPBoltLPitch,
        &TFPSpliceData::FPBoltHPitch,  &TFPSpliceData::FPWPWid,       &TFPSpliceData::FPWPHt,
        &TFPSpliceData::FPWPThk,       &TFPSpliceData::FPWPBoltPairs, &TFPSpliceData::FPWPBoltHPitch,
        &TFPSpliceData::FPWPBoltVPitch};
    return fields;
}

void TFPSpliceData::NoteLayout(const QString& section)
{
    for (int TFPSpliceData::*f : LayoutFields())
        NoteLaidOut(this->*f, section);
}

void TFPSpliceData::Process(QString& line)
{
    if (!isSpliceLine(line))
        return;
    // The file gives the dimensions: the program's own are found again at the first check.
    SizesRead();
    if (!ProcessCommon(line)) {
        const std::optional<int> read = fileValue(Owner, line, kSpliceFPFieldDomains);
        if (!read) {
            line.clear();
            return;
        }
        int* f = key2(line, 'f', 'b')   ? &FPPlateWid
                 : key2(line, 'f', 'l') ? &FPPlateLen
                 : key2(line, 'f', 't') ? &FPPlateThk
                 : key2(line, 'n', 'f') ? &FPBoltPairs
                 : key2(line, 'n', 'w') ? &FPWPBoltPairs
                 : key2(line, 'd', 'f') ? &FPBoltDiam
                 : key2(line, 'd', 'w') ? &FPWPBoltDiam
                 : key2(line, 'h', 'f') ? &FPBoltHPitch
                 : key2(line, 'h', 'w') ? &FPWPBoltHPitch
                 : key2(line, 'o', 'f') ? &FPBolt1Pitch
                 : key2(line, 'v', 'f') ? &FPBoltLPitch
                 : key2(line, 'v', 'w') ? &FPWPBoltVPitch
                 : key2(line, 'w', 'b') ? &FPWPWid
                 : key2(line, 'w', 'h') ? &FPWPHt
                 : key2(line, 'w', 't') ? &FPWPThk
                                        : nullptr;
        if (f)
            *f = *read;
        // A bolt diameter is never laid out.
        if (f && !key1(line, 'd'))
            NoteSizeRead(line, *f);
    }
    line.clear();
}

QString TFPSpliceData::AsReadText(char a, char b, int value) const
{
    const QString text = QString::number(value);
    return Owner ? vt::AsReadText(*Owner, QStringLiteral("c") + QLatin1Char(a) + QLatin1Char(b), text) : text;
}

void TFPSpliceData::Assign(TFPSpliceData& src)
{
    SplType = src.SplType;
    if (src.SplType == sptFlangePlate)
        SetStlSecIdx(src.GetStlSecIdx());
    AssignCommon(src);
    FPPlateLen = src.FPPlateLen;
    FPPlateWid = src.FPPlateWid;
    FPPlateThk = src.FPPlateThk;
    FPBoltPairs = src.FPBoltPairs;
    FPBoltDiam = src.FPBoltDiam;
    FPBolt1Pitch = src.FPBolt1Pitch;
    FPBoltLPitch = src.FPBoltLPitch;
    FPBoltHPitch = src.FPBoltHPitch;
    FPWPWid = src.FPWPWid;
    FPWPHt = src.FPWPHt;
    FPWPThk = src.FPWPThk;
    FPWPBoltPairs = src.FPWPBoltPairs;
    FPWPBoltDiam = src.FPWPBoltDiam;
    FPWPBoltHPitch = src.FPWPBoltHPitch;
    FPWPBoltVPitch = src.FPWPBoltVPitch;
}

} // namespace vt
