// The section outline: its filled area, counted in pixels at 4 px/mm, against the area worked from
// the section's dimensions (flanges, web and root fillets), and its shape where the families differ.

#include "project/StlSectionPicture.h"
#include "project/StlSection.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace vt
{
namespace
{

std::unique_ptr<TStlSection> makePictureSection(const char* line)
{
    QString s = QString::fromLatin1(line);
    s.remove(QLatin1Char(' '));
    auto sec = CreateStlSection(SectionTypeLetter(s.section(QLatin1Char(','), 0, 0)));
    EXPECT_TRUE(sec);
    if (sec) {
        EXPECT_TRUE(sec->ProcessFileDataLine(TSteelDataFileFormat::SDF20, s)) << line;
    }
    return sec;
}

constexpr double kPxPerMm = 4.0;

// The outline filled without smoothing on a picture kPxPerMm to the millimetre.
QImage Raster(const TStlSection& sec)
{
    QImage img(int(sec.Width * kPxPerMm) + 8, int(sec.Depth * kPxPerMm) + 8, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.translate(img.width() / 2.0, img.height() / 2.0);
    p.scale(kPxPerMm, kPxPerMm);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(StanchSectionPath(sec));
    return img;
}

double FilledAreaMm2(const QImage& img)
{
    long long n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += qGray(img.pixel(x, y)) < 128;
    return n / (kPxPerMm * kPxPerMm);
}

struct AreaRow {
    const char* line;
    double areaMm2;
    const char* source;
};

// SDF20: family, nominal D, B, mass, D, B, t, T, r, d, A, Ix, Iy, rx, ry, Zx, Sx, u, x, -.
const AreaRow kAreas[] = {
    {"UB,533,210,92,533.1,209.3,10.1,15.6,12.7,476.5,117,55200,2390,21.7,4.51,2070,2360,0.873,36.4,0",
     11740.0, "2BT + (D-2T)t + (4-pi)r2 = 6530.2 + 5069.2 + 138.5; tables A = 117 cm2"},
    {"UC,152,152,23,152.4,152.2,5.8,6.8,7.6,123.6,29.2,1250,400,6.54,3.70,164,182,0.842,20.6,0", 2924.5,
     "2069.9 + 805.0 + 49.6; tables A = 29.2 cm2"},
    {"PFC,200,90,30,200,90,7.0,14.0,12,148,37.9,2520,250,8.16,2.57,252,291,0.9,20,2.6", 3785.8,
     "2BT + (D-2T)t + 2(1-pi/4)r2 = 2520 + 1204 + 61.8 (mass 29.7 kg/m)"},
    {"SHS,300,300,58,300,300,6.3,6.3,9.45,281.1,73.6,10500,10500,12,12,703,809,0,0,0", 7358.6,
     "300^2 - 287.4^2 - (4-pi)(9.45^2 - 6.3^2), corners 1.5t and t; tables A = 73.6 cm2"},
    {"CHS,168.3,168.3,32,168.3,168.3,8.0,8.0,0,152.3,40.3,1300,1300,5.67,5.67,154,206,0,0,0", 4029.6,
     "pi/4 (168.3^2 - 152.3^2); tables A = 40.3 cm2"},
};

TEST(StlSectionPicture, OutlineAreaIsTheSectionsArea)
{
    for (const AreaRow& row : kAreas) {
        auto sec = makePictureSection(row.line);
        ASSERT_TRUE(sec);
        EXPECT_NEAR(FilledAreaMm2(Raster(*sec)), row.areaMm2, 0.015 * row.areaMm2) << row.source;
    }
}

TEST(StlSectionPicture, ShapesOfTheFamilies)
{
    // Probes at mid-height, in millimetres from the section's centre.
    const auto filledAt = [](const TStlSection& sec, double xMm, double yMm) {
        const QImage img = Raster(sec);
        return qGray(img.pixel(int(img.width() / 2.0 + xMm * kPxPerMm),
                               int(img.height() / 2.0 + yMm * kPxPerMm))) < 128;
    };
    auto ub = makePictureSection(kAreas[0].line);
    EXPECT_TRUE(filledAt(*ub, 0, 0));      // web
    EXPECT_FALSE(filledAt(*ub, 50, 0));    // between the flanges
    EXPECT_TRUE(filledAt(*ub, 100, -260)); // top flange near its tip
    // Root fillet, r = 12.7 about (17.75, -238.25): filled in the corner, empty inside the circle.
    EXPECT_TRUE(filledAt(*ub, 7.0, -250.0));
    EXPECT_FALSE(filledAt(*ub, 17.0, -240.0));

    auto pfc = makePictureSection(kAreas[2].line);
    EXPECT_TRUE(filledAt(*pfc, -43, 0));  // web on the left (x from -45 to -38)
    EXPECT_FALSE(filledAt(*pfc, 40, 0));  // open on the right
    EXPECT_TRUE(filledAt(*pfc, 40, -95)); // top flange reaches the right

    auto chs = makePictureSection(kAreas[4].line);
    EXPECT_FALSE(filledAt(*chs, 0, 0));
    EXPECT_TRUE(filledAt(*chs, 80, 0));
    EXPECT_FALSE(filledAt(*chs, 80, 80)); // outside the tube, inside its box

    auto shs = makePictureSection(kAreas[3].line);
    EXPECT_FALSE(filledAt(*shs, 0, 0));
    EXPECT_TRUE(filledAt(*shs, 147, 0));
    EXPECT_FALSE(filledAt(*shs, 149.8, 149.8)); // rounded corner
}

TEST(StlSectionPicture, DrawnToFitAndAsAPicture)
{
    auto uc = makePictureSection(kAreas[1].line);
    // 300 x 200: margin 10, scale min(280/152.2, 180/152.4) = 1.181 px/mm, so the section is
    // 179.8 x 180 px about the centre (150, 100).
    const std::unique_ptr<TJPEG> jpeg = StanchSectionJPEG(*uc, TBMPRect{300, 200});
    ASSERT_TRUE(jpeg && !jpeg->Empty());
    const QImage img = DecodeJpeg(jpeg->Bytes());
    ASSERT_EQ(img.size(), QSize(300, 200));
    const auto dark = [&](int x, int y) { return qGray(img.pixel(x, y)) < 128; };
    EXPECT_TRUE(dark(150, 100));  // web
    EXPECT_TRUE(dark(150, 13));   // top flange, 8 px thick from y = 10
    EXPECT_TRUE(dark(70, 186));   // bottom flange near its tip (x from 60.1)
    EXPECT_FALSE(dark(110, 100)); // between the flanges
    EXPECT_FALSE(dark(55, 100));  // outside the section
    EXPECT_FALSE(dark(150, 5));   // margin
    EXPECT_TRUE(StanchSectionJPEG(*uc, TBMPRect{0, 200})->Empty());

    // A section without dimensions draws nothing and leaves the painter as it was.
    TStlSection* none = nullptr;
    auto blank = CreateStlSection(SectionTypeLetter(QStringLiteral("UC")));
    none = blank.get();
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(StanchSectionPath(*none).isEmpty());
    QImage probe(50, 50, QImage::Format_RGB32);
    probe.fill(Qt::white);
    QPainter p(&probe);
    DrawStanchSection(*none, p, probe.rect());
    p.end();
    EXPECT_EQ(probe.pixel(25, 25), QColor(Qt::white).rgb());
}

} // namespace
} // namespace vt
