#pragma once

// A spin edit of whole numbers that keeps what is typed: any number of digits, letters and all.
// The text is checked against the field's range only when the editor applies it
// (core/WholeNumberField.h), so a value is never cut to the box's width or clamped to its range
// behind the engineer's back. The arrows (and the Up and Down keys) step the number within the
// range; with rounding on, a step leaves it on the nearest multiple of the step (halves to even)
// unless it sits at a limit.

#include "core/WholeNumberField.h"

#include <QAbstractSpinBox>

#include <optional>

namespace vt
{

class WholeNumberBox : public QAbstractSpinBox
{
    Q_OBJECT
public:
    WholeNumberBox(int step, int lo, int hi, const QString& unit, QWidget* parent = nullptr);

    // The text as typed, and its number when it is a plain whole number.
    void setText(const QString& text);
    std::optional<int> number() const { return PlainWholeNumber(text()); }
    // The number shown (0 for a text that is not a whole number: check problem() first).
    int value() const { return number().value_or(0); }
    // Shows the number as it is; the range is not applied.
    void setValue(int v) { setText(QString::number(v)); }

    // The range the text is checked against (the arrows step within it).
    int minimum() const { return range_.lo; }
    int maximum() const { return range_.hi; }
    void setMinimum(int lo, const QString& source = {});
    void setMaximum(int hi) { range_.hi = hi; }
    const WholeNumberRange& range() const { return range_; }
    int singleStep() const { return step_; }
    void setRoundSteps(bool on) { roundSteps_ = on; }

    // Why the text cannot be applied; empty when it can.
    QString problem() const { return WholeNumberProblem(text(), range_); }

    // Wide enough for the limits and one digit more.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString&) const override {}

signals:
    // Any change of the text, typed or set.
    void textChanged(const QString& text);

protected:
    StepEnabled stepEnabled() const override;

private:
    int step_;
    WholeNumberRange range_;
    bool roundSteps_ = false;
};

} // namespace vt
