#include "project/ItemTypes.h"

#include "core/Clock.h"
#include "core/NumberLocale.h"

#include <QRandomGenerator>

#include <limits>

namespace vt
{

namespace
{

struct KindInfo {
    const char* name;
    TWinOps winOp;
    bool creatable;
};

// In the order of TItemTypes.
const std::array<KindInfo, kItemTypeCount> kKinds{{
    {"???", woUnknown, false},         {"Loads", woLoads, true},          {"Steel beam", woLoads, true},
    {"Timber beam", woUnknown, false}, {"StlTim beam", woUnknown, false}, {"RC beam", woUnknown, false},
    {"Column", woStanch, true},        {"Post", woUnknown, false},        {"Text page", woText, true},
    {"Text page", woText, true},       {"Script page", woUnknown, false}, {"Web opening", woUnknown, false},
    {"Connection", woUnknown, false},  {"Web cleat conn", woConn, true},  {"End plate conn", woConn, true},
    {"Fin plate conn", woConn, true},  {"Splice", woUnknown, false},      {"Splice", woUnknown, false},
    {"FP splice", woSplice, true},     {"EP splice", woSplice, true},     {"OLE item", woOLE, true},
}};

const std::array<const char*, kLoadDurCount> kDurCodes{"D", "L", "T", "-", "BF"};

const std::array<const char*, kFailModeCount> kFailTexts{
    "bending",
    "buckling",
    "shear",
    "combined bending and shear",
    "shear buckling",
    "brittle fracture",
    "deflection",
    "deflection (cantilever)",
    "web capacity inadequate",
    "compression",
    "combined compression and bending",
    "flitch plate bending",
    "slenderness",
    "no suitable section found",
    "outside SN048b design limits",
    "slender section not checkable",
    "timber fails in compression at bearing",
    "splice dimensions",
    "splice moment resistance inadequate",
    "splice shear resistance inadequate",
    "inadequate cover",
    "possible uplift",
    "outside program limits",
    "opening tee axial capacity inadequate",
    "opening Vierendeel capacity inadequate",
    "further check required",
    "bearing stress on masonry exceeded",
    "opening tee shear capacity inadequate",
    "input cannot be read",
    "opening outside the section's limits",
    "bearing not designed",
    "web post between openings inadequate",
};

const std::array<const char*, 8> kConcGrades{"C16/20", "C20/25", "C25/30", "C28/35",
                                             "C30/37", "C32/40", "C35/45", "C40/50"};

int g_uniqueIdCounter = 2000;

TextSettingReader& settingReader()
{
    static TextSettingReader reader;
    return reader;
}

// Month 1..12 whose locale short name equals the first three characters exactly (the last of
// equal names wins); 0 when none does.
int MonthFromShortName(const QString& text)
{
    const QString key = text.left(3);
    // Project files carry English month names; older files may carry the locale's.
    static const char* const english[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int i = 0; i < 12; ++i)
        if (key == QLatin1String(english[i]))
            return i + 1;
    int month = 0;
    const auto& names = CurrentNumberLocale().shortMonthNames;
    for (int i = 0; i < 12; ++i)
        if (names[static_cast<std::size_t>(i)] == key)
            month = i + 1;
    return month;
}

} // namespace

QString ItemTypeName(TItemTypes kind)
{
    if (kind >= kItemTypeCount)
        return QStringLiteral("???");
    return QString::fromLatin1(kKinds[kind].name);
}

TWinOps ItemTypeWinOp(TItemTypes kind)
{
    return kind < kItemTypeCount ? kKinds[kind].winOp : woUnknown;
}

bool ItemTypeIsCreatable(TItemTypes kind)
{
    return kind < kItemTypeCount && kKinds[kind].creatable;
}

TItemTypes ItemTypeFromLetter(QChar letter)
{
    char16_t c = letter.unicode();
    if (c >= u'a' && c <= u'z')
        c = static_cast<char16_t>(c - u'a' + u'A');
    switch (c) {
    case u'A':
        return whStlCol;
    case u'B':
    case u'S':
    case u'T':
        return whStlBeam;
    case u'E':
        return EndPlate;
    case u'F':
        return FinPlate;
    case u'G':
        return EPSplice;
    case u'H':
        return FPSplice;
    case u'J':
        return PTP;
    case u'L':
        return whLdOnlyBeam;
    case u'O':
        return WebHole;
    case u'U':
        return UTP;
    case u'W':
        return WebCleat;
    case u'X':
        return OLE;
    default:
        return Nul;
    }
}

QString LoadDurCode(TLoadDur d)
{
    return d < kLoadDurCount ? QString::fromLatin1(kDurCodes[d]) : QString();
}

bool IsDeadCode(const QString& code)
{
    return code.toUpper() == QLatin1String("D");
}

float TDurValueArray::GetDurVal(TLoadDur ld) const
{
    if (ld == duBF || ld >= kLoadDurCount)
        return 0.0f;
    return values_[ld];
}

void TDurValueArray::SetDurVal(TLoadDur ld, float value)
{
    if (ld < kLoadDurCount)
        values_[ld] = value;
}

QString FailModeText(TFailMode mode)
{
    return mode < kFailModeCount ? QString::fromLatin1(kFailTexts[mode]) : QString();
}

QString ConcGradeText(TConcGrade grade)
{
    return grade < kConcGrades.size() ? QString::fromLatin1(kConcGrades[grade]) : QString();
}

QString TPRJInfo::GetProjectId()
{
    if (!fProjectId.isEmpty())
        return fProjectId;
    QString date;
    if (!Started.isEmpty()) {
        // "5 Mar 2021 ..." or "05 Mar 2021 ..."
        QString day, month, year;
        if (Started.size() > 1 && Started.at(1) == QLatin1Char(' ')) {
            day = Started.left(1);
            month = Started.mid(2, 3);
            year = Started.mid(6, 4);
        } else {
            day = Started.left(2);
            month = Started.mid(3, 3);
            year = Started.mid(7, 4);
        }
        const QString monthNo =
            QString::number(MonthFromShortName(month)).rightJustified(2, QLatin1Char('0'));
        date = year + monthNo + day.rightJustified(2, QLatin1Char('0'));
    } else {
        const QDate today = CurrentClock().now().date();
        date = QString::number(today.year() * 10000 + today.month() * 100 + today.day());
    }
    const int serial = static_cast<int>(QRandomGenerator::global()->bounded(100000));
    fProjectId = QStringLiteral("VT-") + date + QLatin1Char('-') +
                 QString::number(serial).rightJustified(5, QLatin1Char('0'));
    return fProjectId;
}

int TPRJInfo::LineState(const QString& key) const
{
    if (key == QLatin1String("js"))
        return (SummaryNotes ? 1 : 0) | (PrtPrjIncSummary ? 2 : 0) | (NewBeamAutoOW ? 4 : 0) |
               (static_cast<int>(UseAdvSteel) << 3);
    if (key == QLatin1String("jqa"))
        return MakeQAFile ? 1 : 0;
    if (key == QLatin1String("jg"))
        return (PrtLoadDiagram ? 1 : 0) | (PrtBMSFDiagram ? 2 : 0);
    return 0; // "jl": load entry is always dead and live
}

void TPRJInfo::KeepLineAsRead(const QString& key, const QString& text)
{
    AcceptLine(key);
    fKept.push_back({key, text, LineState(key)});
}

QString TPRJInfo::LineValue(const QString& key, const QString& value) const
{
    for (const KeptLine& k : fKept)
        if (k.key == key)
            return k.state == LineState(key) ? k.text : value;
    return value;
}

void TPRJInfo::AcceptLine(const QString& key)
{
    std::erase_if(fKept, [&](const KeptLine& k) { return k.key == key; });
}

void TPRJInfo::ClearOptions()
{
    SummaryNotes = false;
    PrtPrjIncSummary = false;
    NewBeamAutoOW = false;
    UseAdvSteel = uAdvUse;
}

TPRJInfo& PRJInfo()
{
    static TPRJInfo info;
    return info;
}

int NextUniqueId()
{
    if (g_uniqueIdCounter < 2000)
        g_uniqueIdCounter = 2000;
    // Ids read from files stay within the whole-number range of a file field, so this never
    // reaches the end of int; held there rather than wrapping if it ever did.
    if (g_uniqueIdCounter < std::numeric_limits<int>::max())
        ++g_uniqueIdCounter;
    return g_uniqueIdCounter;
}

void RaiseUniqueIdCounter(int value)
{
    if (value > g_uniqueIdCounter)
        g_uniqueIdCounter = value;
}

void ResetUniqueIdCounter()
{
    g_uniqueIdCounter = 2000;
}

int UniqueIdCounter()
{
    return g_uniqueIdCounter;
}

void SetTextSettingReader(TextSettingReader reader)
{
    settingReader() = std::move(reader);
}

QString TextSetting(int id)
{
    const TextSettingReader& reader = settingReader();
    return reader ? reader(id) : QString();
}

QString StdLoadName(int index)
{
    if (index < 0 || index > 39)
        return {};
    const QString text = TextSetting(4228 + index);
    const qsizetype bar = text.indexOf(QLatin1Char('|'));
    return bar < 0 ? text : text.left(bar);
}

} // namespace vt
