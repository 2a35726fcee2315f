#include "loads/LoadGrid.h"

#include "core/Evaluator.h"
#include "core/NumberForm.h"
#include "core/NumberLocale.h"
#include "core/NumberText.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/TypedNumber.h"
#include "loads/BeamLoadList.h"
#include "loads/LoadExpr.h"
#include "loads/LoadLines.h"
#include "loads/LoadMessages.h"
#include "loads/ReactionSource.h"
#include "loads/SpanField.h"
#include "project/FileValues.h"

#include <QRegularExpression>
#include <QtCore/qnamespace.h>

#include <cmath>
#include <limits>

namespace vt
{
namespace
{

constexpr int kStandardLoadCount = 40;

bool isLoadType(QChar c)
{
    return c == u'O' || c == u'U' || c == u'R' || c == u'V' || c == u'P';
}

// The value rounded to 0.1 with halves to even, as a single-precision span is.
double roundTenth(double v)
{
    const float f = static_cast<float>(v);
    return std::nearbyint(static_cast<double>(f) * 10.0) / 10.0;
}

} // namespace

TLoadGrid::TLoadGrid()
{
    for (int r = 1; r <= kLoadGridRows; ++r) {
        cells_[static_cast<std::size_t>(r)][0] = QString::number(r);
        clearRow(r);
    }
}

QString TLoadGrid::Cell(int col, int row) const
{
    if (row < 1 || row > kLoadGridRows || col < 0 || col >= kLoadGridColumns)
        return {};
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void TLoadGrid::SetCell(int col, int row, const QString& text)
{
    if (row < 1 || row > kLoadGridRows || col < 1 || col >= kLoadGridColumns)
        return;
    cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = text;
}

QChar TLoadGrid::TypeOf(int row) const
{
    const QString t = Cell(1, row).trimmed();
    return t.isEmpty() ? QChar(u'-') : t.at(0).toUpper();
}

void TLoadGrid::clearRow(int row)
{
    auto& r = cells_[static_cast<std::size_t>(row)];
    r[1] = QStringLiteral("-");
    for (std::size_t c = 2; c < r.size(); ++c)
        r[c].clear();
}

void TLoadGrid::Fill(TBeamLoadList& loads)
{
    std::vector<TBeamLoadRec> recs;
    for (int i = 0; i < loads.Count(); ++i) {
        TCustomBeamLoad* ld = loads.Load(i);
        TBeamLoadRec rec = ld->DataRec();
        // The own-weight load is known by its kind, not by its name.
        if (ld->Typ() == aOW)
            rec.TypChr = QLatin1Char('O');
        recs.push_back(rec);
    }
    FillRecords(recs);
}

void TLoadGrid::FillRecords(const std::vector<TBeamLoadRec>& loads)
{
    for (QStringList& texts : refusedOnRead_)
        texts.clear();
    for (const TBeamLoadRec& rec : loads)
        for (const TBeamLoadRec::RefusedText& r : rec.RefusedOnRead) {
            const int col = r.field == '1' ? 4 : r.field == 'f' ? 5 : r.field == '2' ? 6 : 7;
            refusedOnRead_[static_cast<std::size_t>(col)] << r.text;
        }
    for (int r = 1; r <= kLoadGridRows; ++r) {
        const std::size_t i = static_cast<std::size_t>(r - 1);
        if (i >= loads.size()) {
            clearRow(r);
            continue;
        }
        const TBeamLoadRec& rec = loads[i];
        auto& c = cells_[static_cast<std::size_t>(r)];
        c[1] = QString(rec.TypChr);
        // A duration the project file gave as none of the letters is shown as read: it is applied
        // only once "D" or "L" is given.
        c[2] = rec.DurAsRead ? *rec.DurAsRead : LoadDurCode(rec.Dur);
        c[3] = rec.LdName;
        c[4] = rec.Ld1XP;
        c[5] = rec.FromXP;
        c[6] = rec.Ld2XP;
        c[7] = rec.ThruXP;
    }
}

std::vector<TBeamLoadRec> TLoadGrid::Records() const
{
    std::vector<TBeamLoadRec> out;
    for (QChar letter : {u'O', u'U', u'R', u'V', u'P'})
        for (int r = 1; r <= kLoadGridRows; ++r) {
            if (TypeOf(r) != letter || Cell(1, r).trimmed().isEmpty())
                continue;
            TBeamLoadRec rec;
            rec.TypChr = letter;
            rec.Dur = LoadDurationOf(Cell(2, r)).value_or(duLive); // FirstUnreadableCell refuses the rest
            rec.LdName = Cell(3, r);
            rec.Ld1XP = Cell(4, r);
            rec.FromXP = Cell(5, r);
            rec.Ld2XP = Cell(6, r);
            rec.ThruXP = Cell(7, r);
            out.push_back(rec);
        }
    return out;
}

QString LoadCellProblem::Message() const
{
    if (row == 0)
        return {};
    return QStringLiteral("Load row %1, %2 \"%3\": %4").arg(row).arg(field, text, reason);
}

LoadCellProblem TLoadGrid::FirstUnreadableCell(double span, int ownerId) const
{
    static const char* const names[] = {"Loading w1", "Start x1", "Loading w2", "End x2"};
    EvalNoDialogScope noDialog;
    for (int r = 1; r <= kLoadGridRows; ++r) {
        const QChar t = TypeOf(r);
        if (!isLoadType(t) || Cell(1, r).trimmed().isEmpty())
            continue;
        // The duration is dead or live: any other text (one kept as a project file gave it) is
        // never applied as either.
        if (const QString dur = Cell(2, r); !LoadDurationOf(dur)) {
            const QString text = dur.trimmed();
            return {r, 2, QStringLiteral("Duration"), text,
                    text.isEmpty() ? QStringLiteral("a value is needed")
                                   : FileCodeProblem(LoadDurationCodes())};
        }
        // The description in its declared domain (its length, the characters the file gives
        // back), as the project file's reader names it.
        if (const QString why = FieldTypedProblem(kBeamLoadName, Cell(3, r)); !why.isEmpty())
            return {r, 3, QStringLiteral("Description"), Cell(3, r), why};
        if (t == u'O')
            continue;
        for (int c = 4; c <= 7; ++c) {
            // A uniform load's positions are its span ("0" to "L"), filled when the row is left.
            if (!CanSelect(c, r) || (t == u'U' && c != 4))
                continue;
            const QString text = Cell(c, r);
            LoadCellProblem p{r, c, QString::fromLatin1(names[c - 4]), text.trimmed(), {}};
            if (text.trimmed().isEmpty()) {
                p.reason = QStringLiteral("a value is needed");
                return p;
            }
            // Held to the length the project file's reader takes (never cut): the declaration's.
            if (const FieldDomain& d = c == 4 || c == 6 ? kBeamLoadValue : kBeamLoadPosition; text.size() > d.length) {
                p.reason = QStringLiteral("is longer than %1 characters").arg(d.length);
                return p;
            }
            if (text.trimmed().startsWith(QLatin1Char('#'))) {
                const ReactionRef ref = ParseReactionRef(text);
                if (!(t == u'P' && c == 4))
                    p.reason = BroughtForwardPointOnlyReason();
                else if (!ref.valid)
                    p.reason =
                        QStringLiteral("not a reaction reference (#<item>R1 or #<item>R2, then D or L)");
                else if (ownerId > 0 && ref.item >= ownerId)
                    p.reason = QStringLiteral("a reaction can be brought forward from an earlier item only");
                else
                    p.reason = ReactionDurationProblem(
                        text, Cell(2, r).trimmed().compare(QLatin1String("D"), Qt::CaseInsensitive) == 0);
                if (p.reason.isEmpty()) {
                    // A brought-forward value is held to the range of a typed one.
                    QString refText = text;
                    const ReactionRefResult v = ReactionRefValue(refText, ownerId);
                    if (v.ok && std::isfinite(v.value) && !LoadValueInRange(v.value))
                        p.reason = LoadValueRangeReason();
                }
                if (!p.reason.isEmpty())
                    return p;
                continue;
            }
            QString probe = text;
            QuietLoadMessages quiet;
            const LoadExprResult v =
                EvaluateLoadText(probe, c == 4 || c == 6 ? kLoadValueMaxLength : kLoadPosMaxLength, span);
            if (v.failed) {
                // The reason in a refusal's words: never the text with the span put in.
                p.reason = v.reason.isEmpty() ? QStringLiteral("cannot be read") : v.reason;
                return p;
            }
            // The reader's physical range: positions within 1000 m of a support, values at most
            // 1,000,000 kN (kN/m).
            const bool position = c == 5 || c == 7;
            if (position ? !LoadPositionInRange(v.value, span) : !LoadValueInRange(v.value)) {
                p.reason = position ? LoadPositionRangeReason() : LoadValueRangeReason();
                return p;
            }
        }
    }
    return {};
}

bool TLoadGrid::HasOwnWeightRow() const
{
    for (int r = 1; r <= kLoadGridRows; ++r)
        if (TypeOf(r) == u'O')
            return true;
    return false;
}

int TLoadGrid::FirstFreeLoadRow() const
{
    int last = 0;
    for (int r = 1; r <= kLoadGridRows; ++r)
        if (isLoadType(TypeOf(r)))
            last = r;
    return last >= kLoadGridRows ? 0 : last + 1;
}

bool TLoadGrid::CanSelect(int col, int row) const
{
    if (col < 1 || col >= kLoadGridColumns || row < 1 || row > kLoadGridRows)
        return false;
    const QChar t = TypeOf(row);
    switch (col) {
    case 1:
    case 2:
    case 3:
        return t == u'-' || t == u'P' || t == u'R' || t == u'U' || t == u'V';
    case 4:
        return t == u'-' || isLoadType(t);
    case 5:
        return t == u'P' || t == u'R' || t == u'V';
    case 6:
        return t == u'V';
    case 7:
        return t == u'R' || t == u'V';
    default:
        return false;
    }
}

QString TLoadGrid::HintLine(int col, int row) const
{
    const QChar t = TypeOf(row);
    switch (col) {
    case 1:
        return QStringLiteral("Load type: U:UDL; R:Part UDL; P:PL; V:Variable load; '-': Delete row");
    case 2:
        return QStringLiteral("Load duration: D: Dead; L: Live");
    case 3:
        return QStringLiteral("Load description");
    case 4:
        if (t == u'P')
            return QStringLiteral("Load kN");
        if (t == u'R' || t == u'U')
            return QStringLiteral("Load kN/m run");
        if (t == u'V')
            return QStringLiteral("Start load kN/m run");
        return {};
    case 5:
        return QStringLiteral("Load") + (t == u'P' ? QString() : QStringLiteral(" start")) +
               QStringLiteral(" position m. from R1");
    case 6:
        return t == u'V' ? QStringLiteral("End load kN/m") : QString();
    case 7:
        return QStringLiteral("Load end position m. from R1");
    default:
        return {};
    }
}

QString TLoadGrid::TypedRefusal(int col, int row) const
{
    if (row < 1 || row > kLoadGridRows)
        return {};
    const QChar t = TypeOf(row);
    // The own weight's type and duration are its own: its keys are refused like its cells.
    if ((col == 1 || col == 2) && t == u'O')
        return QStringLiteral("the own weight keeps its type and duration: only its load W1 can be changed "
                              "(the Delete button removes it)");
    if (col < 3 || col >= kLoadGridColumns || CanSelect(col, row))
        return {};
    if (t == u'O')
        return col == 3
                   ? QStringLiteral("the own weight keeps its name \"o.w.\": only its load W1 can be changed")
                   : QStringLiteral("the own weight covers the whole span: only its load W1 can be changed");
    if (!isLoadType(t))
        return QStringLiteral("type the load's kind in column T first (U, R, V or P)");
    if (col == 6)
        return (t == u'U'   ? QStringLiteral("a full UDL")
                : t == u'R' ? QStringLiteral("a part UDL")
                            : QStringLiteral("a point load")) +
               QStringLiteral(" has one load W1: use V for a varying load");
    if (t == u'U')
        return QStringLiteral("a full UDL covers the whole span: use R for a part UDL");
    // A point load's End.
    return QStringLiteral(
        "a point load acts at one position (Start/Pos): use R or V for a load over a length");
}

LoadCellLook TLoadGrid::Look(int col, int row, int currentRow) const
{
    const QChar t = TypeOf(row);
    const bool rvp = t == u'R' || t == u'V' || t == u'P';
    if ((col <= 3 && t == u'O') || (col == 5 && !rvp) || (col == 6 && t != u'V') ||
        (col == 7 && t != u'R' && t != u'V'))
        return LoadCellLook::NoEdit;
    const QString text = Cell(col, row);
    if ((!text.isEmpty() || row == currentRow) && text.contains(QLatin1Char('?')))
        return LoadCellLook::Missing;
    if (!text.isEmpty() && refusedOnRead_[static_cast<std::size_t>(col)].contains(text))
        return LoadCellLook::Missing;
    if (text.isEmpty() && row != currentRow) {
        const bool loadType = t == u'U' || rvp;
        if ((col == 4 && loadType) || (col == 5 && rvp) || (col == 6 && t == u'V') ||
            (col == 7 && (t == u'R' || t == u'V')))
            return LoadCellLook::Missing;
        if (!isLoadType(t) && !Cell(4, row).isEmpty())
            return LoadCellLook::Missing;
    }
    return LoadCellLook::Normal;
}

int TLoadGrid::TypeKey(int row, QChar key)
{
    if (row < 1 || row > kLoadGridRows)
        return 0;
    auto& c = cells_[static_cast<std::size_t>(row)];
    const QChar k = key.toUpper();
    if (k == u'-') {
        clearRow(row);
        return 0;
    }
    if (k != u'U' && k != u'R' && k != u'V' && k != u'P')
        return 0;
    c[1] = QString(k);
    if (k == u'U') {
        c[5] = QStringLiteral("0");
        c[7] = QStringLiteral("L");
    } else if (k == u'R') {
        c[6].clear();
    } else if (k == u'P') {
        c[6].clear();
        c[7].clear();
    }
    return 2;
}

int TLoadGrid::DurationKey(int row, QChar key)
{
    if (row < 1 || row > kLoadGridRows)
        return 0;
    const QChar k = key.toUpper();
    if (k != u'D' && k != u'L')
        return 0;
    cells_[static_cast<std::size_t>(row)][2] = QString(k);
    return 3;
}

void TLoadGrid::NormaliseRow(int row)
{
    if (row < 1 || row > kLoadGridRows)
        return;
    auto& c = cells_[static_cast<std::size_t>(row)];
    switch (TypeOf(row).unicode()) {
    case u'P':
        c[6].clear();
        c[7].clear();
        break;
    case u'R':
        c[6].clear();
        break;
    case u'U':
        c[5] = QStringLiteral("0");
        c[6].clear();
        c[7] = QStringLiteral("L");
        break;
    default:
        break;
    }
}

int TLoadGrid::AddLoad(QChar letter, bool live)
{
    const int row = FirstFreeLoadRow();
    if (row == 0)
        return 0;
    auto& c = cells_[static_cast<std::size_t>(row)];
    c[1] = QString(letter.toUpper());
    c[2] = live ? QStringLiteral("L") : QStringLiteral("D");
    return row;
}

int TLoadGrid::CopyRow(int row)
{
    const int to = FirstFreeLoadRow();
    if (to == 0 || row < 1 || row > kLoadGridRows)
        return 0;
    for (std::size_t c = 1; c < kLoadGridColumns; ++c)
        cells_[static_cast<std::size_t>(to)][c] = cells_[static_cast<std::size_t>(row)][c];
    return to;
}

bool TLoadGrid::DeleteRow(int row)
{
    if (row < 1 || row > kLoadGridRows)
        return false;
    const bool ownWeight = TypeOf(row) == u'O';
    for (int r = row; r < kLoadGridRows; ++r)
        for (std::size_t c = 1; c < kLoadGridColumns; ++c)
            cells_[static_cast<std::size_t>(r)][c] = cells_[static_cast<std::size_t>(r + 1)][c];
    clearRow(kLoadGridRows);
    return ownWeight;
}

int TLoadGrid::BringForward(int itemNo, int reactNo, const QString& desc, const QString& position)
{
    const int row = FirstFreeLoadRow();
    if (row == 0 || row + 1 > kLoadGridRows)
        return 0;
    const QString ref = QStringLiteral("#%1R%2").arg(itemNo).arg(reactNo);
    for (int i = 0; i < 2; ++i) {
        auto& c = cells_[static_cast<std::size_t>(row + i)];
        const QString dur = i == 0 ? QStringLiteral("D") : QStringLiteral("L");
        c[1] = QStringLiteral("P");
        c[2] = dur;
        c[3] = desc.isEmpty() ? QStringLiteral("Load B/F") : desc;
        c[4] = ref + dur;
        c[5] = position;
        c[6].clear();
        c[7].clear();
    }
    return row;
}

void TLoadGrid::ApplyStandardLoad(int row, const QString& setting)
{
    if (row < 1 || row > kLoadGridRows)
        return;
    auto& c = cells_[static_cast<std::size_t>(row)];
    QStringList parts = setting.split(QLatin1Char('|'));
    while (parts.size() < 4)
        parts << QString();
    // A part left empty gives nothing: no blank is put in a cell for it (a value typed after a
    // blank would be stored with it).
    const auto first = [](const QString& part) {
        return part.isEmpty() ? QChar(u' ') : part.at(0).toUpper();
    };
    const QString& name = parts.at(0);
    const qsizetype brace = name.indexOf(QLatin1Char('{'));
    c[3] = brace > 0 ? name.left(brace) : name;
    const QChar type = first(parts.at(1));
    const QChar now = TypeOf(row);
    const bool hasType =
        Cell(1, row).trimmed().size() > 0 && (now == u'U' || now == u'R' || now == u'P' || now == u'V');
    if (!hasType && (type == u'U' || type == u'R' || type == u'P' || type == u'V'))
        c[1] = QString(type);
    if (TypeOf(row) == u'U' && c[1].trimmed() == QLatin1String("U")) {
        c[5] = QStringLiteral("0");
        c[7] = QStringLiteral("L");
    }
    QChar dur = first(parts.at(2));
    if (dur == u'G')
        dur = u'D';
    else if (dur == u'Q')
        dur = u'L';
    const QString d = c[2].trimmed().toUpper();
    if (d != QLatin1String("D") && d != QLatin1String("L") && (dur == u'D' || dur == u'L'))
        c[2] = QString(dur);
    if (c[4].isEmpty())
        c[4] = parts.at(3);
}

void TLoadGrid::MoveRow(int from, int to)
{
    if (from < 1 || from > kLoadGridRows || to < 1 || to > kLoadGridRows || from == to)
        return;
    auto moved = cells_[static_cast<std::size_t>(from)];
    if (from < to)
        for (int r = from; r < to; ++r)
            cells_[static_cast<std::size_t>(r)] = cells_[static_cast<std::size_t>(r + 1)];
    else
        for (int r = from; r > to; --r)
            cells_[static_cast<std::size_t>(r)] = cells_[static_cast<std::size_t>(r - 1)];
    cells_[static_cast<std::size_t>(to)] = moved;
    for (int r = 1; r <= kLoadGridRows; ++r)
        cells_[static_cast<std::size_t>(r)][0] = QString::number(r);
}

QStringList StandardLoadNames()
{
    QStringList names;
    for (int i = 0; i < kStandardLoadCount; ++i) {
        const QString s = GetSettingStr(cfgLoadDescBase + i);
        if (!s.trimmed().isEmpty())
            names << s.section(QLatin1Char('|'), 0, 0);
    }
    if (names.isEmpty())
        names << QStringLiteral("o.w.");
    return names;
}

QString StandardLoadSetting(const QString& name)
{
    for (int i = 0; i < kStandardLoadCount; ++i) {
        const QString s = GetSettingStr(cfgLoadDescBase + i);
        if (!s.trimmed().isEmpty() && s.section(QLatin1Char('|'), 0, 0) == name)
            return s;
    }
    return {};
}

QString SpanBoxText(double spanM)
{
    return FloatToStrMin1Dec(spanM);
}

double LengthKeyStep(int key)
{
    switch (key) {
    case Qt::Key_PageUp:
        return 1.0;
    case Qt::Key_PageDown:
        return -1.0;
    case Qt::Key_Up:
        return 0.1;
    case Qt::Key_Down:
        return -0.1;
    default:
        return 0;
    }
}

QString SpanKeyStep(const QString& text, int key, bool* handled)
{
    const double step = LengthKeyStep(key);
    if (handled)
        *handled = step != 0;
    if (step == 0)
        return text;
    return FloatToStrDP(1, false, std::max(0.0, roundTenth(ParseFloatStr(text)) + step));
}

QString SpanArrowStep(const QString& text, bool up)
{
    return FloatToStrMin1Dec(std::max(0.0, roundTenth(ParseFloatStr(text)) + (up ? 0.1 : -0.1)));
}

QString SpanRefusalText(const QString& text)
{
    // The span's one reason (its declared domain), as the project file's reader gives it.
    return QStringLiteral("Invalid span entered. ") +
           TypedFieldMessage(QStringLiteral("Span"), text, FieldTypedProblem(kBeamSpan, text));
}

bool CheckSpanText(QString& text, double* spanM)
{
    // Read in the span's declared domain, as the project file's reader reads it: an empty span is
    // no span, never read as 0 (a cantilever), which would move every load; "-0" is 0.
    const std::optional<double> v = FieldTypedValue(kBeamSpan, text);
    if (!v)
        return false;
    text = FloatToStrMin1Dec(*v);
    if (spanM)
        *spanM = *v;
    return true;
}

} // namespace vt
