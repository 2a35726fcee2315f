// Renders one sample report with every code of both renderers to PNG files under the build folder
// (markup-sample-viewer.png, markup-sample-pane.png), for a person to look at; the test itself
// checks only that something was drawn and nothing was reported.
#include "core/MarkupLayout.h"
#include "core/MarkupPainter.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace vt
{
namespace
{

// One list of lines goes through both dialects: Render lays it out, paints it into a picture with
// the style SampleStyle makes for the dialect, and saves the picture. Codes that a dialect lacks
// stay in the list and count as plain characters there, as "<1>" does in the pane. The order of
// the lines matters, since a tab-stop line sets the stops for the rows after it and "#" puts the
// positions back to zero.
QStringList SampleReport()
{
    const QString half = QString(QChar(0x00BD));
    const QString dia = QString(QChar(0x00A8));
    const QString dash = QString(QChar(0x2013));
    const QString notSign = QString(QChar(0x00AC));
    const QString euro = QString(QChar(0x20AC));
    QStringList l;
    // The line built from the euro sign is a tab-stop line in coded form: 0x20 + 4 is a left stop
    // at 4, 0x80 + 40 a right stop at 40 and 0x20 + 44 a left stop at 44, as the texts of the next
    // row say. The pane does not read this form.
    l << "<h>Steel beam B1 - 457x191x67 UB S275"
      << "<s>Section classification<n>  (BS 5950-1:2000 Table 11)"
      << ""
      << "!-30,-40,46"
      << "<e>Moment capacity<!>Mcx<!>= 412.7<!>kNm"
      << "Plastic modulus<!>Sx<!>= 1471<!>cm<3>"
      << "Design strength<!>py<!>= 275<!>N/mm<2>"
      << "Raised digits<!><!><!>x<1> x<4> x<5> x<6> x<7> x<8> x<9> and cm<4>"
      << "Subscripts: M<\\>cx</> = p<\\>y</> S<\\>x</>   superscript: L</>0.25<\\> x"
      << "Symbol font: <*>l<-> = 87, <*>a b g d e p s t w D S W<-> end"
      << "Overline total: <O>123.4<o>  and  <$>l<o><-> bar"
      << "Underlined: <U>important text<u> then normal"
      << "Boxed at the end of a line: <B>0.87 < 1.0  OK<b>"
      << "Root: <`>(1 + (L/r)<2>)<'> and <" + notSign + ">(a+b)<'>"
      << "<I>italic<i> upright <r>reference font<-> <g>ground<" + dash + "> dash code"
      << "<c>Centred heading<n> (centred with the heading as one piece)"
      << "Note column:<#>(note)"
      << "<" + half + "> inline half code moves y"
      << "<" + half + ">"
      << "Angle text stays: <P> <0> <~>tilde code removed"
      << "<" + dia + ">"
      << "Text after the double rule"
      << "#"
      << "!5,-20"
      << "<!>Directive zeroed the stops, new ones set<!>B"
      << euro + QChar(0x20 + 4) + QChar(0x80 + 40) + QChar(0x20 + 44) << "<!>coded<!>right@40<!>left@44"
      << "!4,-20,24"
      << "<]><@>Indented wrapped paragraph from stop 0: the quick brown fox jumps over the lazy dog "
         "again and again until the row is full and wraps onto several rows of the report window."
      << "<@>Wrapped paragraph without indent, long enough to wrap at least once in this narrow window of "
         "the sample picture."
      << "<>>Def stops:<!>x<!>y"
      << QString(QChar(0x1F)) + QChar(0x03) + "Prefixed line drawn from its third character"
      << QString(QChar(0x15)) + "HIDDEN LINE (must not show)"
      << QString("MASKED") + QChar(0x16) + " (must not show)"
      << "Totals<!><!><O>251.0<o><!>kN"
      << "<e>End of sample";
    return l;
}

MarkupStyle SampleStyle(MarkupDialect dialect)
{
    MarkupStyle st;
    st.dialect = dialect;
    QFont normal("DejaVu Sans");
    normal.setPointSize(10);
    // The copies are taken after the size is set, so all five start at 10 points and only their
    // differences are set below.
    QFont note = normal, emph = normal, section = normal, sub = normal, ref = normal;
    note.setItalic(true);
    emph.setBold(true);
    section.setBold(true);
    section.setPointSize(11);
    sub.setBold(true);
    sub.setPointSize(13);
    ref.setPointSize(8);
    st.font(MarkupFontSlot::Normal) = {normal, Qt::black};
    st.font(MarkupFontSlot::Note) = {note, QColor(0, 0, 128)};
    st.font(MarkupFontSlot::Emphasis) = {emph, Qt::black};
    st.font(MarkupFontSlot::Section) = {section, QColor(128, 0, 0)};
    st.font(MarkupFontSlot::Subhead) = {sub, QColor(0, 0, 160)};
    st.font(MarkupFontSlot::Reference) = {ref, QColor(128, 128, 128)};
    st.lineSpacePC = 110;
    st.blankLinePC = 50;
    st.ground = QColor(0xD9, 0xEE, 0xF5);
    st.plainText = dialect == MarkupDialect::Viewer ? nullptr : &ViewPanePlainText;
    return st;
}

void Render(MarkupDialect dialect, const QString& name)
{
    const QStringList lines = SampleReport();
    const MarkupStyle st = SampleStyle(dialect);
    QImage image(520, 820, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be filled before anything is painted on it.
    image.fill(Qt::white);
    MarkupLayout layout;
    // Layout and painting must get the same lines, style and width, or the rows would not stand
    // where they were measured.
    layout.compute(lines, st, &image, image.width());
    QPainter p(&image);
    const MarkupPaintResult r =
        PaintMarkup(p, lines, layout, st, {0, 0, image.width(), image.height(), true});
    // The painter has to finish with the image before the image is saved.
    p.end();
    EXPECT_TRUE(r.notices.empty());
    // A lower bound, not a count: the list has 36 entries, but some of them only set stops or are
    // hidden.
    EXPECT_GT(r.linesDrawn, 25);
    // Lines added to the sample may need a taller picture.
    EXPECT_LT(layout.contentHeight(), image.height()) << "the sample fits its picture";
    const QString path = QDir(VANTROSE_BINARY_DIR).filePath(name);
    EXPECT_TRUE(image.save(path)) << path.toStdString();
}

// Each dialect writes to its own file name, so neither picture replaces the other.
TEST(MarkupSampleRender, ReportViewerSampleToPng)
{
    Render(MarkupDialect::Viewer, "markup-sample-viewer.png");
}
TEST(MarkupSampleRender, ViewPaneSampleToPng)
{
    Render(MarkupDialect::ViewPane, "markup-sample-pane.png");
}

} // namespace
} // namespace vt
