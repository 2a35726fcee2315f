// The connection's block of the project file, its reader (with the old angle-cleat codes), its
// element of the XML export and its QA lines.
//
// Free text (the location and the notes) is written with every ";" as "`", since the project
// reader splits a line at ";"; whole numbers are plain decimals and the load has "." as its
// decimal separator whatever the locale.

#include "connections/BaseConnect.h"
#include "connections/ConnFields.h"
#include "connections/WebCleatConn.h"
#include "core/NumberText.h"
#include "core/TextUtils.h"
#include "loads/LoadMessages.h"
#include "platform/Xml.h"
#include "project/FileValues.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"
#include "project/SteelCatalogue.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

namespace vt
{

namespace
{

using conn_text::Num;

QString GradeName(TStlGrade g)
{
    return QString::fromLatin1(StlGradeText(g));
}

// A number with up to three decimals, trailing zeros and a trailing "." removed ("152.5", "10").
QString DotTrimmed(double v)
{
    QString s = FloatToDotStr(3, false, v);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

// The load style of the reports with "." and no thousands separators.
QString DotLoadStr(double v)
{
    if (v == 0.0)
        return QStringLiteral("0.000");
    const double a = std::fabs(v);
    const int dec = a < 1 ? 4 : a < 10 ? 3 : a < 100 ? 2 : a < 1000 ? 1 : 0;
    return FloatToDotStr(dec, false, v);
}

// The force style of the reports with "." (the QA file is comma-separated).
QString DotForceStr(double v)
{
    const double a = std::fabs(v);
    return FloatToDotStr(a < 0.5 ? 3 : a < 25 ? 2 : a < 100 ? 1 : 0, false, v);
}

// The connection's whole-number fields are read in their domains (ConnFields.h): a value outside
// its domain, or one that is not a plain whole number, is refused (kept as read and saved back
// unchanged) and the connection fails naming it; nothing is checked against it.
using ConnFileField = FieldDomain;
constexpr const FieldDomain& kPlateThk = kConnPlateThk;
constexpr const FieldDomain& kPlateLen = kConnPlateLen;
constexpr const FieldDomain& kPlateWid = kConnPlateWid;
constexpr const FieldDomain& kCleatLeg = kConnCleatLeg;
constexpr const FieldDomain& kBolts = kConnBolts;
constexpr const FieldDomain& kBoltDiam = kConnBoltDiam;
constexpr const FieldDomain& kPitch = kConnPitch;
constexpr const FieldDomain& kOffset = kConnOffset;
constexpr const FieldDomain& kNotchLen = kConnNotchLen;
constexpr const FieldDomain& kNotchTop = kConnNotchTop;
constexpr const FieldDomain& kNotchBottom = kConnNotchBottom;
constexpr const FieldDomain& kTopCl = kConnTopCl;
constexpr const FieldDomain& kEndCl = kConnEndCl;
constexpr const FieldDomain& kWeld = kConnCleatWeld;
constexpr const FieldDomain& kPlateWeld = kConnPlateWeld;
// The bolt sizes the connections are checked with.
constexpr std::array<int, 8> kBoltSizes{10, 12, 16, 20, 22, 24, 27, 30};

QString FieldKey(const ConnFileField& f)
{
    return QString::fromLatin1(f.key);
}

// The end of the comment of a plate length (and bolt count) the program laid out from a length of 0.
const QString kLaidOutByProgram = QStringLiteral("laid out by the program]=");

// True when a line's comment (before its "=") says the program laid out its value.
bool LaidOutComment(const QString& line)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    return eq > 0 && line.left(eq + 1).endsWith(kLaidOutByProgram);
}

// The codes of the connection's coded lines, as the writer stores them. A value that is none of
// them is refused (kept as read, saved back) and the connection is not checked.
const QStringList kGradeCodes = {QStringLiteral("S275"), QStringLiteral("S355")};
const QStringList kBoltGradeCodes = {QStringLiteral("8.8"), QStringLiteral("10.9")};
const QStringList kPrintCodes = {QStringLiteral("0"), QStringLiteral("RH beam"), QStringLiteral("LH beam")};
const QStringList kReactionCodes = {QStringLiteral("R1"), QStringLiteral("R2")};
const QStringList kConnToCodes = {QStringLiteral("Beam web"), QStringLiteral("Flange"),
                                  QStringLiteral("Web")};
// The older key "f>" of a connection to a beam's web, and the values it was written with.
const QString kOldBeamKey = QStringLiteral("f>");
// The older key "fa" of a web cleat's angle size code.
const QString kOldSizeKey = QStringLiteral("fa");
const QStringList kOldBeamCodes = {QStringLiteral("B"), QStringLiteral("Beam"), QStringLiteral("Beam web")};
const QStringList kFlagCodes = {QStringLiteral("Y"), QStringLiteral("N"), QStringLiteral("Yes"),
                                QStringLiteral("No")};

QString KindTypeName(TItemTypes kind)
{
    switch (kind) {
    case WebCleat:
        return QStringLiteral("Angle cleat connection");
    case EndPlate:
        return QStringLiteral("End plate connection");
    case FinPlate:
        return QStringLiteral("Fin plate connection");
    default:
        return {};
    }
}

// What follows from a line of a connection missing from its file.
const QString kConnNotCheckedUntilGiven =
    QStringLiteral("the connection is not checked until the value is given");

} // namespace

void TBaseConnect::ReadNotice(const QString& title, const QString& text)
{
    if (ProjectLoading())
        NoteReadNotice(title.isEmpty() ? text : title + QStringLiteral(": ") + text);
    else
        LoadTaskMessage(title, text, {});
}

// ---------------------------------------------------------------- refused file values

void TBaseConnect::RefuseFileValue(const QString& key, const QString& field, const QString& text,
                                   const QString& why, bool tell)
{
    const bool first = Data.Refused.empty();
    // While a file is read the read's warning names it (and the sheet): no notice of the item's own.
    const bool noted =
        why != kMissingFromFile &&
        NoteValueRefusedOnRead(Id(), key, text, QStringLiteral("the ") + field + QLatin1Char(' ') + why);
    for (RefusedValue& r : Data.Refused)
        if (r.key == key) {
            r = {key, field, text, why};
            return;
        }
    Data.Refused.push_back({key, field, text, why});
    if (why == kMissingFromFile) {
        // Each line missing is named once: in the read's warning while a project file is read,
        // else in a notice.
        if (!NoteLineMissingFromFile(Id(), key, MissingLineTold(field, kConnNotCheckedUntilGiven)) &&
            FirstNoticeOfRead(Id(), QStringLiteral("missing ") + key))
            ReadNotice(
                QStringLiteral("Item ") + Num(Id()) + QStringLiteral(" connection data error"),
                QStringLiteral("The line \"%1\" (%2) is missing from the project file. The connection is "
                               "not checked until the value is given.")
                    .arg(key, field));
        return;
    }
    if (first && tell && !noted)
        ReadNotice(QStringLiteral("Item ") + Num(Id()) + QStringLiteral(" connection data error"),
                   QStringLiteral("The %1 \"%2\" in the project file %3. The connection is not checked "
                                  "until the value is corrected.")
                       .arg(field, ShowControlChars(text), why));
}

bool TBaseConnect::IsRefused(const QString& key) const
{
    return std::any_of(Data.Refused.begin(), Data.Refused.end(),
                       [&key](const RefusedValue& r) { return r.key == key; });
}

QString TBaseConnect::AsReadText(const QString& key, const QString& value) const
{
    for (const RefusedValue& r : Data.Refused)
        if (r.key == key)
            return r.text;
    return value;
}

QString TBaseConnect::RefusedValuesText() const
{
    QStringList parts;
    for (const RefusedValue& r : Data.Refused)
        // A line missing is named in the words of the read's warning.
        parts << (r.why == kMissingFromFile
                      ? ReportQuoted(MissingLineTold(r.field, kConnNotCheckedUntilGiven))
                      : QStringLiteral("%1 \"%2\" %3").arg(r.field, ReportQuoted(r.text), r.why));
    return parts.join(QStringLiteral("; "));
}

// ---------------------------------------------------------------- writing

void TBaseConnect::AddSaveLines(QStringList& ts)
{
    QString header = Data.Location;
    header.replace(QLatin1Char(';'), QLatin1Char(' '));
    ts << QStringLiteral("Item ") + Num(Id()) + QLatin1Char('=') + DescriptionLine() + QStringLiteral(": ") +
              header;
    ts << QString();
    // A value refused when the file was read goes back as it was read: nothing is lost.
    const auto asReadKey = [this](const char* key, const QString& v) {
        return AsReadText(QString::fromLatin1(key), v);
    };
    ts << QStringLiteral("f# [Unique ID]=") + asReadKey("f#", Num(UniqueId()));
    ts << QStringLiteral("fj [location]=") + PrjEscapeText(Data.Location);
    ts << QStringLiteral("fg [printops]=") + asReadKey("fg", Num(PrtPrjOps));
    ts << QStringLiteral("fi [printdiag]=") +
              asReadKey("fi", Data.PrintOp == cpRHBeam   ? QStringLiteral("RH beam")
                              : Data.PrintOp == cpLHBeam ? QStringLiteral("LH beam")
                                                         : QStringLiteral("0"));
    ts << QStringLiteral("fq [show details]=") +
              asReadKey("fq", Data.ShowDetails ? QStringLiteral("Y") : QStringLiteral("N"));
    ts << QStringLiteral("fb [supported beam]=") + asReadKey("fb", Num(Data.BeamNo));
    ts << QStringLiteral("fr [reaction]=") +
              asReadKey("fr", QStringLiteral("R") + Num(Data.ReactNo == 2 ? 2 : 1));
    const QString support = asReadKey("fs", Num(Data.SupportNo));
    switch (Data.ConnTo) {
    case cnBeamWeb:
        ts << QStringLiteral("fs [supporting beam]=") + support + QStringLiteral("; ff=") +
                  asReadKey("ff", QStringLiteral("Beam web"));
        break;
    case cnStnFlange:
        ts << QStringLiteral("fs [supporting column]=") + support + QStringLiteral("; ff=") +
                  asReadKey("ff", QStringLiteral("Flange"));
        break;
    case cnStnWeb:
        ts << QStringLiteral("fs [supporting column]=") + support + QStringLiteral("; ff=") +
                  asReadKey("ff", QStringLiteral("Web"));
        break;
    }
    // An older key refused when the file was read goes back as its line was read (a cleat's
    // angle size code before the thickness code that depends on it).
    for (const RefusedValue& r : Data.Refused)
        if (r.key.startsWith(kOldBeamKey) || r.key.startsWith(kOldSizeKey))
            ts << r.key + QLatin1Char('=') + r.text;
    ts << QStringLiteral("fu1 [beam]=") + AsReadText(QStringLiteral("fu1"), Data.SupportedSecName);
    ts << QStringLiteral("fug [beam grade]=") + asReadKey("fug", GradeName(Data.SupportedSecGrade));
    ts << QStringLiteral("fu2 [support]=") + AsReadText(QStringLiteral("fu2"), Data.SupportSecName);
    ts << QStringLiteral("fuh [support grade]=") + asReadKey("fuh", GradeName(Data.SupportSecGrade));
    // A load kept as read goes back as read (" " stands for a load the file left empty).
    ts << QStringLiteral("ful[load]=") + (Data.ConnLoadUnread.isEmpty()
                                              ? DotTrimmed(std::isfinite(Data.ConnLoad) ? Data.ConnLoad : 0.0)
                                          : Data.ConnLoadUnread == QLatin1String(" ") ? QString()
                                                                                      : Data.ConnLoadUnread);
    // A value refused when the file was read goes back as it was read: nothing is lost.
    const auto asRead = [this](const ConnFileField& f, int v) { return AsReadText(FieldKey(f), Num(v)); };
    ts << QStringLiteral("fk [plate/cleat thickness]=") + asRead(kPlateThk, Data.PlateThk);
    // A length left to the program (0 typed) is saved as the length checked, its comment saying that
    // it is the program's (and the bolt count typed that the layout replaced): read back, the length
    // is laid out again and the sheet says so as before.
    // An untouched length laid out again for a new beam says for which, so that it follows the next
    // beam after a save too (a new connection's own sizes on its default beam are known without).
    const bool laidOut = Data.LengthFromZero;
    const QString relaidFor =
        Data.LengthFromZero || IsRefused(FieldKey(kPlateLen)) ? QString() : Data.LaidOutSection();
    // (A new connection's own sizes are not said: on its default beam they are known without, and
    // on a beam they suit they were never laid out again.)
    const bool newSizes = Data.PlateLen == kNewConnPlateLen && Data.LaidOutBolts() == kNewConnBolts;
    ts << (laidOut ? QStringLiteral("fl [plate/cleat length: 0 typed, ") + kLaidOutByProgram
           : !relaidFor.isEmpty() && !newSizes
               ? QStringLiteral("fl [plate/cleat length: laid out by the program for ") + relaidFor +
                     QStringLiteral(" with ") + Num(Data.LaidOutBolts()) + QStringLiteral(" bolts]=")
               : QStringLiteral("fl [plate/cleat length]=")) +
              asRead(kPlateLen, Data.PlateLen);
    ts << QStringLiteral("fm [width]=") + asRead(kPlateWid, Data.PlateWid);
    const bool boltsReplaced =
        laidOut && Data.BoltsTyped > 0 && Data.BoltsTyped != Data.Bolt.No && !IsRefused(FieldKey(kBolts));
    ts << (boltsReplaced ? QStringLiteral("fn [bolts: ") + Num(Data.BoltsTyped) + QStringLiteral(" typed, ") +
                               kLaidOutByProgram
                         : QStringLiteral("fn [bolts]=")) +
              asRead(kBolts, Data.Bolt.No);
    ts << QStringLiteral("fd [diam]=") + asRead(kBoltDiam, Data.Bolt.Diam);
    ts << QStringLiteral("fdg [bolt grade]=") + asReadKey("fdg", Data.BoltGradeName());
    ts << QStringLiteral("fp [pitch]=") + asRead(kPitch, Data.Bolt.Pitch);
    ts << QStringLiteral("fo [offset]=") + asRead(kOffset, Data.Offset);
    ts << QStringLiteral("f* [notch length]=") + asRead(kNotchLen, Data.NL);
    ts << QStringLiteral("f+ [notch depth top]=") + asRead(kNotchTop, Data.NDT);
    ts << QStringLiteral("f- [notch depth bottom]=") + asRead(kNotchBottom, Data.NDB);
    ts << QStringLiteral("ft [top of beam - top of connection]=") + asRead(kTopCl, Data.TopCl);
    ts << QStringLiteral("fe [end clearance]=") + asRead(kEndCl, Data.EndCl);
    ts << QStringLiteral("fw [weld size]=") + asRead(kWeld, Data.WeldSize);
    if (Data.Notes.isEmpty()) {
        ts << QStringLiteral("f(");
    } else {
        ts << QStringLiteral("f(") + PrjEscapeText(Data.Notes.front());
        for (qsizetype i = 1; i < Data.Notes.size(); ++i)
            ts << QStringLiteral("f)") + PrjEscapeText(Data.Notes.at(i));
    }
    ts << QStringLiteral("fv [recalculate]");
}

// ---------------------------------------------------------------- reading

FileKeyOfLine TBaseConnect::FileKeyOf(const QString& line) const
{
    using U = FileKeyUse;
    // "fs" is written with its "; ff=" on one line (that ";" alone splits it); an older key refused on
    // reading ("f>", "fa") is written back as read.
    static const FileKeyTable keys(QStringLiteral("f"),
                                   {{.key = "f(", .text = true, .prefix = true},
                                    {.key = "f)", .use = U::Repeats, .text = true, .prefix = true},
                                    {"f#"},
                                    {.key = "fj", .text = true},
                                    {"fg"},
                                    {"fi"},
                                    {"fq"},
                                    {"fb"},
                                    {"fr"},
                                    {.key = "fs", .joined = "ff"},
                                    {"ff"},
                                    {"f>"},
                                    {"fa"},
                                    {"fu1"},
                                    {"fug"},
                                    {"fu2"},
                                    {"fuh"},
                                    {"ful"},
                                    {"fk"},
                                    {"fl"},
                                    {"fm"},
                                    {"fn"},
                                    {"fd"},
                                    {"fdg"},
                                    {"fp"},
                                    {"fo"},
                                    {"f*"},
                                    {"f+"},
                                    {"f-"},
                                    {"ft"},
                                    {"fe"},
                                    {"fw"},
                                    {.key = "fv", .noValue = true}});
    return keys.Of(line);
}

void TBaseConnect::Process(QString& lcm)
{
    if (lcm.isEmpty() || lcm.at(0) != QLatin1Char('f'))
        return;
    if (ReadingCurrentFormFile()) {
        // Read by its own key: one given a second time (but the notes') is left to the project
        // reader, which names it and keeps it as read.
        const QString key = FileLineKey(lcm);
        if (key != QLatin1String("f)") && blockKeys_.contains(key))
            return;
        blockKeys_ << key;
    }
    // The sizes of a connection read from a project file are the file's, unless they are those the
    // program lays out for the section read (recognised at the first check).
    Data.SizesRead();
    // Messages of reading (a substituted section, corrections at the first recalculation) are
    // collected and shown once when the project has been read.
    std::vector<LoadNotice> notices;
    bool taken = false;
    {
        QuietLoadMessages quiet;
        taken = ProcessKey(lcm);
        notices = quiet.take();
    }
    for (const LoadNotice& n : notices)
        ReadNotice(n.title, n.text);
    if (taken)
        lcm.clear();
}

namespace
{
// The field's value when the line gives one within its range; otherwise the field keeps what it
// had and the value is refused on the item.
template <typename T>
void readFieldOf(TBaseConnect& item, const QString& line, const ConnFileField& f, T& value)
{
    const QString text = PrjValueText(line);
    double v = 0;
    if (const QString why = FieldFileProblem(f, text, v); !why.isEmpty())
        item.RefuseFileValue(FieldKey(f), QString::fromLatin1(f.field), text, why);
    else
        value = static_cast<T>(v);
}
} // namespace

bool TBaseConnect::ProcessKey(const QString& line)
{
    const auto readField = [this](const QString& l, const ConnFileField& f, auto& value) {
        readFieldOf(*this, l, f, value);
    };
    if (line.size() < 2)
        return false;
    // A coded value is read only from the codes the writer stores; any other text is refused.
    const auto readCode = [this, &line](const char* key, const char* field,
                                        const QStringList& codes) -> std::optional<int> {
        const QString text = PrjValueText(line);
        if (const std::optional<int> i = FileCodeIndex(text, codes))
            return i;
        RefuseFileValue(QString::fromLatin1(key), QString::fromLatin1(field), text, FileCodeProblem(codes));
        return std::nullopt;
    };
    // A whole number with no range of its own (item numbers, print options): refused beyond the
    // file's whole numbers or when it is not one.
    const auto readInt = [this, &line](const char* key, const char* field, int lo) -> std::optional<int> {
        const QString text = PrjValueText(line);
        int v = 0;
        if (const QString why = FileWholeNumberProblem(text, lo, kMaxFileInt, v); why.isEmpty())
            return v;
        else
            RefuseFileValue(QString::fromLatin1(key), QString::fromLatin1(field), text, why);
        return std::nullopt;
    };
    const char16_t k1 = line.at(1).unicode();
    const char16_t k2 = line.size() > 2 ? line.at(2).unicode() : u'\0';
    switch (k1) {
    case u'#': {
        int id = 0;
        if (const QString why = FileUniqueIdProblem(PrjValueText(line), id); why.isEmpty())
            SetUniqueId(id);
        else
            RefuseFileValue(QStringLiteral("f#"), QStringLiteral("unique ID"), PrjValueText(line), why);
        return true;
    }
    case u'j':
        Data.Location = PrjValueFreeText(line);
        if (const QString why = FieldTextProblem(kLocationDomain, Data.Location); !why.isEmpty())
            RefuseFileValue(QStringLiteral("fj"), QStringLiteral("location"), PrjValueText(line), why);
        return true;
    case u'g':
        if (const std::optional<int> v = readInt("fg", "print options", -kMaxFileInt))
            PrtPrjOps = *v;
        return true;
    case u'i':
        if (const std::optional<int> i = readCode("fi", "drawing to print", kPrintCodes))
            Data.PrintOp = *i == 1 ? cpRHBeam : *i == 2 ? cpLHBeam : cpNo;
        return true;
    case u'q':
        // Older files wrote "fq+".
        if (line.size() < 3)
            Data.ShowDetails = false;
        else if (k2 == u'+')
            Data.ShowDetails = true;
        else if (const std::optional<int> i = readCode("fq", "show details flag", kFlagCodes))
            Data.ShowDetails = *i == 0 || *i == 2;
        return true;
    case u'b':
        if (const std::optional<int> v = readInt("fb", "supported beam item", 0))
            Data.BeamNo = *v;
        IsNew = false;
        return true;
    case u'r':
        if (const std::optional<int> i = readCode("fr", "reaction", kReactionCodes))
            Data.ReactNo = *i + 1;
        return true;
    case u's':
        if (const std::optional<int> v = readInt("fs", "supporting item", 0))
            Data.SupportNo = *v;
        return true;
    case u'f':
        if (const std::optional<int> i = readCode("ff", "connected to", kConnToCodes))
            Data.ConnTo = *i == 0 ? cnBeamWeb : *i == 1 ? cnStnFlange : cnStnWeb;
        return true;
    case u'>': {
        // An older file's key for a supporting beam: "B" ("Beam", "Beam web") connects to a beam's
        // web. Any other value is never read as one or the other: it is refused and the line is
        // kept as read (its own label with it) and written back.
        const QString text = PrjValueText(line);
        if (FileCodeIndex(text, kOldBeamCodes))
            Data.ConnTo = cnBeamWeb;
        else
            RefuseFileValue(line.left(line.indexOf(QLatin1Char('='))), // the key with its own label
                            QStringLiteral("supporting beam key"), text, FileCodeProblem(kOldBeamCodes));
        return true;
    }
    case u'u': {
        if (line.size() <= 2)
            throw std::out_of_range("Range check error: section line without a key");
        switch (k2) {
        case u'1':
        case u'2': {
            // The name as read. A section the connection names itself (no member item gives it) is
            // kept as read when the tables do not hold it: the connection is not checked until one
            // is chosen (see GetBeam, GetSupport). A member item's section is taken from the item
            // at every check, whatever name the file gives: nothing is substituted, so nothing is
            // said here (a link to no member is refused by name at the check, the name kept).
            (k2 == u'1' ? Data.SupportedSecName : Data.SupportSecName) = PrjValueText(line);
            return true;
        }
        case u'g':
            if (const std::optional<int> i = readCode("fug", "supported beam grade", kGradeCodes))
                Data.SupportedSecGrade = *i == 1 ? TStlGrade::S355 : TStlGrade::S275;
            return true;
        case u'h':
            if (const std::optional<int> i = readCode("fuh", "support grade", kGradeCodes))
                Data.SupportSecGrade = *i == 1 ? TStlGrade::S355 : TStlGrade::S275;
            return true;
        case u'l': {
            // A load that is not a number is never read as 0 kN: kept as read and refused at the
            // block's end (where no beam gives the load). So is one beyond the loads the editor
            // takes (either way: a negative load is upward).
            const QString text = PrjValueText(line);
            if (ConnLoadFileProblem(text).isEmpty()) {
                Data.ConnLoad = static_cast<float>(*PrjFileNumber(text.trimmed()));
                Data.ConnLoadUnread.clear();
            } else {
                Data.ConnLoad = 0;
                Data.ConnLoadUnread = text.isEmpty() ? QStringLiteral(" ") : text;
            }
            return true;
        }
        default:
            return false;
        }
    }
    case u'k':
        readField(line, kPlateThk, Data.PlateThk);
        return true;
    case u'l':
        // 0 lets the program lay the length out for the supported beam (said at the check); so does a
        // length its comment says the program laid out.
        readField(line, kPlateLen, Data.PlateLen);
        Data.LengthFromZero = LaidOutComment(line);
        Data.LaidOutForRead.clear();
        {
            static const QRegularExpression relaid(QStringLiteral(
                "^fl \\[plate/cleat length: laid out by the program for ([^\\]=]+) with (\\d{1,3}) "
                "bolts\\]="));
            if (const QRegularExpressionMatch m = relaid.match(line); m.hasMatch()) {
                Data.LaidOutForRead = m.captured(1);
                Data.LaidOutBoltsRead = static_cast<std::uint16_t>(m.captured(2).toInt());
            }
        }
        return true;
    case u'm':
        readField(line, What() == WebCleat ? kCleatLeg : kPlateWid, Data.PlateWid);
        return true;
    case u'n':
        readField(line, kBolts, Data.Bolt.No);
        // The bolt count typed with a length of 0, where the layout used another.
        Data.BoltsTyped = 0;
        if (LaidOutComment(line)) {
            static const QRegularExpression typed(QStringLiteral("^fn \\[bolts: (\\d{1,3}) typed, "));
            if (const QRegularExpressionMatch m = typed.match(line); m.hasMatch())
                Data.BoltsTyped = static_cast<std::uint16_t>(m.captured(1).toInt());
        }
        return true;
    case u'd':
        if (line.size() <= 2)
            throw std::out_of_range("Range check error: bolt line without a key");
        if (k2 == u'g') {
            if (const std::optional<int> i = readCode("fdg", "bolt grade", kBoltGradeCodes))
                Data.Bolt.Grade = *i == 1 ? TBoltGrade::bg109 : TBoltGrade::bg88;
        } else {
            // A diameter that is no bolt size is refused by name, never checked as the next size.
            const QString text = PrjValueText(line);
            int v = 0;
            QString why = FileWholeNumberProblem(text, static_cast<int>(kBoltDiam.lo),
                                                 static_cast<int>(kBoltDiam.hi), v);
            if (why.isEmpty() && std::find(kBoltSizes.begin(), kBoltSizes.end(), v) == kBoltSizes.end())
                why = QStringLiteral("is not a bolt size (M10, M12, M16, M20, M22, M24, M27 or M30)");
            if (why.isEmpty())
                Data.Bolt.Diam = static_cast<std::uint16_t>(v);
            else
                RefuseFileValue(FieldKey(kBoltDiam), QString::fromLatin1(kBoltDiam.field), text, why);
        }
        return true;
    case u'p':
        readField(line, kPitch, Data.Bolt.Pitch);
        return true;
    case u'o':
        readField(line, kOffset, Data.Offset);
        return true;
    case u'*':
        readField(line, kNotchLen, Data.NL);
        return true;
    case u'+':
        readField(line, kNotchTop, Data.NDT);
        return true;
    case u'-':
        readField(line, kNotchBottom, Data.NDB);
        return true;
    case u't':
        readField(line, kTopCl, Data.TopCl);
        return true;
    case u'e':
        readField(line, kEndCl, Data.EndCl);
        return true;
    case u'w':
        readField(line, What() == EndPlate || What() == FinPlate ? kPlateWeld : kWeld, Data.WeldSize);
        return true;
    case u'(':
        // Note lines are read whole, never cut; one longer than a note line is named.
        Data.Notes.clear();
        Data.Notes << PrjUnescapeText(line.mid(2));
        CheckNoteLineRead(QStringLiteral("f("), Data.Notes.size(), Data.Notes.back());
        return true;
    case u')':
        Data.Notes << PrjUnescapeText(line.mid(2));
        CheckNoteLineRead(QStringLiteral("f)"), Data.Notes.size(), Data.Notes.back());
        return true;
    case u'v':
        // In a file of the current form the block may hold lines after this one: the connection
        // is checked once its block is read.
        if (ReadingCurrentFormFile())
            checkAtBlockEnd_ = true;
        else
            Check();
        return true;
    default:
        return false;
    }
}

void TBaseConnect::FileBlockRead(const QStringList& lines, bool currentForm)
{
    blockKeys_.clear();
    if (currentForm) {
        const QSet<QString> keys = FileLineKeys(lines);
        const auto has = [&](const char* k) { return keys.contains(QString::fromLatin1(k)); };
        const auto said = [&](const char* key, const char* field, const QString& taken) {
            if (!has(key))
                NoteMissingFileLine(Id(), QString::fromLatin1(key), QString::fromLatin1(field), taken);
        };
        // A line the check needs, missing: refused as read empty (saved back empty, so that it is
        // named again), never taken as the new connection's value.
        const auto refuse = [&](const char* key, const char* field) {
            if (!has(key) && !IsRefused(QString::fromLatin1(key)))
                RefuseFileValue(QString::fromLatin1(key), QString::fromLatin1(field), QString(),
                                kMissingFromFile);
        };
        said("f#", "unique ID", QStringLiteral("the connection is given a new one"));
        said("fj", "location", QStringLiteral("the connection has no location"));
        said("fg", "print options", QStringLiteral("the connection prints its default pages"));
        said("fi", "drawing to print", QStringLiteral("no drawing is printed"));
        said("fq", "show details flag",
             Data.ShowDetails ? QStringLiteral("details are shown") : QStringLiteral("no details are shown"));
        refuse("fb", "supported beam item");
        refuse("fr", "reaction");
        refuse("fs", "supporting item");
        refuse("ff", "connected to");
        // A member item gives its own section; a section is needed where no item gives it.
        if (Data.BeamNo <= 0 || !has("fb"))
            refuse("fu1", "beam section");
        else
            said("fu1", "beam section",
                 QStringLiteral("the section of item ") + Num(Data.BeamNo) + QStringLiteral(" is taken"));
        if (Data.SupportNo <= 0 || !has("fs"))
            refuse("fu2", "support section");
        else
            said("fu2", "support section",
                 QStringLiteral("the section of item ") + Num(Data.SupportNo) + QStringLiteral(" is taken"));
        refuse("fug", "supported beam grade");
        refuse("fuh", "support grade");
        if (has("ful") && (Data.BeamNo <= 0 || !has("fb")) && !Data.ConnLoadUnread.isEmpty()) {
            // An entered load kept as read is refused in the read's one warning, with the editor's
            // reason where it has one: the connection is not checked until it is corrected. (The
            // writer writes a number: an empty line, which the writer never writes, is refused.)
            const QString text = Data.ConnLoadUnread.trimmed();
            const QString why = ConnLoadFileProblem(text);
            RefuseFileValue(QStringLiteral("ful"), QStringLiteral("entered load"), text, why);
        }
        if (!has("ful")) {
            if (Data.BeamNo <= 0 || !has("fb")) {
                Data.ConnLoad = 0;
                Data.ConnLoadUnread = QStringLiteral(" ");
                RefuseFileValue(QStringLiteral("ful"), QStringLiteral("entered load"), QString(),
                                kMissingFromFile);
            } else {
                said("ful", "entered load",
                     QStringLiteral("the reaction of item ") + Num(Data.BeamNo) +
                         QStringLiteral(" is taken"));
            }
        }
        refuse("fk", "plate/cleat thickness");
        refuse("fl", "plate/cleat length");
        refuse("fm", "plate/cleat width");
        refuse("fn", "number of bolts");
        refuse("fd", "bolt diameter");
        refuse("fdg", "bolt grade");
        refuse("fp", "bolt pitch");
        refuse("fo", "bolt offset");
        refuse("f*", "notch length");
        refuse("f+", "notch depth top");
        refuse("f-", "notch depth bottom");
        refuse("ft", "top of beam to top of connection");
        refuse("fe", "end clearance");
        refuse("fw", "weld size");
    }
    if (std::exchange(checkAtBlockEnd_, false))
        Check();
}

// Older files give the angle size and thickness as codes: "fa" the size, then "fk" a thickness
// code that depends on it. Without an "fa" line "fk" is the thickness itself.
void TVTWebCleatConn::Process(QString& lcm)
{
    if (lcm.size() < 2 || lcm.at(0) != QLatin1Char('f') ||
        (lcm.at(1) != QLatin1Char('a') && !(lcm.at(1) == QLatin1Char('k') && OldFile))) {
        TBaseConnect::Process(lcm);
        return;
    }
    static constexpr std::array<int, 6> kSizes{60, 70, 80, 90, 100, 120};
    // Thickness (mm) by size and code 0..4, then any other code; negative: also warns.
    static constexpr std::array<std::array<int, 6>, 6> kThk{{
        {5, 6, 8, -8, -8, -8},
        {6, -7, -7, -7, -7, -7},
        {-8, 8, 10, 10, 10, 10},
        {-8, 7, 8, 10, 12, 10},
        {8, 12, 15, 12, 12, 12},
        {8, 12, 10, 12, 15, 12},
    }};
    const QString idText = Num(Id());
    const QString line = lcm;
    const bool sizeLine = lcm.at(1) == QLatin1Char('a');
    lcm.clear();
    // The codes are whole numbers: any other text is refused (kept as read, saved back), never
    // read as code 0 (a 60 x 60 cleat). A thickness code after a refused size code depends on a
    // size that is not known: it is kept as read too.
    const QString text = PrjValueText(line);
    const std::optional<int> read = PrjFileInt(text);
    if (sizeLine)
        OldFile = true;
    const bool sizeRefused = std::any_of(Data.Refused.begin(), Data.Refused.end(),
                                         [](const RefusedValue& r) { return r.key.startsWith(kOldSizeKey); });
    if (!read || (!sizeLine && sizeRefused)) {
        const QString why = !read ? QStringLiteral("is not a whole number")
                                  : QStringLiteral("cannot be read while the angle size code is refused");
        if (sizeLine)
            RefuseFileValue(kOldSizeKey + line.left(line.indexOf(QLatin1Char('='))).mid(2),
                            QStringLiteral("angle size code"), text, why);
        else
            RefuseFileValue(FieldKey(kPlateThk), QStringLiteral("angle thickness code"), text, why);
        return;
    }
    const int code = *read;
    QString warning;
    if (sizeLine) {
        if (code >= 0 && code < static_cast<int>(kSizes.size())) {
            Data.PlateWid = kSizes[static_cast<std::size_t>(code)];
        } else {
            Data.PlateWid = 90;
            warning = QStringLiteral("Connection ") + idText +
                      QStringLiteral(" angle size has been changed to 90x90mm");
        }
    } else {
        std::size_t row = kSizes.size();
        for (std::size_t i = 0; i < kSizes.size(); ++i)
            if (kSizes[i] == Data.PlateWid)
                row = i;
        if (row == kSizes.size()) {
            Data.PlateWid = 90;
            Data.PlateThk = 10;
        } else {
            const std::size_t col = code >= 0 && code < 5 ? static_cast<std::size_t>(code) : 5;
            const int t = kThk[row][col];
            Data.PlateThk = t < 0 ? -t : t;
            if (t < 0)
                warning = QStringLiteral("Connection ") + idText +
                          QStringLiteral(" angle thickness has been changed to ") + Num(-t) +
                          QStringLiteral("mm");
        }
    }
    if (warning.isEmpty())
        return;
    if (ProjectLoading())
        NoteReadNotice(warning);
    else
        LoadWarning(warning);
}

// ---------------------------------------------------------------- XML export and QA lines

void TBaseConnect::XMLSaveToNode(TXmlNode& Node)
{
    const QString type = KindTypeName(What());
    if (type.isEmpty())
        return;
    Node.SetAttr(QStringLiteral("ItemType"), type);
    Node.SetAttr(QStringLiteral("Location"), Data.Location);
    Node.SetAttr(QStringLiteral("SupportedBeamNo"), Data.BeamNo);
    if (Data.BeamNo == 0) {
        Node.SetAttr(QStringLiteral("SupportedBeam"), Data.SupportedSecName);
        Node.SetAttr(QStringLiteral("SupportedBeamGrade"), GradeName(Data.SupportedSecGrade));
    }
    Node.SetAttr(QStringLiteral("ReactNo"), int(Data.ReactNo));
    Node.SetAttr(QStringLiteral("SupportNo"), Data.SupportNo);
    if (Data.SupportNo == 0) {
        Node.SetAttr(QStringLiteral("SupportSection"), Data.SupportSecName);
        Node.SetAttr(QStringLiteral("SupportSectionGrade"), GradeName(Data.SupportSecGrade));
    }
    Node.SetAttr(QStringLiteral("ConnectsTo"), Data.ConnTo == cnBeamWeb     ? QStringLiteral("Beam web")
                                               : Data.ConnTo == cnStnFlange ? QStringLiteral("Column flange")
                                                                            : QStringLiteral("Column web"));
    Node.SetAttr(QStringLiteral("ConnLoad"), DotLoadStr(std::isfinite(Data.ConnLoad) ? Data.ConnLoad : 0.0));
    Node.SetAttr(QStringLiteral("Plate_CleatThk"), Data.PlateThk);
    Node.SetAttr(QStringLiteral("Plate_CleatLen"), Data.PlateLen);
    Node.SetAttr(QStringLiteral("PlateWidth"), Data.PlateWid);
    Node.SetAttr(QStringLiteral("Bolts"), int(Data.Bolt.No));
    Node.SetAttr(QStringLiteral("BoltDiam"), int(Data.Bolt.Diam));
    Node.SetAttr(QStringLiteral("BoltGrade"), Data.BoltGradeName());
    Node.SetAttr(QStringLiteral("BoltPitch"), int(Data.Bolt.Pitch));
    Node.SetAttr(QStringLiteral("BoltOffset"), Data.Offset);
    Node.SetAttr(QStringLiteral("NotchLength"), Data.NL);
    Node.SetAttr(QStringLiteral("NotchDepthTop"), Data.NDT);
    Node.SetAttr(QStringLiteral("NotchDepthBottom"), Data.NDB);
    Node.SetAttr(QStringLiteral("TopBmTopConn"), Data.TopCl);
    Node.SetAttr(QStringLiteral("EndClearance"), Data.EndCl);
    Node.SetAttr(QStringLiteral("WeldSize"), Data.WeldSize);
    Node.SetAttrFlag(QStringLiteral("ShowDetails"), Data.ShowDetails);
    Node.SetAttr(QStringLiteral("PrintPrjOps"), PrtPrjOps);
    Node.SetAttr(QStringLiteral("PrintDwg"), Data.PrintOp == cpRHBeam   ? QStringLiteral("RH Beam")
                                             : Data.PrintOp == cpLHBeam ? QStringLiteral("LH Beam")
                                                                        : QStringLiteral("No"));
    Node.SetAttr(QStringLiteral("NoteLines"), static_cast<int>(Data.Notes.size()));
    if (!Data.Notes.isEmpty()) {
        TXmlNode notes = Node.AddChild(QStringLiteral("NOTES"));
        for (qsizetype i = 0; i < Data.Notes.size(); ++i)
            notes.SetAttr(QStringLiteral("Line_") + QString::number(i + 1), Data.Notes.at(i));
    }
}

void TBaseConnect::AddQALines(QStringList& ts)
{
    const QString id = Num(UniqueId()) + QLatin1Char(',');
    // A value refused when the file was read is given as the file holds it, never as the figure
    // the connection kept meanwhile (its capacities say "not designed").
    const auto asRead = [this](const ConnFileField& f, int v) { return AsReadText(FieldKey(f), Num(v)); };
    ts << QString();
    const QString type = KindTypeName(What());
    if (!type.isEmpty()) {
        ts << id + QStringLiteral("ItemType,") + type;
        ts << id + QStringLiteral("ItemNo,") + Num(Id());
        ts << id + QStringLiteral("Conn desc,") + Data.Location;
        ts << id + QStringLiteral("Conn type,") +
                  (Data.ConnTo == cnBeamWeb     ? QStringLiteral("Beam-beam")
                   : Data.ConnTo == cnStnFlange ? QStringLiteral("Beam-column flange")
                                                : QStringLiteral("Beam-column web"));
        const QString part = What() == WebCleat   ? QStringLiteral("Conn cleats,")
                             : What() == EndPlate ? QStringLiteral("Conn end plate,")
                                                  : QStringLiteral("Conn fin plate,");
        ts << id + part + asRead(kPlateLen, Data.PlateLen) + QLatin1Char('x') +
                  asRead(kPlateWid, Data.PlateWid) + QLatin1Char('x') + asRead(kPlateThk, Data.PlateThk);
    }
    ts << id + QStringLiteral("Conn beam,") + Data.SupportedSecName;
    ts << id + QStringLiteral("Conn support,") + Data.SupportSecName;
    ts << id + QStringLiteral("Conn bolts,") + asRead(kBolts, Data.Bolt.No) + QStringLiteral(" x M") +
              asRead(kBoltDiam, Data.Bolt.Diam) + QLatin1Char(' ') +
              AsReadText(QStringLiteral("fdg"), Data.BoltGradeName()) + QLatin1Char(' ') +
              asRead(kPitch, Data.Bolt.Pitch);
    if (Data.NDT > 0 || IsRefused(FieldKey(kNotchTop)))
        ts << id + QStringLiteral("Conn notch T,") + asRead(kNotchTop, Data.NDT);
    if (Data.NDB > 0 || IsRefused(FieldKey(kNotchBottom)))
        ts << id + QStringLiteral("Conn notch B,") + asRead(kNotchBottom, Data.NDB);
    ts << id + QStringLiteral("Conn offset,") + asRead(kOffset, Data.Offset);
    if (What() != WebCleat)
        ts << id + QStringLiteral("Conn weld size,") + asRead(kWeld, Data.WeldSize) + QStringLiteral(" mm");
    // A connection that is not designed (a value of its file refused, a load or a member that
    // cannot be read) gives no capacity: each check says so, as its summary and sheet do.
    const bool notDesigned = LoadUnread();
    for (int i = 1; i <= 10; ++i) {
        const double u = Ult[static_cast<std::size_t>(i)];
        QString v;
        if (notDesigned)
            v = QStringLiteral("not designed");
        else if (u >= 0)
            v = DotForceStr(u);
        else if (u == kUltNA)
            v = QStringLiteral("N/A");
        else if (u == kUltNotChecked)
            v = QStringLiteral("Not checked");
        else if (u == kUltSatisfied)
            v = QStringLiteral("OK");
        else if (u == kUltDetailing)
            v = QStringLiteral("Detailing not satisfied");
        else if (u == kUltFurtherCheck)
            v = QStringLiteral("Further check required");
        else
            v = DotForceStr(u);
        ts << id + QStringLiteral("Conn VRd") + Num(i) + QLatin1Char(',') + v;
    }
}

} // namespace vt
