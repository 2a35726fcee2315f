#pragma once

// The pop-up calculator without its window: the expression being typed, the register of earlier
// lines with its highlighted line, the decimal places of results, the "Arc" toggle and the VAT
// rate. The window (shell/ui/Calculator) only forwards its buttons and keys here and shows the
// result; every rule of "=", RM, "#", CM, C and VAT lives here.
//
// "=" knows three forms of input:
//   "~x1,y1,x2,y2,x"  linear interpolation: the expression and three lines "x1: y1", "x: y" (with
//                     " <<" when x lies strictly between x1 and x2) and "x2: y2";
//   "++r"             a new VAT rate r, taken when 0.01 < r < 0.501;
//   anything else     a plain number goes into the register as typed (tidied); an expression is
//                     evaluated by the program's evaluator and goes in as "text = value". It is
//                     read as every number field reads one (core/NumberForm.h), every character
//                     typed: a decimal comma ("2,5"), an exponent form ("9e-1"), a word the
//                     evaluator does not know ("abs", "abc", a unit) is refused with the fields'
//                     reason, quoting what was typed ("\"2,5\": a decimal comma ..."), never passed
//                     over to give a result from the rest.
// Numbers use the decimal separator of CurrentNumberLocale(); no thousands separator is read.

#include <QString>
#include <QStringList>

namespace vt
{

class ExprCorrector;

// The decimal places that stand for "free" (the " F" button): 15 decimals, trailing zeros dropped.
inline constexpr int kCalcFreeDecPl = 15;

class CalculatorCore
{
public:
    // What a press of "=" or "VAT" came to. With no corrector, an expression refused (its form, as
    // the number fields refuse it, or by the evaluator) leaves the expression and the register as
    // they were and gives the refusal.
    struct Outcome {
        bool ok = true;
        // The refusal when !ok: the text typed, quoted, and the fields' reason; or the evaluator's message.
        QString error;
    };

    // ---- The expression ----
    const QString& expression() const { return expr_; }
    // The text of the expression edit as the engineer typed it.
    void setExpression(const QString& text) { expr_ = text; }
    // "C".
    void clearExpression() { expr_.clear(); }

    // Typing aids: each appends to the expression and switches "Arc" off.
    void typeText(const QString& text);
    void typeDigit(int digit);
    // An operator or decimal-point button: its caption without "&", in lower case.
    void typeOperator(const QString& caption);
    // "sin", "cos" or "tan", preceded by "Arc" while the toggle is on.
    void typeTrig(const QString& name);
    void typePi() { typeText(QStringLiteral("pi")); }

    bool arcDown() const { return arcDown_; }
    void toggleArc() { arcDown_ = !arcDown_; }

    // ---- Decimal places of results: 0..5, any other number means free ----
    int decPl() const { return decPl_; }
    void setDecPl(int decimals);

    // ---- VAT ----
    // The rate as text ("0.20"), as the configuration keeps it.
    const QString& vatRate() const { return vatRate_; }
    void setVatRate(const QString& rate) { vatRate_ = rate; }
    // The "VAT" button's hint ("20%"). RefreshVatHint sets it from the rate (shown on activation).
    const QString& vatHint() const { return vatHint_; }
    void refreshVatHint();

    // ---- The register ----
    const QStringList& lines() const { return lines_; }
    // The highlighted line, -1 for none.
    int selected() const { return selected_; }
    void select(int row);
    // Up and Down: one line further, never beyond the ends.
    void moveSelection(int delta);
    // "CM".
    void clearRegister();

    // ---- The commands ----
    // "=" (also Enter): nothing when the expression is empty; the expression is emptied after it.
    Outcome pressEquals();
    // "RM": the highlighted line's part after its last "=" (or the whole line), trimmed on the
    // left, is appended to the expression.
    void recallResult();
    // "#": the highlighted line (the first when none is highlighted) up to its first "=" (trimmed
    // on the right), or the whole line, replaces the expression.
    void recallExpression();
    // "VAT": the net amount, the VAT on it at the rate, and the total go into the register.
    Outcome pressVat();

    // The corrector asked when the evaluator refuses an expression (the window's correction dialog);
    // the corrected text is the one entered. Null: the refusal is given back (headless use).
    void setCorrector(ExprCorrector* corrector) { corrector_ = corrector; }

private:
    void addLine(const QString& line);
    void interpolate();
    void takeVatRate();
    void enterPlainNumber();
    Outcome equals(bool everyCharacter);
    Outcome evaluate(bool everyCharacter);

    QString expr_;
    QStringList lines_;
    int selected_ = -1;
    int decPl_ = 2;
    bool arcDown_ = false;
    QString vatRate_ = QStringLiteral("0.20");
    QString vatHint_;
    ExprCorrector* corrector_ = nullptr;
};

} // namespace vt
