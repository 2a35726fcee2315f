#include "project/ui/DomainBox.h"

#include <QVariant>

#include <algorithm>
#include <cmath>

namespace vt
{

namespace
{

// The property a box holds its declaration's address in (declarations are program-lifetime
// constants).
constexpr const char* kDomainProperty = "vtFieldDomain";

// The greatest value the box's arrows reach on the item at hand.
double GreatestOnItem(const FieldDomain& d, double itemHi)
{
    if (!std::isfinite(itemHi))
        return d.hi;
    if (*d.itemBound)
        return ItemBounded(d, itemHi).hi;
    return itemHi >= d.lo ? std::min(itemHi, d.hi) : d.hi;
}

} // namespace

int DomainDecimals(const FieldDomain& d)
{
    return d.form == FieldForm::Number ? d.decimals : 0;
}

void SetBoxDomain(NumberBox* box, const FieldDomain& d, double itemHi)
{
    box->setProperty(kDomainProperty, QVariant::fromValue(reinterpret_cast<quintptr>(&d)));
    box->setDecimals(DomainDecimals(d));
    box->setUnit(QString::fromLatin1(d.unit));
    box->setRange(d.lo, GreatestOnItem(d, itemHi));
}

void SetBoxItemBound(NumberBox* box, double itemHi)
{
    if (const FieldDomain* d = BoxDomain(box)) {
        // (A lower limit named for the item, as a notch's least depth, is kept.)
        const double least = box->minimum();
        const QString source = box->minimumSource();
        box->setRange(d->lo, GreatestOnItem(*d, itemHi));
        if (!source.isEmpty())
            box->setMinimum(least, source);
    }
}

const FieldDomain* BoxDomain(const NumberBox* box)
{
    const QVariant v = box ? box->property(kDomainProperty) : QVariant();
    return v.isValid() ? reinterpret_cast<const FieldDomain*>(v.value<quintptr>()) : nullptr;
}

} // namespace vt
