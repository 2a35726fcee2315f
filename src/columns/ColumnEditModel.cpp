#include "columns/ColumnEditModel.h"

#include "columns/BaseColumn.h"
#include "columns/ColumnData.h"
#include "columns/ColumnFields.h"
#include "columns/ColumnFormats.h"
#include "columns/ColumnLoads.h"
#include "core/Evaluator.h"
#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "core/NumberForm.h"
#include "core/NumberText.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/TypedNumber.h"
#include "core/UserPrompts.h"
#include "loads/ReactionSource.h"
#include "project/BaseItem.h"
#include "project/CalcItem.h"
#include "project/FieldDomain.h"
#include "project/FileValues.h"
#include "project/ItemList.h"
#include "project/ProjectReader.h"
#include "project/SteelCatalogue.h"

#include <cmath>
#include <exception>
#include <limits>
#include <tuple>

namespace vt
{
namespace
{

const QString kNoFreeRow = QStringLiteral("No free row in the load table");

bool isFacePos(const QString& p)
{
    return p == QLatin1String("1") || p == QLatin1String("2") || p == QLatin1String("3") ||
           p == QLatin1String("4");
}

void warn(const QString& text)
{
    Prompts().messageDlgCentred(text, MsgDlgType::Warning, pbOk, 0);
}

void flashNoRow()
{
    Prompts().flashMessage(kNoFreeRow, QString(), 0);
}

// The column item, as the main window holds it.
TCalcItem* calcOf(int id)
{
    return dynamic_cast<TCalcItem*>(ResultAsObject<TBaseItem>(SendToMain(Msg::wmGetItem, id, 0)));
}

// The text a base-plate size field shows: the value as read when the project file's was refused.
QString refusedOrText(int id, const char* key, const QString& text)
{
    auto* item = calcOf(id);
    return item ? vt::AsReadText(*item, QString::fromLatin1(key), text) : text;
}

QString refusedOr(int id, const char* key, int value)
{
    return refusedOrText(id, key, QString::number(value));
}

TColumnData* dataOf(int id)
{
    return ResultAsObject<TColumnData>(SendToMain(Msg::wmGetStanchionData, id));
}

TColLoadList* loadsOf(int id)
{
    return ResultAsObject<TColLoadList>(SendToMain(Msg::wmGetStanchionLoads, id));
}

} // namespace

QString ColumnGridRow::TypedRefusal(int col) const
{
    if (col < 3 || col > 5)
        return {};
    const bool empty = Pos == QLatin1String("-");
    if (col == 5 && !IsFace())
        return empty ? QStringLiteral("type the load's position in column Pos first (A or 1 to 4)")
                     : QStringLiteral("an axial load (A) acts on the column's axis and has no offset: "
                                      "use position 1 to 4 for a load at a face");
    if (!IsLoad() && !empty)
        return QStringLiteral("type the load's position in column Pos first (A or 1 to 4)");
    return {};
}

bool ColumnGridRow::IsLoad() const
{
    return Pos == QLatin1String("A") || isFacePos(Pos);
}

bool ColumnGridRow::IsFace() const
{
    return isFacePos(Pos);
}

QString StressSumText(double sum)
{
    if (sum == 0.0)
        return QStringLiteral("0.00");
    const double a = std::fabs(sum);
    // Below 10 three decimals and, near 1, as many more as tell the sum from 1: as the sheet
    // prints it.
    const int dec = a < 10.0 ? 3 : a < 100.0 ? 1 : 0;
    return std::isfinite(sum) ? colfmt::SumAgainstOne(sum, dec, true) : FloatToStrDP(dec, true, sum);
}

StressPanel MakeStressPanel(double sum, const QString& failText)
{
    StressPanel p;
    const bool sumFails = std::isnan(sum) || sum > 1.0;
    p.Fail = sumFails || !failText.isEmpty();
    // A column that was not designed has no sum: its reason alone, not "NAN".
    if (std::isnan(sum) && !failText.isEmpty()) {
        p.Text = failText;
        return p;
    }
    p.Text = QStringLiteral("Sum of stress ratios = ") + StressSumText(sum) +
             (p.Fail ? QStringLiteral(" FAIL") : QStringLiteral(" OK"));
    if (!failText.isEmpty())
        p.Text += QStringLiteral(" - ") + failText;
    return p;
}

QString CheckButtonCaption(QString name)
{
    return name.replace(QStringLiteral(" x "), QStringLiteral("x"));
}

QString ColumnShowList()
{
    QString s = GetSettingStr(cfgSteelSecTypes);
    if (s.isEmpty())
        s = QStringLiteral("BCPRSTUVWYZ"); // the setting's default letters
    for (QChar c : {QChar(u'F'), QChar(u'G'), QChar(u'Y'), QChar(u'Z')})
        s.remove(c);
    return s;
}

ColumnEditModel::ColumnEditModel()
{
    // The question every item editor asks about its unapplied changes.
    confirm_ = [](const QString& caption, const QString& message, int) {
        return ConfirmChanges(caption, message, 0);
    };
}

int ColumnEditModel::confirm(const QString& caption, const QString& text, int buttons)
{
    return confirm_ ? confirm_(caption, text, buttons) : mrNo;
}

QString ColumnEditModel::Caption() const
{
    return QStringLiteral("ITEM ") + QString::number(itemId_) + QStringLiteral(" COLUMN");
}

QString ColumnEditModel::PageCaption(int page) const
{
    static const char* titles[] = {"COLUMN LOADING", "COLUMN DETAILS", "COLUMN BASEPLATE DETAILS"};
    const int p = page < 0 || page > 2 ? 0 : page;
    return QStringLiteral("ITEM ") + QString::number(itemId_) + QStringLiteral(": ") +
           QString::fromLatin1(titles[p]);
}

bool ColumnEditModel::SetItemId(int id)
{
    const NoticePass notices; // one Apply tells each notice once
    if (id == itemId_)
        return true;
    refusal_ = {};
    if (changed_ && itemId_ > 0) {
        // The question of closing: Cancel keeps this item and its edits.
        const int r = confirm(Caption(), QStringLiteral("Column data has changed"), pbYes | pbNo | pbCancel);
        if (r == mrCancel || r == 0)
            return false;
        if (r == mrYes) {
            // Edits that cannot be applied keep the editor on this item with the text typed.
            if (!Scatter())
                return false;
            SendToMain(Msg::wmItemChanged, itemId_);
        }
    }
    changed_ = false;
    itemId_ = id;
    if (id <= 0) {
        f_ = ColumnEditFields();
        return true;
    }
    if (!loadsOf(id)) {
        warn(QStringLiteral("Cannot find column load list [") + QString::number(id) + QStringLiteral("]"));
        if (closeRequest_)
            closeRequest_();
        return false;
    }
    if (!dataOf(id)) {
        warn(QStringLiteral("Cannot find column load data [") + QString::number(id) + QStringLiteral("]"));
        if (closeRequest_)
            closeRequest_();
        return false;
    }
    return Gather();
}

bool ColumnEditModel::Gather()
{
    changed_ = false;
    if (itemId_ <= 0)
        return false;
    TColLoadList* loads = loadsOf(itemId_);
    TColumnData* data = dataOf(itemId_);
    if (!loads || !data) {
        warn(QStringLiteral("No column data found"));
        return false;
    }
    try {
        ColumnEditFields f;
        f.Rows.assign(std::size_t(std::max(kColumnGridRows, loads->Count() + 1)), ColumnGridRow());
        for (int i = 0; i < loads->Count(); ++i) {
            const TBaseColLoad* ld = loads->At(i);
            ColumnGridRow& r = f.Rows[std::size_t(i)];
            // A position refused in the project file is shown as it was read, for correction.
            r.Pos = ld->PosRefused ? ld->PosAsRead : QString(ld->ActsAt());
            r.Dur = ld->DurStr();
            r.Desc = ld->LdName();
            r.Load = ld->LoadXP();
            r.Offset = ld->OffsetXP();
        }
        f.Location = loads->Location;
        f.Notes = data->Notes;
        f.Details = data->ShowDetails;
        // A length refused in the project file is shown as it was read, for correction.
        f.Length = refusedOrText(itemId_, "alb", FloatToStr2or3Dec(loads->Lengthm()));
        f.LexXP = loads->EffLenXPMajor();
        f.LeyXP = loads->EffLenXPMinor();
        f.LexEmptyWhenRead = f.LexXP.trimmed().isEmpty();
        f.LeyEmptyWhenRead = f.LeyXP.trimmed().isEmpty();
        f.Above = loads->ExtendsAbove;
        f.LenAbove = FloatToStr2or3Dec(loads->LenAbove);
        if (auto* item = calcOf(itemId_))
            if (const TCalcItem::RefusedValue* r = item->RefusedValueOf(QStringLiteral("ala"))) {
                f.Above = true;
                f.LenAbove = r->text;
            }
        f.MomDesc = loads->AddMomDesc;
        f.MxxXP = loads->AddMxxXP();
        f.MyyXP = loads->AddMyyXP();
        f.UseWhat = data->GetUseWhat();
        f.Grade = data->GetStlGrade();
        f.Order = data->GetStlSort() == TStlOrder::soCheck   ? TStlOrder::soCheck
                  : data->GetStlSort() == TStlOrder::soDepth ? TStlOrder::soDepth
                                                             : TStlOrder::soWeight;
        if (data->BaseFactor < 1.399f || data->BaseFactor > 1.601f)
            data->BaseFactor = 1.6f;
        f.PctLive = std::min(100, static_cast<int>(std::lround((data->BaseFactor - 1.4f) * 500.0f)));
        f.PctDead = 100 - f.PctLive;
        // A size refused in the project file is shown as it was read, for correction.
        f.BaseB = refusedOr(itemId_, "ax", data->GetBaseB());
        f.BaseD = refusedOr(itemId_, "ay", data->GetBaseD());
        f.BaseT = refusedOr(itemId_, "at", data->GetBaseT());
        f.Fcu = data->Basefcu;
        f.MinB = QStringLiteral("(") + QString::number(data->GetBaseMinB()) + QStringLiteral(")");
        f.MinD = QStringLiteral("(") + QString::number(data->GetBaseMinD()) + QStringLiteral(")");
        f.MinT = QStringLiteral("(") + FloatToStrDP(1, false, data->GetBaseMinT()) + QStringLiteral(")");
        QString name;
        SendToMainStr(Msg::wmGetItemSectionName, itemId_, name);
        if (!name.isEmpty()) {
            f.SectionName = QStringLiteral("SECTION SIZE: ") + name;
            f.CheckName = name;
        }
        f.Base = data->GetBase();
        // The sum as the column worked it (the sheet's figure); the message's single-precision
        // reply only where the item does not answer.
        double sum = SendToMainFloat(Msg::wmGetColumnStressSum, itemId_);
        QString failText;
        if (auto* c = dynamic_cast<TBaseStanchion*>(
                ResultAsObject<TBaseItem>(SendToMain(Msg::wmGetItem, itemId_)))) {
            if (std::isfinite(c->SumStressWorked))
                sum = c->SumStressWorked;
            if (c->MemberFails())
                failText = c->FailMsg(0);
        }
        panel_ = MakeStressPanel(sum, failText);
        f.Shape =
            CrossSectionShapeOf(ResultAsObject<TStlSection>(SendToMain(Msg::wmGetItemSteelSection, itemId_)));
        f_ = std::move(f);
    } catch (const std::exception& e) {
        warn(QString::fromUtf8(e.what()));
        return false;
    }
    changed_ = false;
    return true;
}

bool ColumnEditModel::Scatter()
{
    refusal_ = {};
    if (itemId_ <= 0)
        return false;
    // A field that cannot be read applies nothing: the message names it (and its grid row and
    // column), and the editor puts the focus on it with the text kept.
    FieldRefusal f = FirstUnreadableField();
    if (!f.field.isEmpty()) {
        refusal_ = f;
        warn(QStringLiteral("Invalid value entered. ") + f.field + QStringLiteral(" \"") + f.text +
             QStringLiteral("\": ") + f.reason);
        return false;
    }
    TColLoadList* loads = loadsOf(itemId_);
    TColumnData* data = dataOf(itemId_);
    if (!loads || !data) {
        warn(QStringLiteral("No column data found"));
        return false;
    }
    loads->Location = f_.Location.trimmed();
    if (auto* calc = calcOf(itemId_))
        calc->AcceptFileValue(QStringLiteral("aj")); // a location given now replaces one refused in the file
    data->Notes = f_.Notes;
    data->ShowDetails = f_.Details;
    // The loads, grouped by position; rows without a position are dropped. The rows given here
    // replace any whose position was refused in the project file, and the grade, order, base and
    // details given replace any refused there.
    if (auto* calc = calcOf(itemId_)) {
        for (int i = 0; i < loads->Count(); ++i)
            if (loads->At(i)->PosRefused)
                calc->AcceptFileValue(loads->At(i)->PosKey);
        for (const char* key :
             {"ag", "ao", "ab", "aq", "amx", "amy", "ampx", "ampy", "aex", "aey", "aeb", "amj"})
            calc->AcceptFileValue(QString::fromLatin1(key));
        // The loads' lines missing from the file or refused (their value, offset or position), by
        // load.
        for (int n = 1; n <= loads->Count(); ++n)
            for (const char* key : {"aln", "ald", "all", "alo", "alp"})
                calc->AcceptFileValue(QString::fromLatin1(key) + QString::number(n));
    }
    loads->ZapLoads();
    for (const QString& pos : {QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("2"),
                               QStringLiteral("3"), QStringLiteral("4")}) {
        for (const ColumnGridRow& r : f_.Rows) {
            if (r.Pos != pos)
                continue;
            TBaseColLoad* ld = loads->AddLoad();
            ld->SetActsAt(pos.at(0));
            ld->SetDurStr(r.Dur == QLatin1String("D") ? QStringLiteral("D") : QStringLiteral("L"));
            ld->SetLdName(r.Desc);
            ld->SetLoadXP(r.Load);
            ld->SetOffsetXP(r.Offset);
        }
    }
    loads->SetLengthm(static_cast<float>(ParseFloatStr(f_.Length)));
    loads->SetEffLenXPMajor(f_.LexXP);
    loads->SetEffLenXPMinor(f_.LeyXP);
    loads->ExtendsAbove = f_.Above;
    loads->LenAbove = f_.Above ? static_cast<float>(ParseFloatStr(f_.LenAbove)) : 0.0f;
    loads->SetAddMxxXP(f_.MxxXP);
    loads->SetAddMyyXP(f_.MyyXP);
    loads->AddMomDesc = f_.MomDesc;
    loads->MarkAllChanged();
    // While the section is checked the type boxes are disabled: the selection's letters stay. A
    // set of section types refused in the project file is replaced by the letters the boxes show.
    TCalcItem* typesItem = calcOf(itemId_);
    const bool typesRefused = typesItem && typesItem->RefusedValueOf(QStringLiteral("au"));
    if (f_.Order != TStlOrder::soCheck || typesRefused) {
        QString use;
        for (QChar c : ColumnShowList()) {
            const bool shown =
                f_.Order == TStlOrder::soCheck ? !SectionTypeCode(c).isEmpty() : TypeBoxEnabled(c);
            if (shown && f_.UseWhat.contains(c))
                use += c;
        }
        data->SetUseWhat(use);
        if (typesItem)
            typesItem->AcceptFileValue(QStringLiteral("au"));
    }
    data->SetStlGrade(f_.Grade);
    data->SetStlSort(f_.Order);
    if (f_.Order == TStlOrder::soCheck) {
        // The catalogue names sections as the button shows them ("203x203x46 UC").
        int idx = SectionIndexOf(CheckButtonCaption(f_.CheckName));
        if (idx < 0)
            idx = SectionIndexOf(f_.CheckName);
        if (idx >= 0) {
            data->SetStlSecIdx(idx);
            // A section chosen replaces one the file named that the tables do not hold.
            if (auto* calc = calcOf(itemId_))
                calc->AcceptFileValue(QStringLiteral("an"));
        }
    } else if (auto* calc = calcOf(itemId_)) {
        // A column that chooses its own section needs none named.
        calc->AcceptFileValue(QStringLiteral("an"));
    }
    data->SetBase(f_.Base);
    // The plate sizes are written when they lie in their domain (always so with a base plate: Apply
    // refused any other); without one, a size that does not is left as it was, never read as 0 nor
    // stored for the project file's reader to refuse.
    auto* item = calcOf(itemId_);
    const std::tuple<const QString*, void (TColumnData::*)(int), const FieldDomain&> sizes[] = {
        {&f_.BaseB, &TColumnData::SetBaseB, kColumnBaseB},
        {&f_.BaseD, &TColumnData::SetBaseD, kColumnBaseD},
        {&f_.BaseT, &TColumnData::SetBaseT, kColumnBaseT}};
    for (const auto& [text, set, domain] : sizes) {
        const TypedNumber n = ReadTypedNumber(*text, true);
        if (!n.ok || !FieldTypedProblem(domain, *text).isEmpty())
            continue;
        (data->*set)(static_cast<int>(n.value));
        // The size given here replaces any refused in the project file.
        if (item)
            item->AcceptFileValue(QString::fromLatin1(domain.key));
    }
    if (item)
        for (const char* key : {"alb", "ala", "af"})
            item->AcceptFileValue(QString::fromLatin1(key));
    data->Basefcu = f_.Fcu;
    changed_ = false;
    PostToMain(Msg::wmPrjMgrUpdate);
    return true;
}

namespace
{

// Why an expression cannot be read, or why its value cannot be taken for the quantity; empty
// when it reads as the project file reads it. `evaluated` is the text with "L" or "W" put in.
// Every refusal names the range allowed, as the beam editor's do: "not a number (allowed: 0 to
// 500 m)", "more than 500 m (allowed: 0 to 500 m)".
QString exprProblem(const QString& text, ColumnQuantity q, const QString* evaluated = nullptr)
{
    // The declaration's reason, as the project file's reader gives it (an effective length worked
    // out at 0 is the column's rule: EffectiveLengthProblem). The design load "W" of a moment is
    // not known here: a moment is held to its form, its range when the column is worked out.
    if (q == ColumnQuantity::Moment)
        return FieldExprProblem(DomainOf(q), text);
    return FieldExprProblem(DomainOf(q), text, evaluated ? *evaluated : text);
}

// Why a length box's text cannot be read: a plain number of metres in the field's declared domain
// (0 up to the longest column), in the words the project file's reader gives for the same value.
QString lengthProblem(const QString& text, const FieldDomain& r)
{
    return FieldTypedProblem(r, text);
}

} // namespace

ColumnEditModel::FieldRefusal ColumnEditModel::FirstUnreadableField() const
{
    EvalNoDialogScope noDialog;
    // The texts, in their declared domains (their length, the characters a project file holds
    // back), as the project file's reader takes them.
    if (const QString why = FieldTypedProblem(kLocationDomain, f_.Location.trimmed()); !why.isEmpty())
        return {cpLoads, QStringLiteral("Location"), -1, 0, why, f_.Location.trimmed()};
    for (int r = 0; r < RowCount(); ++r) {
        const ColumnGridRow& row = f_.Rows.at(std::size_t(r));
        if (!row.IsLoad())
            continue;
        if (const QString why = FieldTypedProblem(kColumnLoadName, row.Desc); !why.isEmpty())
            return {cpLoads, QStringLiteral("load row %1, Load description").arg(r + 1), r, 3, why, row.Desc};
    }
    if (const QString why = FieldTypedProblem(kColumnMomentDesc, f_.MomDesc); !why.isEmpty())
        return {cpLoads, QStringLiteral("Additional moment description"), -1, 0, why, f_.MomDesc};
    for (int r = 0; r < RowCount(); ++r) {
        const ColumnGridRow& row = f_.Rows.at(std::size_t(r));
        // A position the project file gave that is none of the codes stays until the engineer
        // chooses one (A, 1 to 4, or "-" to take the load out): applied as it is, the load would be lost.
        if (!row.IsLoad() && row.Pos != QLatin1String("-"))
            return {cpLoads,
                    QStringLiteral("load row %1, Position").arg(r + 1),
                    r,
                    1,
                    QStringLiteral("not A, 1, 2, 3 or 4 (type one, or - to take the load out)"),
                    row.Pos};
        if (!row.IsLoad())
            continue;
        const QString load = row.Load.trimmed();
        const QString name = QStringLiteral("load row %1").arg(r + 1);
        if (load.isEmpty())
            return {cpLoads, name + QStringLiteral(", Load kN"), r, 4, exprProblem(load, ColumnQuantity::Load),
                    load};
        if (load.startsWith(QLatin1Char('#'))) {
            const ReactionRef ref = ParseReactionRef(load);
            if (!ref.valid)
                return {cpLoads,
                        name + QStringLiteral(", Load kN"),
                        r,
                        4,
                        QStringLiteral("not a reaction reference (#<item>R1 or #<item>R2, then D or L)"),
                        load};
            if (itemId_ > 0 && ref.item >= itemId_)
                return {cpLoads,
                        name + QStringLiteral(", Load kN"),
                        r,
                        4,
                        QStringLiteral("a reaction can be brought forward from an earlier item only"),
                        load};
            if (const QString why = ReactionDurationProblem(
                    load, row.Dur.trimmed().compare(QLatin1String("D"), Qt::CaseInsensitive) == 0);
                !why.isEmpty())
                return {cpLoads, name + QStringLiteral(", Load kN"), r, 4, why, load};
        } else if (const QString why = exprProblem(load, ColumnQuantity::Load); !why.isEmpty()) {
            return {cpLoads, name + QStringLiteral(", Load kN"), r, 4, why, load};
        }
        // A load at a face needs its offset (an empty one would be read as 0).
        const QString offset = row.Offset.trimmed();
        if (row.IsFace() && offset.isEmpty())
            return {cpLoads, name + QStringLiteral(", Offset"), r, 5, FaceOffsetNeededReason(), offset};
        if (row.IsFace())
            if (const QString why = exprProblem(offset, ColumnQuantity::Offset); !why.isEmpty())
                return {cpLoads, name + QStringLiteral(", Offset"), r, 5, why, offset};
    }
    if (const QString why = lengthProblem(f_.Length, kColumnLength); !why.isEmpty())
        return {cpLoads, QStringLiteral("Length"), -1, 0, why, f_.Length.trimmed()};
    if (f_.Above)
        if (const QString why = lengthProblem(f_.LenAbove, kColumnLengthAbove); !why.isEmpty())
            return {cpLoads, QStringLiteral("Length above"), -1, 0, why, f_.LenAbove.trimmed()};
    const QString length = FloatToStrDP(3, false, static_cast<float>(ParseFloatStr(f_.Length)));
    for (const auto& [text, field, emptyWhenRead] :
         {std::tuple{f_.LexXP, QStringLiteral("Major axis effective length"), f_.LexEmptyWhenRead},
          std::tuple{f_.LeyXP, QStringLiteral("Minor axis effective length"), f_.LeyEmptyWhenRead}}) {
        // Cleared by the engineer: refused, never read as 0.
        if (text.trimmed().isEmpty() && !emptyWhenRead)
            return {cpLoads, field, -1, 0, exprProblem(text, ColumnQuantity::EffectiveLength), QString()};
        if (!text.trimmed().isEmpty()) {
            const QString evaluated = SubstituteSymbol(text, QLatin1Char('L'), length);
            if (const QString why = exprProblem(text, ColumnQuantity::EffectiveLength, &evaluated);
                !why.isEmpty())
                return {cpLoads, field, -1, 0, why, text.trimmed()};
            // 0 or less, as the project file refuses it ("L" as 1 while no length is given).
            if (const QString why = EffectiveLengthProblem(text, ParseFloatStr(f_.Length)); !why.isEmpty())
                return {cpLoads, field, -1, 0, why, text.trimmed()};
        }
    }
    for (const auto& [text, field] : {std::pair{f_.MxxXP, QStringLiteral("Additional moment Mxx")},
                                      std::pair{f_.MyyXP, QStringLiteral("Additional moment Myy")}})
        if (!text.trimmed().isEmpty()) {
            const QString evaluated = SubstituteSymbol(text, QLatin1Char('W'), QStringLiteral("1"));
            if (const QString why = exprProblem(text, ColumnQuantity::Moment, &evaluated); !why.isEmpty())
                return {cpLoads, field, -1, 0, why, text.trimmed()};
        }
    if (f_.Base) {
        const std::tuple<QString, QString, const FieldDomain&> sizes[] = {
            {f_.BaseB, QStringLiteral("Base plate B"), kColumnBaseB},
            {f_.BaseD, QStringLiteral("Base plate D"), kColumnBaseD},
            {f_.BaseT, QStringLiteral("Base plate thickness"), kColumnBaseT}};
        for (const auto& [text, field, domain] : sizes) {
            // The size's declared domain (0 asks the calculation for the least size), in the words
            // the project file's reader gives for the same value.
            if (const QString why = FieldTypedProblem(domain, text); !why.isEmpty())
                return {cpBase, field, -1, 0, why, text.trimmed()};
        }
    }
    return {};
}

bool ColumnEditModel::Apply()
{
    const NoticePass notices; // one Apply tells each notice once
    if (!Scatter())
        return false;
    SendToMain(Msg::wmItemChanged, itemId_);
    const bool ok = Gather();
    PostToMain(Msg::wmProjectChanged);
    SendToMain(Msg::wmShowItem, itemId_);
    PostToMain(Msg::wmPrjMgrUpdate);
    return ok;
}

bool ColumnEditModel::CloseQuery()
{
    const NoticePass notices; // one Apply tells each notice once
    if (!changed_)
        return true;
    refusal_ = {};
    const int r = confirm(Caption(), QStringLiteral("Column data has changed"), pbYes | pbNo | pbCancel);
    if (r == mrCancel || r == 0)
        return false;
    if (r == mrYes) {
        // Edits that cannot be applied keep the editor open with the text typed.
        if (!Scatter())
            return false;
        SendToMain(Msg::wmItemChanged, itemId_);
    }
    changed_ = false;
    return true;
}

// ---- load grid ----------------------------------------------------------------------------------

int ColumnEditModel::FirstFreeRow(int from) const
{
    for (int r = std::max(0, from); r < RowCount(); ++r)
        if (f_.Rows[std::size_t(r)].Pos == QLatin1String("-"))
            return r;
    return -1;
}

bool ColumnEditModel::PositionKey(int row, QChar key)
{
    if (row < 0 || row >= RowCount())
        return false;
    ColumnGridRow& r = Row(row);
    const QChar k = key.toUpper();
    if (k == u'-') {
        r = ColumnGridRow();
        changed_ = true;
        return true;
    }
    if (k == u'A') {
        r.Pos = QStringLiteral("A");
        r.Offset = QStringLiteral("N/A");
    } else if (k >= u'1' && k <= u'4') {
        r.Pos = QString(k);
        if (r.Offset == QLatin1String("N/A"))
            r.Offset.clear();
    } else {
        return false;
    }
    changed_ = true;
    ensureFreeRow();
    return true;
}

bool ColumnEditModel::DurationKey(int row, QChar key)
{
    if (row < 0 || row >= RowCount())
        return false;
    const QChar k = key.toUpper();
    if (k != u'D' && k != u'L')
        return false;
    Row(row).Dur = QString(k);
    changed_ = true;
    return true;
}

void ColumnEditModel::ensureFreeRow()
{
    // A grid longer than the standard rows keeps one free row beyond its last load.
    if (RowCount() > kColumnGridRows && f_.Rows.back().Pos != QLatin1String("-"))
        f_.Rows.emplace_back();
}

int ColumnEditModel::AddLoad(bool live)
{
    const int r = FirstFreeRow();
    if (r < 0) {
        flashNoRow();
        return -1;
    }
    ColumnGridRow& row = Row(r);
    row = ColumnGridRow();
    row.Pos = nextPos_;
    row.Dur = live ? QStringLiteral("L") : QStringLiteral("D");
    row.Offset = isFacePos(nextPos_) ? QStringLiteral("100") : QStringLiteral("N/A");
    changed_ = true;
    ensureFreeRow();
    return r;
}

int ColumnEditModel::CopyLoad(int row)
{
    if (row < 0 || row >= RowCount() || !Row(row).IsLoad())
        return -1;
    const int r = FirstFreeRow();
    if (r < 0) {
        flashNoRow();
        return -1;
    }
    f_.Rows[std::size_t(r)] = f_.Rows[std::size_t(row)];
    changed_ = true;
    ensureFreeRow();
    return r;
}

void ColumnEditModel::DeleteLoad(int row)
{
    if (row < 0 || row >= RowCount())
        return;
    f_.Rows.erase(f_.Rows.begin() + row);
    f_.Rows.emplace_back();
    changed_ = true;
}

int ColumnEditModel::BringForward(int item, int react, const QString& desc)
{
    const int dead = FirstFreeRow();
    const int live = dead < 0 ? -1 : FirstFreeRow(dead + 1);
    if (dead < 0 || live < 0) {
        flashNoRow();
        return -1;
    }
    const QString ref =
        QStringLiteral("#") + QString::number(item) + QStringLiteral("R") + QString::number(react);
    for (int r : {dead, live}) {
        ColumnGridRow& row = Row(r);
        row = ColumnGridRow();
        row.Pos = nextPos_;
        row.Dur = r == dead ? QStringLiteral("D") : QStringLiteral("L");
        row.Desc = BroughtForwardLoadName(desc);
        row.Offset = nextPos_ == QLatin1String("A") ? QStringLiteral("N/A") : QStringLiteral("100");
        row.Load = ref + row.Dur;
    }
    changed_ = true;
    ensureFreeRow();
    return dead;
}

// ---- section and base pages ------------------------------------------------------------------------

void ColumnEditModel::SetAbove(bool ticked)
{
    f_.Above = ticked;
    if (ticked) {
        if (f_.LenAbove.trimmed().isEmpty() || ParseFloatStr(f_.LenAbove) == 0.0)
            f_.LenAbove = f_.Length;
    } else {
        f_.LenAbove = QStringLiteral("0.00");
    }
    changed_ = true;
}

void ColumnEditModel::SetOrder(TStlOrder order)
{
    f_.Order = order;
    changed_ = true;
}

void ColumnEditModel::SetCheckName(const QString& name)
{
    f_.CheckName = name;
    panel_ = StressPanel();
    changed_ = true;
}

bool ColumnEditModel::TypeBoxEnabled(QChar letter) const
{
    return f_.Order != TStlOrder::soCheck && !SectionTypeCode(letter).isEmpty();
}

void ColumnEditModel::SetTypeTicked(QChar letter, bool ticked)
{
    if (!TypeBoxEnabled(letter))
        return;
    if (ticked && !f_.UseWhat.contains(letter))
        f_.UseWhat += letter;
    else if (!ticked)
        f_.UseWhat.remove(letter);
    changed_ = true;
}

bool ColumnEditModel::BaseReset()
{
    f_.BaseB = f_.BaseD = f_.BaseT = QStringLiteral("0");
    changed_ = true;
    return Apply();
}

} // namespace vt
