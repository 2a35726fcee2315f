#include "steelbeam/BrickCode.h"

#include "core/NumberText.h"
#include "steelbeam/Masonry.h"
#include "steelbeam/SteelBeamText.h"

#include <QRegularExpression>

namespace vt
{

namespace
{

int digitAt(const QString& code, int pos) // 1-based; -1 when missing or not a digit
{
    if (pos < 1 || pos > code.size())
        return -1;
    const QChar ch = code.at(pos - 1);
    return ch.isDigit() ? ch.digitValue() : -1;
}

// The unit-strength text as a number: the list items are written with ".", a typed value may use
// the locale's ","; no thousands separators.
double strengthValue(const QString& text)
{
    static const NumberLocale dot = [] {
        NumberLocale l;
        l.decimalSeparator = QLatin1Char('.');
        l.thousandSeparator = QChar(0xFFFF);
        return l;
    }();
    QString s = text.trimmed();
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    return ParseFloatStr(s, dot);
}

} // namespace

const QStringList& BrickUnitStrengths(int unitType)
{
    static const QStringList bricks{QStringLiteral("5.0"),  QStringLiteral("7.0"),  QStringLiteral("10.0"),
                                    QStringLiteral("15.0"), QStringLiteral("20.0"), QStringLiteral("30.0"),
                                    QStringLiteral("40.0"), QStringLiteral("50.0")};
    static const QStringList blocks{QStringLiteral("2.9"),  QStringLiteral("3.6"),  QStringLiteral("5.2"),
                                    QStringLiteral("7.3"),  QStringLiteral("10.4"), QStringLiteral("17.5"),
                                    QStringLiteral("22.5"), QStringLiteral("30.0"), QStringLiteral("40.0")};
    return unitType == 0 ? bricks : blocks;
}

const QStringList& BlockThicknesses()
{
    static const QStringList list{QStringLiteral("100"), QStringLiteral("115"), QStringLiteral("125"),
                                  QStringLiteral("130"), QStringLiteral("140"), QStringLiteral("150"),
                                  QStringLiteral("190"), QStringLiteral("200"), QStringLiteral("215"),
                                  QStringLiteral("265"), QStringLiteral("300")};
    return list;
}

BrickChoice ReadBrickCode(const QString& code, const QString& defaultCode, QString* warning)
{
    QString c = code;
    if (c.size() <= 10)
        c = defaultCode;
    if (c.size() <= 10)
        c = QString::fromLatin1(kDefaultMasonryCode);
    if (!MasonryCodeValid(c)) {
        // Never read an unknown mortar as (i) nor an unknown unit as bricks.
        if (warning)
            *warning = QStringLiteral("The masonry code \"") + c + QStringLiteral("\" is not valid (") +
                       MasonryCodeProblem(c) + QStringLiteral("); the default masonry is shown instead.");
        c = MasonryCodeValid(defaultCode) ? defaultCode : QString::fromLatin1(kDefaultMasonryCode);
    }
    BrickChoice r;
    const int m = digitAt(c, 1);
    r.Mortar = m >= 1 && m <= 3 ? m : 0;
    const int u = digitAt(c, 2);
    r.UnitType = u == 1 || u == 2 ? u : 0;
    const int e = digitAt(c, 3);
    r.Enhancement = e == 1 || e == 2 ? e : 0;
    r.Construction = digitAt(c, 4) == 1 ? 1 : 0;
    r.Manufacture = digitAt(c, 5) == 1 ? 1 : 0;
    r.Strength = FloatToStrProp(MasonryUnitStrength(c));
    r.Thickness = 0;
    if (r.UnitType != 0) {
        const int i = BlockThicknesses().indexOf(c.mid(11, 3));
        r.Thickness = i < 0 ? 0 : i;
    }
    return r;
}

bool BrickStrengthFits(const QString& strength)
{
    const double v = strengthValue(strength);
    if (!(v >= 0.0) || v >= 1000.0)
        return false;
    return true;
}

QString BrickChoiceProblem(const BrickChoice& c)
{
    const QString shown =
        QStringLiteral("The unit strength \"") + c.Strength.trimmed() + QStringLiteral("\" ");
    static const QRegularExpression kNumber(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    const QString typed = c.Strength.trimmed();
    if (!kNumber.match(typed).hasMatch())
        return shown + QStringLiteral("is not a number");
    // As the code's part is read: a unit strength has no sign.
    if (typed.startsWith(QLatin1Char('+')) || typed.startsWith(QLatin1Char('-')))
        return shown + QStringLiteral("has a sign (a unit strength is written without one)");
    if (!BrickStrengthFits(c.Strength))
        return shown + QStringLiteral("does not fit a masonry code (0 to 999.9 N/mm2)");
    if (const QString why = MasonryUnitStrengthProblem(c.UnitType, strengthValue(c.Strength)); !why.isEmpty())
        return shown + why;
    return {};
}

std::optional<QString> BrickCode(const BrickChoice& c)
{
    if (!BrickChoiceProblem(c).isEmpty())
        return std::nullopt;
    const int t = c.Thickness >= 0 && c.Thickness < BlockThicknesses().size() ? c.Thickness : 0;
    const QString code =
        MakeMasonryCode(c.Mortar, c.UnitType, c.Enhancement, c.Construction, c.Manufacture,
                        static_cast<float>(strengthValue(c.Strength)), BlockThicknesses().at(t));
    // The code as written is read as every other code is.
    if (!MasonryCodeValid(code))
        return std::nullopt;
    return code;
}

void BrickUnitTypeChanged(BrickChoice& c, int unitType)
{
    c.UnitType = unitType == 1 || unitType == 2 ? unitType : 0;
    const double lowest = c.UnitType == 0 ? 5.0 : 2.9;
    const QString t = c.Strength.trimmed();
    const bool number = !t.isEmpty() && (t.at(0).isDigit() || t.at(0) == QLatin1Char('-'));
    if (!number || strengthValue(t) < lowest - 1e-9)
        c.Strength = BrickUnitStrengths(c.UnitType).first();
}

QString BrickResultText(const BrickChoice& c)
{
    const auto code = BrickCode(c);
    return code ? FloatToStrDP(3, false, LocalDesignStrength(*code)) : QStringLiteral("-");
}

} // namespace vt
