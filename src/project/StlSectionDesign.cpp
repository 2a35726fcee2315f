// The design layer of a steel section to BS 5950-1:2000 (TStlSection).

#include "project/StlSection.h"

#include "core/NumberLocale.h"
#include "core/NumberText.h"
#include "core/UserPrompts.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace vt
{

namespace
{

constexpr double kE = 205000.0;     // N/mm2, BS 5950-1 3.1.3
constexpr double kPi2E = 2023268.9; // pi^2 E
constexpr double kAlphaLT = 7.0;    // Robertson constant for rolled sections, B.2.2

void internalError(const char* number)
{
    Prompts().messageDlgCentred(QStringLiteral("Internal error %1").arg(QLatin1String(number)),
                                MsgDlgType::Error, pbOk, 0);
}

QString fixed1(double v)
{
    return SteelFixedStr(v, 1);
}

// Two decimals, trailing zeros and a trailing separator removed.
QString trim2(double v)
{
    QString s = SteelFixedStr(v, 2);
    const QChar sep = CurrentNumberLocale().decimalSeparator;
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(sep))
        s.chop(1);
    return s;
}

// E as a whole number: thousands separators only when the decimal separator is ".".
QString eText()
{
    if (CurrentNumberLocale().decimalSeparator == QLatin1Char('.'))
        return SteelNumberStr(kE, 0);
    return SteelFixedStr(kE, 0);
}

int classRank(TSectClass c)
{
    switch (c) {
    case TSectClass::sePlastic:
        return 1;
    case TSectClass::seCompact:
        return 2;
    case TSectClass::seSemiCompact:
        return 3;
    case TSectClass::seSlender:
        return 4;
    default:
        return 0;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Stress ratios, BS 5950-1 3.5.5

float TStlSection::r1(TStlGrade grade, float load)
{
    if (coldFormedInS275(grade))
        return 1.0f;
    if (fIsCHS)
        return 0.0f;
    const float py = float(GetPy(grade));
    float r = fIsRHS ? load * 1000.0f / (py * 2.0f * DBF * WebT) : load * 1000.0f / (py * DBF * WebT);
    return std::clamp(r, -1.0f, 1.0f);
}

float TStlSection::r2(TStlGrade grade, float load)
{
    if (fIsCHS)
        return 0.0f;
    if (coldFormedInS275(grade))
        return 1.0f;
    return load * 1000.0f / (float(GetPy(grade)) * 100.0f * CSA);
}

// ---------------------------------------------------------------------------------------------
// Limits of Tables 11 and 12

float TStlSection::FlangeLimit(TStlGrade grade, TSectClass cl)
{
    const float e = GetSecEps(grade);
    if (fIsCHS) {
        switch (cl) {
        case TSectClass::sePlastic:
            return 40.0f * e * e;
        case TSectClass::seCompact:
            return 50.0f * e * e;
        case TSectClass::seSemiCompact:
            return 140.0f * e * e;
        case TSectClass::seNonSlender:
            return 80.0f * e * e;
        default:
            return 0.0f;
        }
    }
    if (fIsHFRHS || fIsCFRHS) {
        const bool hf = fIsHFRHS;
        const float dt = WebSR();
        switch (cl) {
        case TSectClass::sePlastic:
            return hf ? std::min(28.0f * e, 80.0f * e - dt) : std::min(26.0f * e, 72.0f * e - dt);
        case TSectClass::seCompact:
            return hf ? std::min(32.0f * e, 62.0f * e - 0.5f * dt)
                      : std::min(28.0f * e, 54.0f * e - 0.5f * dt);
        case TSectClass::seSemiCompact:
        case TSectClass::seNonSlender:
            return (hf ? 40.0f : 35.0f) * e;
        default:
            return 0.0f;
        }
    }
    switch (cl) {
    case TSectClass::sePlastic:
        return 9.0f * e;
    case TSectClass::seCompact:
        return 10.0f * e;
    case TSectClass::seSemiCompact:
    case TSectClass::seNonSlender:
        return 15.0f * e;
    default:
        internalError("314");
        return 9.0f * e;
    }
}

float TStlSection::WebLimit(TStlGrade grade, TSectClass cl, float axialLoad)
{
    const float e = GetSecEps(grade);
    if (fIsCHS)
        return FlangeLimit(grade, cl);
    if (fIsHFRHS || fIsCFRHS) {
        const bool hf = fIsHFRHS;
        switch (cl) {
        case TSectClass::sePlastic:
            return hf ? std::max(64.0f * e / (1.0f + 0.6f * r1(grade, axialLoad)), 40.0f * e)
                      : std::max(56.0f * e / (1.0f + 0.6f * r1(grade, axialLoad)), 35.0f * e);
        case TSectClass::seCompact:
            // Cold-formed: 30 epsilon as the lower bound, kept on purpose (conservative).
            return hf ? std::max(80.0f * e / (1.0f + r1(grade, axialLoad)), 40.0f * e)
                      : std::max(70.0f * e / (1.0f + r1(grade, axialLoad)), 30.0f * e);
        case TSectClass::seSemiCompact:
        case TSectClass::seNonSlender:
            return hf ? std::max(120.0f * e / (1.0f + 2.0f * r2(grade, axialLoad)), 40.0f * e)
                      : std::max(105.0f * e / (1.0f + 2.0f * r2(grade, axialLoad)), 35.0f * e);
        default:
            return 0.0f;
        }
    }
    if (fIsChannel) {
        switch (cl) {
        case TSectClass::sePlastic:
        case TSectClass::seCompact:
        case TSectClass::seSemiCompact:
        case TSectClass::seNonSlender:
            return 40.0f * e;
        default:
            return 0.0f;
        }
    }
    switch (cl) {
    case TSectClass::sePlastic:
        return std::max(80.0f * e / (1.0f + r1(grade, axialLoad)), 40.0f * e);
    case TSectClass::seCompact:
        return std::max(100.0f * e / (1.0f + 1.5f * r1(grade, axialLoad)), 40.0f * e);
    case TSectClass::seSemiCompact:
    case TSectClass::seNonSlender:
        return std::max(120.0f * e / (1.0f + 2.0f * r2(grade, axialLoad)), 40.0f * e);
    default:
        internalError("955");
        return 9.0f * e;
    }
}

// ---------------------------------------------------------------------------------------------
// Classification

TSectClass TStlSection::WebClass(TStlGrade grade, float axialLoad, bool axialOnly)
{
    const float ratio = webRatio();
    if (axialOnly)
        return ratio <= WebLimit(grade, TSectClass::seNonSlender, axialLoad) ? TSectClass::seNonSlender
                                                                             : TSectClass::seSlender;
    for (TSectClass c : {TSectClass::sePlastic, TSectClass::seCompact, TSectClass::seSemiCompact})
        if (ratio <= WebLimit(grade, c, axialLoad))
            return c;
    return TSectClass::seSlender;
}

TSectClass TStlSection::FlangeClass(TStlGrade grade)
{
    const float ratio = b() / FlangeT;
    for (TSectClass c : {TSectClass::sePlastic, TSectClass::seCompact, TSectClass::seSemiCompact})
        if (ratio <= FlangeLimit(grade, c))
            return c;
    return TSectClass::seSlender;
}

TSectClass TStlSection::GetBeamClass(TStlGrade grade)
{
    TSectClass& c = fBeamClass[static_cast<std::size_t>(grade)];
    if (c == TSectClass::seUnknown) {
        const TSectClass w = WebClass(grade, 0.0f, false);
        const TSectClass f = FlangeClass(grade);
        c = classRank(w) >= classRank(f) ? w : f;
    }
    return c;
}

float TStlSection::b()
{
    if (std::isnan(fb)) {
        if (fIsCHS)
            fb = Width;
        else if (fIsHFRHS)
            fb = Width - 3.0f * WebT;
        else if (fIsCFRHS)
            fb = Width - 5.0f * WebT;
        else if (fIsSFB)
            fb = (Width - 200.0f) / 2.0f;
        else if (fIsASB)
            fb = (Width - 110.0f) / 2.0f;
        else if (fIsChannel)
            fb = Width;
        else
            fb = Width / 2.0f;
    }
    return fb;
}

float TStlSection::FlangeSR()
{
    if (std::isnan(fFlangeSR)) {
        if (fIsCHS)
            fFlangeSR = Width / WebT;
        else if (fIsHFRHS)
            fFlangeSR = (Width - 3.0f * WebT) / WebT;
        else if (fIsCFRHS)
            fFlangeSR = (Width - 5.0f * WebT) / WebT;
        else if (fIsChannel)
            fFlangeSR = Width / FlangeT;
        else
            fFlangeSR = (Width / 2.0f) / FlangeT;
    }
    return fFlangeSR;
}

float TStlSection::GetWebSR()
{
    if (std::isnan(fWebSR)) {
        const RatioFigures f = WebSRFigures();
        fWebSR = f.over / f.under;
    }
    return fWebSR;
}

// ---------------------------------------------------------------------------------------------
// Slender load and effective moduli

float TStlSection::SlenderLoad(TStlGrade grade)
{
    float& v = fSlenderLoad[static_cast<std::size_t>(grade)];
    if (std::isnan(v)) {
        if (coldFormedInS275(grade)) {
            v = 0.00001f;
        } else {
            const float e = GetSecEps(grade);
            const float p = float(GetPy(grade)) * 100.0f * CSA / 1000.0f;
            if (fIsCHS)
                v = Width / WebT > 80.0f * e * e ? 0.00001f : p;
            else if (fIsCFRHS)
                v = p * (105.0f * e / WebSR() - 1.0f) / 2.0f;
            else
                v = p * (120.0f * e / WebSR() - 1.0f) / 2.0f;
        }
    }
    return v;
}

float TStlSection::AEff(TStlGrade grade)
{
    float& v = fAEff[static_cast<std::size_t>(grade)];
    if (std::isnan(v))
        v = GetAEff(grade);
    return v;
}

// Annex H.3: linear interpolation between Zx (at beta3) and Sx (at beta2). An element within its
// compact limit gives Sx, one at or beyond its semi-compact limit Zx: the value lies between them
// whatever the limits (under a high axial load both web limits reach their floor of 40 epsilon
// and no semi-compact range is left, where the formula would divide by about 0).
float TStlSection::interpolateLinear(float z, float s, float beta3, float beta2, float ratio)
{
    if (ratio <= beta2)
        return s;
    if (ratio >= beta3)
        return z;
    return z + (s - z) * (beta3 / ratio - 1.0f) / (beta3 / beta2 - 1.0f);
}

// Annex H.3: the web of an I section, interpolation on the squared ratios (bounded as above).
float TStlSection::interpolateSquared(float z, float s, float beta3, float beta2, float ratio)
{
    if (ratio <= beta2)
        return s;
    if (ratio >= beta3)
        return z;
    const float a = beta3 / ratio, c = beta3 / beta2;
    return z + (s - z) * (a * a - 1.0f) / (c * c - 1.0f);
}

float TStlSection::GetBeamSxxEff(TStlGrade grade)
{
    float& v = fBeamSxxEff[static_cast<std::size_t>(grade)];
    if (!std::isnan(v))
        return v;
    if (GetBeamClass(grade) != TSectClass::seSemiCompact) {
        v = SMajor;
        return v;
    }
    const float e = GetSecEps(grade);
    const float z = ZMajor, s = SMajor;
    if (fIsCHS) {
        v = z + 1.485f * (std::sqrt((275.0f / float(GetPy(grade))) * 140.0f / WebSR()) - 1.0f) * (s - z);
    } else if (fIsHFRHS || fIsCFRHS) {
        const bool hf = fIsHFRHS;
        const float web =
            interpolateLinear(z, s, (hf ? 120.0f : 105.0f) * e, (hf ? 80.0f : 70.0f) * e, WebSR());
        const float fl =
            interpolateLinear(z, s, (hf ? 40.0f : 35.0f) * e, (hf ? 32.0f : 28.0f) * e, FlangeSR());
        v = std::min(web, fl);
    } else {
        const float web = interpolateSquared(z, s, 120.0f * e, 100.0f * e, WebSR());
        const float fl = interpolateLinear(z, s, 15.0f * e, 10.0f * e, FlangeSR());
        v = std::min(web, fl);
    }
    return v;
}

float TStlSection::GetSxxEff(TStlGrade grade, float axialLoad, bool)
{
    const float f = std::min(axialLoad, SlenderLoad(grade));
    const float b2f = FlangeLimit(grade, TSectClass::seCompact);
    const float b3f = FlangeLimit(grade, TSectClass::seSemiCompact);
    const float b2w = WebLimit(grade, TSectClass::seCompact, f);
    const float b3w = WebLimit(grade, TSectClass::seSemiCompact, f);
    const float z = ZMajor, s = SMajor;
    const float fsr = FlangeSR(), wsr = WebSR();
    if (fsr <= b2f && wsr <= b2w)
        return s;
    if (!(fsr <= b3f && wsr <= b3w))
        return z;
    if (fIsRHS) {
        const float web = b3w / b2w == 1.0f ? s : interpolateLinear(z, s, b3w, b2w, wsr);
        const float fl = b3f / b2f - 1.0f != 0.0f ? interpolateLinear(z, s, b3f, b2f, fsr) : s;
        return std::min(web, fl);
    }
    if (fIsCHS)
        return z + 1.485f * (std::sqrt((275.0f / float(GetPy(grade))) * 140.0f / (Depth / FlangeT)) - 1.0f) *
                       (s - z);
    const float c = b3w / b2w;
    const float web = c * c - 1.0f == 0.0f ? s : interpolateSquared(z, s, b3w, b2w, wsr);
    const float fl = interpolateLinear(z, s, b3f, b2f, fsr);
    return std::min(web, fl);
}

// ---------------------------------------------------------------------------------------------
// Table 15 and shear

float TStlSection::GetTable15N()
{
    if (!std::isnan(fTable15N))
        return fTable15N;
    if (!fIsHollow) {
        fTable15N = 0.0f;
        return fTable15N;
    }
    // BS 5950-1 Table 15: limiting LE/ry of rectangular hollow sections, py = 275 N/mm2.
    struct Row {
        float ratio, limit;
    };
    static constexpr Row kRows[] = {{1.0f, 999999.0f}, {1.25f, 770.0f}, {1.33f, 670.0f}, {1.4f, 580.0f},
                                    {1.44f, 550.0f},   {1.5f, 515.0f},  {1.67f, 435.0f}, {1.75f, 410.0f},
                                    {1.8f, 395.0f},    {2.0f, 340.0f},  {2.5f, 275.0f},  {3.0f, 225.0f},
                                    {4.0f, 170.0f}};
    const float db = Depth / Width;
    fTable15N = 0.0f;
    for (const Row& r : kRows)
        if (db <= r.ratio) {
            fTable15N = r.limit;
            break;
        }
    return fTable15N;
}

float TStlSection::GetBoxLimit(TStlGrade grade)
{
    float& v = fBoxLimit[static_cast<std::size_t>(grade)];
    if (std::isnan(v))
        v = GetTable15N() * 275.0f / float(GetPy(grade));
    return v;
}

QString TStlSection::GetShearAreaDesc()
{
    if (fIsCHS)
        return QStringLiteral("0.6 p<\\>y</> 0.6A");
    if (fIsRHS)
        return QStringLiteral("0.6 p<\\>y</>.AD/(D+B)");
    return QStringLiteral("0.6 p<\\>y</>.t.D");
}

// ---------------------------------------------------------------------------------------------
// Bending strength, Annex B.2.1

float TStlSection::Pb(float pyv, float lambdaLT)
{
    return PbValue(pyv, lambdaLT, true);
}

float TStlSection::PbValue(float pyv, float lambdaLT, bool workingLines, const PbLineFigures& figures)
{
    if (lambdaLT == 0.0f)
        return pyv;
    try {
        const double py = pyv, lam = lambdaLT;
        if (!(py > 0.0) || !std::isfinite(py) || !std::isfinite(lam) || lam < 0.0)
            throw std::domain_error("invalid py or slenderness");
        const double pE = kPi2E / (lam * lam);
        const double lamL0 = 0.4 * std::sqrt(kPi2E / py);
        const double etaRaw = kAlphaLT * (lam - lamL0) / 1000.0;
        const double eta = std::max(etaRaw, 0.0);
        const double phi = (py + (eta + 1.0) * pE) / 2.0;
        const double pb = pE * py / (phi + std::sqrt(phi * phi - pE * py));
        if (!std::isfinite(pb))
            throw std::domain_error("pb is not a number");

        if (!workingLines)
            return static_cast<float>(pb);
        // Each figure by its line's rule (the size rule, SteelSizeStr, or the magnitude rule,
        // SteelMagnitudeStr), and one figure of each quantity the lines print more than once: the
        // more exact of its rules, or the decimals the caller's sheet prints lambdaLT and pb with
        // where more (the same quantities on its own lines).
        const auto sizeRule = [](double v) {
            const double a = std::fabs(v);
            return a < 0.5 ? 3 : a < 25.0 ? 2 : a < 100.0 ? 1 : 0;
        };
        const auto both = [&sizeRule](double v) {
            const double a = std::fabs(v);
            const int magnitude = a == 0.0 ? 2 : a < 1.0 ? 3 : a < 10.0 ? 2 : a < 100.0 ? 1 : 0;
            return std::max(sizeRule(v), magnitude);
        };
        const QString lamText = SteelFixedStr(lam, std::max(both(lam), figures.lambdaLT));
        const QString pEText = SteelFixedStr(pE, both(pE));
        const QString lamL0Text = SteelFixedStr(lamL0, both(lamL0));
        const QString phiText = SteelFixedStr(phi, both(phi));
        const QString pyText = SteelMagnitudeStr(py);
        const QString pbText = SteelFixedStr(pb, std::max(sizeRule(pb), figures.pb));
        fPbLines.clear();
        fPbLines
            << QString()
            << QStringLiteral("Bending strength, p<\\>b</> = p<\\>E</>.p<\\>y</>/(<*>f<-><\\>LT</> + "
                              "<`>(<*>f<-><\\>LT</><2> - p<\\>E</>.p<\\>y</>))  (B2.1)")
            << QStringLiteral("p<\\>E</> =  <*>p<-><2>E/<*>l<-><\\>LT</><2> = <*>p<-><2> x ") + eText() +
                   "/(" + lamText + "<2>) = " + pEText + "  (B2.1)"
            << QStringLiteral("Robertson constant, <*>a<-><\\>LT</> = 7.0  (B2.2)")
            << QStringLiteral(
                   "Limiting equivalent slenderness, <*>l<-><\\>L0</> = 0.4.<`>(<*>p<-><2>.E/p<\\>y</>) =  "
                   "0.4 x <`>(<*>p<-><2> x ") +
                   eText() + "/" + pyText + ") = " + lamL0Text + "  (B2.2)"
            << QStringLiteral("Perry factor, <*>h<-><\\>LT</> = <*>a<-><\\>LT</>(<*>l<-><\\>LT</> - "
                              "<*>l<-><\\>L0</>)/1000 (but >= 0) = ") +
                   SteelFixedStr(kAlphaLT, 1) + " x (" + lamText + " - " + lamL0Text +
                   ")/1000 = " + SteelMagnitudeStr(etaRaw) +
                   (etaRaw < 0.0 ? QStringLiteral(", so 0.0") : QString()) + "  (B2.2)"
            << QStringLiteral("<*>f<-><\\>LT</> = (p<\\>y</> + (<*>h<-><\\>LT</> + 1).p<\\>E</>)/2 = (") +
                   pyText + " + (" + (etaRaw < 0.0 ? SteelFixedStr(0.0, 1) : SteelMagnitudeStr(eta)) +
                   " + 1) x " + pEText + ")/2 = " + phiText + "  (B2.1)"
            << QStringLiteral("Bending strength, p<\\>b</> = ") + pEText + " x " + pyText + "/(" + phiText +
                   " + <`>(" + phiText + "<2> - " + pEText + " x " + pyText + ")) = " + pbText + " N/mm<2>";
        return static_cast<float>(pb);
    } catch (const std::exception& ex) {
        if (!workingLines)
            return 1E-7f; // a quick pass shows no message; the full calculation will
        TaskMessageArgs a;
        a.title = QStringLiteral("Error");
        a.text = QStringLiteral("Error calculating Pb: ") + QString::fromUtf8(ex.what());
        a.footer =
            QStringLiteral("LT = ") + SteelSizeStr(lambdaLT) + QStringLiteral("; Pyv = ") + SteelSizeStr(pyv);
        a.icon = PromptIcon::Error;
        Prompts().taskMessage(a);
        return 1E-7f; // the check fails rather than passes
    }
}

// ---------------------------------------------------------------------------------------------
// Report lines

TStlSection::Coeffs TStlSection::flangeCoeffs(TStlGrade grade)
{
    const float e = GetSecEps(grade);
    if (fIsHFRHS)
        return {std::min(28.0f, 80.0f - WebSR() / e), std::min(32.0f, 62.0f - 0.5f * WebSR() / e), 40.0f};
    if (fIsCFRHS)
        return {std::min(26.0f, 72.0f - WebSR() / e), std::min(28.0f, 54.0f - 0.5f * WebSR() / e), 35.0f};
    return {9.0f, 10.0f, 15.0f};
}

TStlSection::Coeffs TStlSection::webCoeffs() const
{
    if (fIsHFRHS)
        return {64.0f, 80.0f, 120.0f};
    if (fIsCFRHS)
        return {56.0f, 70.0f, 105.0f};
    if (fIsChannel)
        return {40.0f, 40.0f, 40.0f};
    return {80.0f, 100.0f, 120.0f};
}

void TStlSection::AddBeamClassLines(QStringList& ts, TStlGrade grade)
{
    const int py = GetPy(grade);
    const float e = GetSecEps(grade);
    ts << QString() << QStringLiteral("!22,30");
    ts << QStringLiteral("Section classification:<!>T = ") + fixed1(FlangeT) +
              "mm  p<\\>y</> = " + SteelFixedStr(py, 0) + " N/mm<2>  <*>e<-> = " +
              (py != 275 ? QStringLiteral("<`>(275/") + QString::number(py) + ") = " : QString()) +
              SteelFixedStr(e, 2);
    if (fIsCHS) {
        const float ratio = Width / WebT;
        QString cls;
        if (ratio <= 40.0f * e * e)
            cls = QStringLiteral(" <= 40<*>e<-> <2>: Section classification: Class 1, plastic");
        else if (ratio <= 50.0f * e * e)
            cls = QStringLiteral(" <= 50<*>e<-> <2>: Section classification: Class 2, compact");
        else if (ratio <= 140.0f * e * e)
            cls = QStringLiteral(" <= 140<*>e<-> <2>: Section classification: Class 3, semi-compact");
        else
            cls = QStringLiteral(" (>140<*>e<-> <2>: Section classification: Class 4, slender");
        ts << QStringLiteral(" (Table 12)<!>D/t = ") + SteelTrimStr(Width) + "/" + SteelTrimStr(WebT) +
                  " = " + trim2(ratio) + cls;
        return;
    }
    auto classOf = [](float ratio, const Coeffs& k, float eps) {
        return ratio <= k.k1 * eps ? 1 : ratio <= k.k2 * eps ? 2 : ratio <= k.k3 * eps ? 3 : 4;
    };
    // Flange.
    const Coeffs kf = flangeCoeffs(grade);
    float bShown = b(), tShown = FlangeT;
    if (fIsHollow)
        tShown = WebT;
    const float fRatio = bShown / tShown;
    const int fc = classOf(fRatio, kf, e);
    static const char* const kFlangeText[] = {
        "", " (<=%1<*>e<->: Class 1 plastic)", " (<=%1<*>e<->: Class 2 compact)",
        " (<=%1<*>e<->: Class 3 semi-compact)", " (>%1<*>e<->: Slender)"};
    const float fk = fc == 1 ? kf.k1 : fc == 2 ? kf.k2 : kf.k3;
    ts << QStringLiteral(" (Table ") + (fIsHollow ? QStringLiteral("12") : QStringLiteral("11")) +
              QStringLiteral(")<!>Flange: <!>b/T = ") + fixed1(bShown) + "/" + fixed1(tShown) + " = " +
              SteelMagnitudeStr(fRatio) + QString::fromLatin1(kFlangeText[fc]).arg(SteelTrimStr(fk));
    // Web.
    const Coeffs kw = webCoeffs();
    const float wRatio = DBF / WebT;
    const int wc = classOf(wRatio, kw, e);
    static const char* const kWebText[] = {"", " (<=%1<*>e<->: Class 1, plastic)",
                                           " (<=%1<*>e<->: Class 2, compact)",
                                           " (<=%1<*>e<->: Class 3, semi-compact)", " (>%1<*>e<->: Slender)"};
    const float wk = wc == 1 ? kw.k1 : wc == 2 ? kw.k2 : kw.k3;
    ts << QStringLiteral("<!>Web:<!>d/t = ") + fixed1(DBF) + "/" + fixed1(WebT) + " = " +
              SteelMagnitudeStr(wRatio) + QString::fromLatin1(kWebText[wc]).arg(SteelTrimStr(wk));
    const int worst = std::max(fc, wc);
    if (worst <= 2)
        ts << QStringLiteral("<!>For design purposes section classification is Class 2, compact");
    else if (worst == 3)
        ts << QStringLiteral("<!>Section classification is Class 3, semi-compact   S<\\>x,eff</> = ") +
                  EffectiveModulusStr(GetBeamSxxEff(grade)) + " cm<3>";
    else
        ts << QStringLiteral("<!>Section classification is Class 4, slender    Z<\\>x,eff</> = ") +
                  EffectiveModulusStr(GetZxxEff(grade)) + " cm<3>";
}

QString TStlSection::GetDimLine()
{
    if (fDimLine.isEmpty()) {
        fDimLine = QStringLiteral("D = ") + fixed1(Depth) + " mm   B = " + fixed1(Width) +
                   " mm  t = " + fixed1(WebT) + " mm   T=" + fixed1(FlangeT) + " mm";
        if (!fIsHollow)
            fDimLine += QStringLiteral("  r = ") + fixed1(RootRad) + " mm";
        fDimLine += QStringLiteral("  d = ") + fixed1(DBF) + " mm  A=" + SteelMagnitudeStr(CSA) + " cm<2>";
    }
    return fDimLine;
}

QString TStlSection::GetInfoLine()
{
    if (!fInfoLine.isEmpty())
        return fInfoLine;
    QString s;
    if (!fIsHollow)
        s = QStringLiteral("D=") + fixed1(Depth) + " mm   B=" + fixed1(Width) + " mm   t=" + fixed1(WebT) +
            " mm   T=" + fixed1(FlangeT) + " mm   ";
    s += QStringLiteral("I<\\>x</>=") + SteelMagnitudeStr(IMajor) +
         " cm<4>   r<\\>y</>=" + SteelFixedStr(RadMinor, 2) + " cm   S<\\>x</>=" + SteelMagnitudeStr(SMajor) +
         " cm<3>   ";
    if (SMajor >= 1.2f * ZMajor)
        s += QStringLiteral("Z<\\>x</>=") + SteelMagnitudeStr(ZMajor) + " cm<3>   ";
    if (fIsHollow) {
        s += QStringLiteral("A=") + SteelMagnitudeStr(CSA) + " cm<2>";
        s.replace(QLatin1String("="), QLatin1String(" = "));
    } else {
        s += QStringLiteral("x=") + SteelMagnitudeStr(TorsIdx);
    }
    fInfoLine = s;
    return fInfoLine;
}

} // namespace vt
