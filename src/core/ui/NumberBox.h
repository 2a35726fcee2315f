#pragma once

// The editors' number box: a spin box whose text is what the engineer typed. Any number of
// digits, letters and an empty text are kept as typed; the arrows and the step keys move the
// value within the box's range (with rounded steps, onto the nearest multiple of the step), but
// typing is not held to it. What is typed is read and checked where the page is applied, against
// the page's ranges (the beam editor's pages) or the box's own range, unit and the source of its
// lower limit (problem()), so that a value beyond its range is refused with the field named
// instead of being cut to fewer digits, clamped or set back.

#include "core/TypedNumber.h"

#include <QAbstractSpinBox>

#include <functional>
#include <optional>

namespace vt
{

class NumberBox : public QAbstractSpinBox
{
    Q_OBJECT
public:
    explicit NumberBox(QWidget* parent = nullptr);

    // Decimals setValue shows (0: a whole number).
    void setDecimals(int decimals);
    int decimals() const { return decimals_; }
    // The range the arrows and step keys keep to, the width the box is laid out for, and the range
    // problem() checks. A lower limit may name where it comes from ("the least notch depth for
    // these members"); a new range, or a minimum set without one, is the box's own.
    void setRange(double minimum, double maximum);
    void setMinimum(double minimum, const QString& source = {});
    void setMaximum(double maximum);
    double minimum() const { return minimum_; }
    double maximum() const { return maximum_; }
    const QString& minimumSource() const { return minimumSource_; }
    // The unit the range is named in ("mm"; empty for a count).
    void setUnit(const QString& unit) { unit_ = unit; }
    const QString& unit() const { return unit_; }
    void setSingleStep(double step) { singleStep_ = step; }
    double singleStep() const { return singleStep_; }
    // The step of Page Up and Page Down (ten single steps unless set).
    void setPageStep(double step) { pageStep_ = step; }
    // A step leaves the value on the nearest multiple of the single step (halves to even), unless
    // it sits at a limit.
    void setRoundSteps(bool on) { roundSteps_ = on; }

    // Shows the value with the box's decimals, or with as many more as it needs (never rounded to
    // a value it does not hold).
    void setValue(double value);
    // The value of the text; NaN when the text is not a number.
    double value() const;
    // The whole number of the text when it is one (within the range of int); nothing otherwise.
    std::optional<int> wholeNumber() const;
    // Why the text cannot be applied against the box's range (whole numbers only when the box
    // shows no decimals), ending with the range allowed; empty when it can.
    // With a rule (the declared domain of the field the box is for), the rule's reason comes
    // first, in the words every other path of the value gives; the box's own range, which may be
    // narrower for the item at hand, is asked after it.
    QString problem() const;
    void setProblemRule(std::function<QString(const QString&)> rule) { rule_ = std::move(rule); }
    // Shows a text as typed (a text refused for correction).
    void setText(const QString& text);

    void stepBy(int steps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Every change of the text: typed, stepped or set. NaN while the text is not a number.
    void valueChanged(double value);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    StepEnabled stepEnabled() const override;

private:
    QString format(double value) const;
    std::function<QString(const QString&)> rule_;
    int decimals_ = 0;
    double minimum_ = 0;
    double maximum_ = 99;
    double singleStep_ = 1;
    double pageStep_ = 0;
    bool roundSteps_ = false;
    QString unit_;
    QString minimumSource_;
};

// The box's text into typed[key], and its value into `field` when the text is a number the field
// can hold (for an int field a whole number within its range); otherwise the field keeps its value
// and the page's check refuses the text as typed.
void TakeBoxText(const NumberBox* box, TypedTexts& typed, const QString& key, int& field);
void TakeBoxText(const NumberBox* box, TypedTexts& typed, const QString& key, double& field);
// Shows the text typed for the field when the page holds one (a text refused stays for
// correction), else the value.
void ShowBoxValue(NumberBox* box, const TypedTexts& typed, const QString& key, double value);

} // namespace vt
