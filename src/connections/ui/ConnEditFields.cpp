// The whole-number fields of the connection editor: what each is called when Apply refuses it, the
// data field it gives, and the checks Apply makes before anything is applied.

#include "connections/ui/ConnEditDlg.h"

#include "connections/ConnData.h"
#include "core/TypedNumber.h"
#include "core/UserPrompts.h"
#include "project/FieldDomain.h"

#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>

#include <algorithm>

namespace vt
{

void TConnEditDlg::buildNumberFields()
{
    using D = TConnData;
    const auto field = [this](ConnSpin* box, const QString& name, const char* key, TItemTypes kind, auto get,
                              auto set) {
        NumberField f;
        f.box = box;
        f.name = name;
        f.key = QString::fromLatin1(key);
        f.kind = kind;
        f.get = get;
        f.set = set;
        numberFields_.push_back(std::move(f));
    };
    // In the order of the details page.
    field(
        aseTopCl, QStringLiteral("Top of beam - top of plate or cleat"), "ft", Nul,
        [](const D& d) { return d.TopCl; }, [](D& d, int v) { d.TopCl = v; });
    field(
        aseNDT, QStringLiteral("Notch depth (top)"), "f+", Nul, [](const D& d) { return d.NDT; },
        [](D& d, int v) { d.NDT = v; });
    field(
        aseNDB, QStringLiteral("Notch depth (bottom)"), "f-", Nul, [](const D& d) { return d.NDB; },
        [](D& d, int v) { d.NDB = v; });
    field(
        aseNotchLen, QStringLiteral("Notch length"), "f*", Nul, [](const D& d) { return d.NL; },
        [](D& d, int v) { d.NL = v; });
    field(
        aseBoltNo, QStringLiteral("Number of bolt rows"), "fn", Nul,
        [](const D& d) { return int(d.Bolt.No); },
        [](D& d, int v) { d.Bolt.No = static_cast<std::uint16_t>(v); });
    field(
        aseBoltPitch, QStringLiteral("Bolt pitch"), "fp", Nul, [](const D& d) { return int(d.Bolt.Pitch); },
        [](D& d, int v) { d.Bolt.Pitch = static_cast<std::uint16_t>(v); });
    field(
        aseBoltOffset, QStringLiteral("Bolt centres - face of support"), "fo", Nul,
        [](const D& d) { return d.Offset; }, [](D& d, int v) { d.Offset = v; });
    field(
        aseEndCl, QStringLiteral("Beam end - face of support"), "fe", Nul, [](const D& d) { return d.EndCl; },
        [](D& d, int v) { d.EndCl = v; });
    field(
        aseCleatLen, QStringLiteral("Angle cleat length"), "fl", WebCleat,
        [](const D& d) { return d.PlateLen; }, [](D& d, int v) { d.PlateLen = v; });
    const struct {
        TItemTypes kind;
        const char* plate;
        ConnSpin *len, *wid, *thk, *weld;
    } plates[] = {
        {EndPlate, "End plate", aseEndPlateLen, aseEndPlateWid, aseEndPlateThk, aseEndPlateWeldSize},
        {FinPlate, "Fin plate", aseFinPlateLen, aseFinPlateWid, aseFinPlateThk, aseFinPlateWeldSize},
    };
    for (const auto& p : plates) {
        const QString plate = QString::fromLatin1(p.plate);
        const auto named = [&plate](const char* what) { return plate + QString::fromLatin1(what); };
        field(
            p.len, named(" length"), "fl", p.kind, [](const D& d) { return d.PlateLen; },
            [](D& d, int v) { d.PlateLen = v; });
        field(
            p.wid, named(" width"), "fm", p.kind, [](const D& d) { return d.PlateWid; },
            [](D& d, int v) { d.PlateWid = v; });
        field(
            p.thk, named(" thickness"), "fk", p.kind, [](const D& d) { return d.PlateThk; },
            [](D& d, int v) { d.PlateThk = v; });
        field(
            p.weld, named(" weld size"), "fw", p.kind, [](const D& d) { return d.WeldSize; },
            [](D& d, int v) { d.WeldSize = v; });
    }
}

bool TConnEditDlg::fieldInUse(const NumberField& f) const
{
    if (!Data)
        return false;
    // The page shown for the kind: any kind but the end plate and the fin plate has the cleats'.
    const TItemTypes page = Data->What == EndPlate || Data->What == FinPlate ? Data->What : WebCleat;
    return f.kind == Nul || f.kind == page;
}

bool TConnEditDlg::fieldTouched(const NumberField& f)
{
    return f.box->text().trimmed() != f.gathered.trimmed();
}

bool TConnEditDlg::boxTouched(const ConnSpin* box) const
{
    for (const NumberField& f : numberFields_)
        if (f.box == box && fieldInUse(f) && fieldTouched(f))
            return true;
    return false;
}

QString TConnEditDlg::fieldName(const NumberField& f) const
{
    // The end plate's offset is the cross centres of its two bolt lines.
    if (f.box == aseBoltOffset && Data && Data->What == EndPlate)
        return QStringLiteral("Horizontal bolt centres");
    return f.name;
}

void TConnEditDlg::gatherNumberFields()
{
    const TConnData& d = *Data;
    for (NumberField& f : numberFields_) {
        QString text = QString::number(f.get(d));
        f.refused = false;
        if (fieldInUse(f))
            for (const TConnRefusedValue& r : d.Refused)
                if (r.key == f.key) {
                    // Shown as read, for correction.
                    text = r.text.trimmed();
                    f.refused = true;
                }
        f.box->setText(text);
        f.gathered = text;
    }
}

QString TConnEditDlg::firstRefusal(QWidget*& field)
{
    field = nullptr;
    if (!Data)
        return {};
    if (aeUserLoad->isEnabled()) {
        // The load's domain, as the project file's reader asks it: an empty load (cleared, or read
        // empty from the file) is no load entered, refused; 0 asks for the capacity.
        const QString why = ConnLoadEntryProblem(aeUserLoad->text());
        if (!why.isEmpty()) {
            field = aeUserLoad;
            return QStringLiteral("Invalid load entered. Load carried by connection \"") +
                   aeUserLoad->text().trimmed() + QStringLiteral("\": ") + why;
        }
    }
    // A location typed longer than its box takes is refused as the project file's reader refuses it
    // (one the file gave, left alone, is kept).
    const bool locationRefused = std::any_of(Data->Refused.begin(), Data->Refused.end(),
                                             [](const auto& r) { return r.key == QLatin1String("fj"); });
    if (edLocation->text() != Data->Location || locationRefused)
        if (const QString why = FieldTextProblem(kLocationDomain, edLocation->text()); !why.isEmpty()) {
            field = edLocation;
            return QStringLiteral("Invalid value entered. ") +
                   TypedFieldMessage(QStringLiteral("Location"), edLocation->text(), why);
        }
    // The notch limit follows the members chosen now.
    UpdateDataLabels();
    for (const NumberField& f : numberFields_) {
        // A field left as gathered keeps the data's value; the pitch of a single row is not used.
        if (!fieldInUse(f) || (!f.refused && !fieldTouched(f)) || !f.box->isEnabled())
            continue;
        if (const QString why = f.box->problem(); !why.isEmpty()) {
            field = f.box;
            return QStringLiteral("Invalid value entered. ") +
                   TypedFieldMessage(fieldName(f), f.box->text(), why);
        }
    }
    return {};
}

std::vector<std::pair<QString, ConnSpin*>> TConnEditDlg::NumberFields() const
{
    std::vector<std::pair<QString, ConnSpin*>> list;
    // The end clearance of an end plate is not an input (its box is disabled).
    for (const NumberField& f : numberFields_)
        if (fieldInUse(f) && f.box->isEnabled())
            list.emplace_back(fieldName(f), f.box);
    return list;
}

QString TConnEditDlg::FirstFieldProblem()
{
    QWidget* field = nullptr;
    return firstRefusal(field);
}

bool TConnEditDlg::refuseFields()
{
    QWidget* field = nullptr;
    const QString message = firstRefusal(field);
    if (message.isEmpty())
        return false;
    Prompts().messageDlgCentred(message, MsgDlgType::Warning, pbOk, 0);
    if (field) {
        // The page holding the field comes to the front; the text stays for correction.
        for (int i = 0; i < tabs_->count(); ++i)
            if (tabs_->widget(i)->isAncestorOf(field))
                tabs_->setCurrentIndex(i);
        field->setFocus();
        if (auto* box = qobject_cast<QAbstractSpinBox*>(field))
            box->selectAll();
        else if (auto* edit = qobject_cast<QLineEdit*>(field))
            edit->selectAll();
    }
    return true;
}

void TConnEditDlg::scatterNumberFields()
{
    TConnData& d = *Data;
    for (const NumberField& f : numberFields_) {
        if (!fieldInUse(f) || (!f.refused && !fieldTouched(f)))
            continue;
        // Checked by Apply; a disabled field that cannot be read keeps the data's value.
        if (const std::optional<int> v = f.box->wholeNumber(); v && f.box->problem().isEmpty())
            f.set(d, *v);
    }
}

} // namespace vt
