#include "core/ui/WholeNumberBox.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <algorithm>
#include <cmath>

namespace vt
{

WholeNumberBox::WholeNumberBox(int step, int lo, int hi, const QString& unit, QWidget* parent)
    : QAbstractSpinBox(parent), step_(std::max(step, 1)), range_{lo, hi, unit, {}}
{
    setAccelerated(true);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    lineEdit()->setText(QStringLiteral("0"));
    connect(lineEdit(), &QLineEdit::textChanged, this, &WholeNumberBox::textChanged);
}

void WholeNumberBox::setText(const QString& text)
{
    if (lineEdit()->text() != text)
        lineEdit()->setText(text);
}

void WholeNumberBox::setMinimum(int lo, const QString& source)
{
    range_.lo = lo;
    range_.loSource = source;
}

QSize WholeNumberBox::sizeHint() const
{
    ensurePolished();
    const QFontMetrics fm(fontMetrics());
    const int digits = std::max(fm.horizontalAdvance(QString::number(range_.lo)),
                                fm.horizontalAdvance(QString::number(range_.hi)));
    const QSize text(digits + fm.horizontalAdvance(QLatin1Char('0')) + 4, lineEdit()->sizeHint().height());
    QStyleOptionSpinBox opt;
    initStyleOption(&opt);
    return style()->sizeFromContents(QStyle::CT_SpinBox, &opt, text, this);
}

QSize WholeNumberBox::minimumSizeHint() const
{
    return sizeHint();
}

QValidator::State WholeNumberBox::validate(QString&, int&) const
{
    // Everything typed stays; Apply checks it.
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled WholeNumberBox::stepEnabled() const
{
    const std::optional<int> v = number();
    if (!v)
        return StepUpEnabled | StepDownEnabled;
    StepEnabled e = StepNone;
    if (*v < range_.hi)
        e |= StepUpEnabled;
    if (*v > range_.lo)
        e |= StepDownEnabled;
    return e;
}

void WholeNumberBox::stepBy(int steps)
{
    // A text that is not a number steps from the lower limit.
    const long long from = number().value_or(range_.lo);
    long long v = std::clamp<long long>(from + static_cast<long long>(steps) * step_, range_.lo, range_.hi);
    if (roundSteps_ && step_ > 1 && v != range_.lo && v != range_.hi) {
        const auto rounded = static_cast<long long>(std::nearbyint(static_cast<double>(v) / step_)) * step_;
        v = std::clamp<long long>(rounded, range_.lo, range_.hi);
    }
    setValue(static_cast<int>(v));
    lineEdit()->selectAll();
}

} // namespace vt
