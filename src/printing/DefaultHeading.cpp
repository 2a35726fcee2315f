#include "printing/Headings.h"

namespace vt
{

// The built-in sample heading "SampleHeading1": a page border, a shaded panel with the engineer's
// name and address, the job fields on the left, initials, page and copy allocation in a box on the
// right, a rule, the print date and file name at the foot, and the initials in an ellipse.
QStringList FillDefaultHeading()
{
    return {
        QStringLiteral("<svg width=\"1000\" height=\"183\" viewBox=\"0 0 1000 183\" name=\"SampleHeading1\" xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">"),
        QStringLiteral("<title>Orvandell Software Quorvanex/Vantrose/Zembrick page heading template</title>"),
        QStringLiteral("<rect id=\"PageBorder\" x=\"10\" y=\"10\" width=\"980\" height=\"980\" rx=\"0\" ry=\"0\" fill=\"RGB(255,255,255)\" stroke=\"RGB(197,228,241)\" stroke-width=\"10\" />"),
        QStringLiteral("<rect x=\"15\" y=\"16\" width=\"970\" height=\"136\" rx=\"0\" ry=\"0\" fill=\"RGB(249,247,235)\" stroke=\"RGB(197,228,241)\" stroke-width=\"0\" />"),
        QStringLiteral("<text x=\"515\" y=\"48\" font-family=\"Verdana\" font-size=\"18pt\" font-weight=\"700\" font-style=\"normal\" fill=\"RGB(0,0,0)\" style=\"text-align:center;vertical-align:baseline;\">Substitute your name here</text>"),
        QStringLiteral("<text x=\"515\" y=\"82\" font-family=\"Verdana\" font-size=\"12pt\" font-weight=\"700\" font-style=\"normal\" fill=\"RGB(0,0,0)\" style=\"text-align:center;vertical-align:baseline;\">Substitute your address here</text>"),
        QStringLiteral("<rect x=\"835\" y=\"60\" width=\"140\" height=\"85\" rx=\"0\" ry=\"0\" fill=\"RGB(249,247,235)\" stroke=\"RGB(197,228,241)\" stroke-width=\"1\" />"),
        QStringLiteral("<text x=\"845\" y=\"100\" font-family=\"Arial\" font-size=\"8pt\" font-weight=\"500\" font-style=\"normal\" fill=\"RGB(0,0,0)\" style=\"text-align:left;vertical-align:baseline;\">Made by: %I</text>"),
        QStringLiteral("<text x=\"845\" y=\"120\" font-family=\"Arial\" font-size=\"8pt\" font-weight=\"500\" font-style=\"normal\" fill=\"RGB(0,0,0)\" style=\"text-align:left;vertical-align:baseline;\">Page: %N</text>"),
        QStringLiteral("<text x=\"845\" y=\"140\" font-family=\"Arial\" font-size=\"8pt\" font-weight=\"500\" font-style=\"normal\" fill=\"RGB(0,0,0)\" style=\"text-align:left;vertical-align:baseline;\">%A</text>"),
        QStringLiteral("<line x1=\"25\" y1=\"150\" x2=\"970\" y2=\"150\" fill=\"none\" stroke=\"RGB(197,228,241)\" stroke-width=\"2\" />"),
        QStringLiteral("<text x=\"30\" y=\"100\" font-family=\"Arial\" font-size=\"9pt\" font-weight=\"500\" font-style=\"normal\" fill=\"RGB(0,0,0)\" style=\"text-align:left;vertical-align:baseline;\">Site address: %1</text>"),
        QStringLiteral("<text x=\"30\" y=\"120\" font-family=\"Arial\" font-size=\"9pt\" font-weight=\"500\" font-style=\"normal\" fill=\"RGB(0,0,0)\" style=\"text-align:left;vertical-align:baseline;\">Job: %2</text>"),
        QStringLiteral("<text x=\"30\" y=\"140\" font-family=\"Arial\" font-size=\"9pt\" font-weight=\"500\" font-style=\"normal\" fill=\"RGB(0,0,0)\" style=\"text-align:left;vertical-align:baseline;\">Client: %3</text>"),
        QStringLiteral("<text x=\"845\" y=\"80\" font-family=\"Arial\" font-size=\"8pt\" font-weight=\"500\" font-style=\"normal\" fill=\"RGB(0,0,0)\" style=\"text-align:left;vertical-align:baseline;\">Job number: %4</text>"),
        QStringLiteral("<text x=\"970\" y=\"170\" font-family=\"Arial\" font-size=\"8pt\" font-weight=\"500\" font-style=\"normal\" fill=\"RGB(0,0,0)\" style=\"text-align:right;vertical-align:baseline;\">Printed %D %T</text>"),
        QStringLiteral("<text x=\"30\" y=\"170\" font-family=\"Arial\" font-size=\"8pt\" font-weight=\"500\" font-style=\"normal\" fill=\"RGB(0,0,0)\" style=\"text-align:left;vertical-align:baseline;\">%F</text>"),
        QStringLiteral("<ellipse cx=\"82\" cy=\"40\" rx=\"52\" ry=\"20\" fill=\"RGB(255,255,204)\" stroke=\"RGB(197,228,241)\" stroke-width=\"3\" />"),
        QStringLiteral("<text x=\"80\" y=\"40\" font-family=\"Times New Roman\" font-size=\"14pt\" font-weight=\"700\" font-style=\"normal\" fill=\"RGB(0,0,0)\" style=\"text-align:center;vertical-align:middle;\">%I</text>"),
        QStringLiteral("</svg>"),
    };
}

} // namespace vt
