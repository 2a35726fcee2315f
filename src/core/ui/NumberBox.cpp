/*
 * Keeps the text in the line edit as the only copy of the value: value(), wholeNumber() and
 * problem() parse it afresh, while setValue() and stepBy() write formatted text back through
 * setText(). Typing is never corrected here, so a caller must expect NaN, or no whole number, from
 * a text that does not read. A page stores the raw text with TakeBoxText() and puts it back with
 * ShowBoxValue(), so a refused entry survives a rebuild of the page.
 */
#include "core/ui/NumberBox.h"

#include "core/NumberText.h"
#include "core/TypedNumber.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vt
{

NumberBox::NumberBox(QWidget* parent) : QAbstractSpinBox(parent)
{
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] { emit valueChanged(value()); });
}

void NumberBox::setDecimals(int decimals)
{
    decimals_ = std::clamp(decimals, 0, 6);
    updateGeometry();
}

// An inverted range collapses onto its lower limit: 5 to 3 becomes 5 to 5. The text is left alone,
// even when it now lies outside.
void NumberBox::setRange(double minimum, double maximum)
{
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    minimumSource_.clear();
    updateGeometry();
}

void NumberBox::setMinimum(double minimum, const QString& source)
{
    setRange(minimum, std::max(maximum_, minimum));
    // Stored after setRange(), which clears the source.
    minimumSource_ = source;
}

void NumberBox::setMaximum(double maximum)
{
    maximum_ = maximum;
    minimum_ = std::min(minimum_, maximum);
    updateGeometry();
}

QString NumberBox::format(double value) const
{
    const QString shown = FloatToStrDP(decimals_, false, value);
    if (!std::isfinite(value))
        return shown;
    // More decimals where the box's would show another value than the one held.
    const double back = ReadTypedNumber(shown, false).value;
    // The tolerance is absolute up to 1 and relative above it. With no decimals, 2.5 reads back at
    // least 0.5 off against 0.0000025 allowed, so the longer form is used.
    if (std::fabs(back - value) <= 1e-6 * std::max(1.0, std::fabs(value)))
        return shown;
    return FloatToStrTrim(9, false, value);
}

void NumberBox::setValue(double value)
{
    setText(format(value));
}

double NumberBox::value() const
{
    const TypedNumber n = ReadTypedNumber(lineEdit()->text(), false);
    return n.ok ? n.value : std::numeric_limits<double>::quiet_NaN();
}

std::optional<int> NumberBox::wholeNumber() const
{
    const TypedNumber n = ReadTypedNumber(lineEdit()->text(), true);
    // The limits are tested before the cast, as converting a double beyond int is undefined.
    if (!n.ok || n.value < std::numeric_limits<int>::min() || n.value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(n.value);
}

QString NumberBox::problem() const
{
    if (rule_)
        if (QString why = rule_(lineEdit()->text()); !why.isEmpty())
            return why;
    return TypedNumberProblem(lineEdit()->text(), decimals_ == 0, minimum_, maximum_, unit_, minimumSource_);
}

void NumberBox::setText(const QString& text)
{
    // Setting an equal text again would still move the caret and clear the undo history.
    if (lineEdit()->text() != text)
        lineEdit()->setText(text);
}

void NumberBox::stepBy(int steps)
{
    double v = value();
    // A text that is no number steps from the lower limit; NaN would pass through the clamp
    // unchanged.
    if (!std::isfinite(v))
        v = minimum_;
    // Qt sends Page Up and Page Down as ten steps; without a page step they stay ten single steps.
    const bool page = std::abs(steps) >= 10 && pageStep_ > 0;
    v = std::clamp(v + (page ? (steps > 0 ? pageStep_ : -pageStep_) : steps * singleStep_), minimum_,
                   maximum_);
    // With a step of 5, 12 stepped up gives 17 and lands on 15. A limit off the multiples is
    // exempt, so it can be reached.
    if (roundSteps_ && singleStep_ > 0 && v != minimum_ && v != maximum_)
        v = std::clamp(std::nearbyint(v / singleStep_) * singleStep_, minimum_, maximum_); // halves to even
    setValue(v);
    lineEdit()->selectAll();
}

QAbstractSpinBox::StepEnabled NumberBox::stepEnabled() const
{
    const double v = value();
    if (!std::isfinite(v))
        return StepUpEnabled | StepDownEnabled;
    StepEnabled e = StepNone;
    // A typed value may lie outside the range: 120 over a maximum of 99 can only step down, and
    // the clamp then brings it to 99.
    if (v < maximum_)
        e |= StepUpEnabled;
    if (v > minimum_)
        e |= StepDownEnabled;
    return e;
}

QValidator::State NumberBox::validate(QString&, int&) const
{
    // Every text is kept as typed: Apply reads it and names what it cannot take.
    return QValidator::Acceptable;
}

void NumberBox::fixup(QString&) const {}

QSize NumberBox::sizeHint() const
{
    QSize s = QAbstractSpinBox::sizeHint();
    const QFontMetrics fm = fontMetrics();
    const int text = std::max(fm.horizontalAdvance(format(maximum_)), fm.horizontalAdvance(format(minimum_)));
    s.rwidth() += text + fm.horizontalAdvance(QLatin1Char('0'));
    return s;
}

QSize NumberBox::minimumSizeHint() const
{
    QSize s = QAbstractSpinBox::minimumSizeHint();
    s.rwidth() += fontMetrics().horizontalAdvance(format(maximum_));
    return s;
}

void TakeBoxText(const NumberBox* box, TypedTexts& typed, const QString& key, int& field)
{
    const QString text = box->text();
    typed.insert(key, text);
    const TypedNumber n = ReadTypedNumber(text, true);
    if (n.ok && n.value >= std::numeric_limits<int>::min() && n.value <= std::numeric_limits<int>::max())
        field = static_cast<int>(n.value);
}

void TakeBoxText(const NumberBox* box, TypedTexts& typed, const QString& key, double& field)
{
    const QString text = box->text();
    typed.insert(key, text);
    const TypedNumber n = ReadTypedNumber(text, false);
    if (n.ok)
        field = n.value;
}

void ShowBoxValue(NumberBox* box, const TypedTexts& typed, const QString& key, double value)
{
    // The key decides, not the text: an entry typed as empty is shown empty rather than replaced
    // by the value.
    if (const auto it = typed.constFind(key); it != typed.constEnd())
        box->setText(*it);
    else
        box->setValue(value);
}

} // namespace vt
