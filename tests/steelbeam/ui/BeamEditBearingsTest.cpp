// The beam editor's Bearings page offscreen on the shipped sample's steel beam 4: the type
// choices and what they enable, the plate box's rule, the masonry calculator's green box, the
// brought-forward load, Apply with the reactions and required sizes shown. The page is grabbed
// to a PNG in the build folder for inspection. The Openings and Splices pages on the sample's
// beams 11 and 16.

#include "../SampleEditFixture.h"

#include "core/MainLink.h"
#include "core/NumberText.h"
#include "core/ui/ColourTabBar.h"
#include "loads/ui/BringForwardPicker.h"
#include "steelbeam/BeamFields.h"
#include "steelbeam/BearingData.h"
#include "steelbeam/Bearings.h"
#include "steelbeam/Masonry.h"
#include "steelbeam/ui/BeamEditDlg.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace vt
{
namespace
{

void settleBearings()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

class BeamEditBearingsTest : public test::SampleEditProject
{
protected:
    void SetUp() override
    {
        ResetBearingDefaults();
        test::SampleEditProject::SetUp();
    }
    void TearDown() override
    {
        if (QPointer<TVTBeamEditDlg> dlg = CurrentBeamEditor()) {
            for (int p = 0; p < kBeamEditPageCount; ++p)
                dlg->Model().SetChanged(p, false);
            dlg->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        SetBringForwardDriver({});
        test::SampleEditProject::TearDown();
        ResetBearingDefaults();
    }
    TVTBeamEditDlg* open(int id, int page = bpBearings)
    {
        TVTBeamEditDlg* dlg = EditBeam(id, 0);
        if (dlg) {
            dlg->Model().SetConfirm([](const QString&, const QString&, int) { return int(mrYes); });
            settleBearings();
            dlg->ClickTab(page);
            settleBearings();
        }
        return dlg;
    }
    static void enter(QWidget* w)
    {
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(w, &in);
    }
    static void focusOut(QWidget* w)
    {
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(w, &out);
    }
    static bool green(NumberBox* box)
    {
        return box->palette().color(QPalette::Base) == QColor(192, 220, 192);
    }
};

TEST_F(BeamEditBearingsTest, TypesMasonryAndApply)
{
    TVTBeamEditDlg* dlg = open(4);
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->Model().Page(), bpBearings);
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("ITEM 4: STEEL BEARING DETAILS"));
    const auto& r1 = dlg->BearEnd(1);
    const auto& r2 = dlg->BearEnd(2);

    r1.Type->button(kBearPadstone)->click();
    r2.Type->button(kBearNone)->click();
    EXPECT_TRUE(r1.Masonry->isEnabled());
    EXPECT_TRUE(r1.Wid->isEnabled());
    EXPECT_TRUE(r1.Len->isEnabled());
    EXPECT_TRUE(r1.Plate->isEnabled());
    EXPECT_TRUE(r1.Unreinf->isEnabled());
    EXPECT_FALSE(r2.Masonry->isEnabled());
    EXPECT_FALSE(r2.Plate->isEnabled());
    EXPECT_FALSE(r2.Unreinf->isEnabled());
    EXPECT_FALSE(r2.Details->isEnabled());
    EXPECT_FALSE(dlg->CopyToR2Button()->isEnabled());
    EXPECT_TRUE(dlg->ApplyButton()->isEnabled());

    // A padstone 150 high switched to a bearing plate.
    r1.Plate->setValue(150);
    r1.Type->button(kBearPlate)->click();
    EXPECT_EQ(r1.Plate->value(), 0);
    // The arrows reach every thickness Apply takes (the field's declared domain), whatever the type.
    EXPECT_EQ(r1.Plate->maximum(), kBeamBearingHeight.hi);
    EXPECT_EQ(r1.PlateLabel->text(), QStringLiteral("Plate thickness:"));
    r1.Type->button(kBearPadstone)->click();

    // The calculator returns a code: the box turns green with the description as its hint.
    const QString code = QStringLiteral("21010_7.30_190");
    dlg->SetMasonryCalculator([code](QString& c) {
        c = code;
        return int(QDialog::Accepted);
    });
    r1.MasonryCalc->click();
    EXPECT_TRUE(green(r1.Masonry));
    EXPECT_NEAR(r1.Masonry->value(), LocalDesignStrength(code), 0.0005);
    EXPECT_FALSE(r1.Masonry->toolTip().isEmpty());
    // Typing 0.9 and leaving the box removes both.
    enter(r1.Masonry);
    r1.Masonry->setValue(0.9);
    focusOut(r1.Masonry);
    EXPECT_FALSE(green(r1.Masonry));
    EXPECT_TRUE(r1.Masonry->toolTip().isEmpty());
    r1.MasonryCalc->click();
    ASSERT_TRUE(green(r1.Masonry));

    // The additional load brought forward from beam 1's R2.
    r1.IncAdd->click();
    EXPECT_TRUE(r1.BF->isEnabled());
    SetBringForwardDriver([](TBFBeamDialog& p) {
        p.ClickRow(0); // beam 1
        p.R2Button()->setChecked(true);
        p.OkButton()->click();
    });
    r1.BF->click();
    EXPECT_EQ(r1.AddDead->text(), QStringLiteral("#1R2D"));
    EXPECT_EQ(r1.AddLive->text(), QStringLiteral("#1R2L"));

    // R2 a bearing plate: Copy values to R2 is enabled and works R2 out ("Recalc"); Apply writes it.
    r2.Type->button(kBearPlate)->click();
    EXPECT_TRUE(dlg->CopyToR2Button()->isEnabled());
    r1.Wid->setValue(150);
    dlg->CopyToR2Button()->click();
    settleBearings();
    EXPECT_TRUE(dlg->ApplyButton()->isEnabled());
    EXPECT_EQ(r2.Wid->value(), 150);
    EXPECT_TRUE(green(r2.Masonry));
    EXPECT_NE(r2.MinThk->text(), QStringLiteral("(0)")) << "the plate worked out before Apply";
    dlg->ApplyButton()->click();
    settleBearings();
    EXPECT_FALSE(dlg->ApplyButton()->isEnabled());
    const QString react = dlg->ReactionsLabel()->text();
    EXPECT_TRUE(react.startsWith(QStringLiteral("Factored reactions:")));
    EXPECT_TRUE(react.contains(QStringLiteral("R1: ")));
    EXPECT_TRUE(react.endsWith(QStringLiteral(" kN")));
    EXPECT_TRUE(r2.MinThk->text().startsWith(QLatin1Char('('))) << qPrintable(r2.MinThk->text());
    EXPECT_NE(r2.MinThk->text(), QStringLiteral("(0)"));
    // The length box keeps the 0 typed (the program sizes it); beside it, the length used.
    EXPECT_EQ(r1.Len->value(), 0);
    EXPECT_TRUE(r1.TakenNote->text().startsWith(QStringLiteral("Length: typed 0 mm, ")))
        << qPrintable(r1.TakenNote->text());
    EXPECT_FALSE(r1.TakenNote->isHidden());
    // The design holds the code's strength to the float's last digit; the box shows its decimals.
    const double shown = std::round(static_cast<double>(LocalDesignStrength(code)) * 1000.0) / 1000.0;
    EXPECT_EQ(r1.Masonry->text(), FloatToStrDP(3, false, shown));

    // Double click resets a length box to its minimum (the section width).
    dlg->BearBoxDoubleClicked(1, false);
    EXPECT_EQ(r1.Len->value(), dlg->Model().Bearings().at(1).LenMin);
    EXPECT_GT(r1.Len->value(), 0);
    // The box takes a length below it as the project file does (the calculation lays it out).
    EXPECT_EQ(r1.Len->minimum(), 0);

    settleBearings();
    const QString path = QStringLiteral(VANTROSE_BINARY_DIR "/beam-edit-bearings.png");
    EXPECT_TRUE(dlg->grab().save(path)) << qPrintable(path);
}

// "Recalc" works the end out and fills its boxes; the beam keeps its bearings until Apply, Undo
// gives the beam's values back and Escape asks about the page. Beam 6 sits on a padstone at R1
// and a bearing plate at R2.
// Beside the boxes the page says what 0 does there: the program sizes the length and the padstone
// height or plate thickness (beam 6: a padstone at R1, a plate at R2). Omitted, nothing is sized.
TEST_F(BeamEditBearingsTest, ThePageSaysThatZeroIsSizedByTheProgram)
{
    TVTBeamEditDlg* dlg = open(6);
    ASSERT_NE(dlg, nullptr);
    const char* expected[2] = {"0 in the length or the padstone height: sized by the program",
                               "0 in the length or the plate thickness: sized by the program"};
    for (int end : {1, 2}) {
        const auto& c = dlg->BearEnd(end);
        ASSERT_NE(c.SizedNote, nullptr);
        EXPECT_FALSE(c.SizedNote->isHidden()) << "R" << end;
        EXPECT_TRUE(c.SizedNote->text().startsWith(QString::fromLatin1(expected[end - 1])))
            << qPrintable(c.SizedNote->text());
    }
    dlg->BearEnd(1).Type->button(0)->click(); // Omit
    settleBearings();
    EXPECT_TRUE(dlg->BearEnd(1).SizedNote->isHidden());
}

TEST_F(BeamEditBearingsTest, RecalcFillsTheBoxesOnly)
{
    TVTBeamEditDlg* dlg = open(6);
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->Model().Page(), bpBearings);
    QStringList saved;
    beam(6)->AddSaveLines(saved);
    const auto savedNow = [this] {
        QStringList ts;
        beam(6)->AddSaveLines(ts);
        return ts;
    };

    for (int end : {1, 2}) {
        const auto& c = dlg->BearEnd(end);
        // Sizes far above what the bearing needs: Recalc puts in what the calculation finds.
        c.Len->setValue(4000);
        c.Plate->setValue(end == 1 ? 900 : 45);
        c.Recalc->click();
        settleBearings();
        EXPECT_LT(c.Len->value(), 4000) << "R" << end;
        EXPECT_GT(c.Len->value(), 0) << "R" << end;
        EXPECT_LT(c.Plate->value(), end == 1 ? 900 : 45) << "R" << end;
        EXPECT_GT(c.Plate->value(), 0) << "R" << end;
        EXPECT_NE(c.MinLen->text(), QStringLiteral("(0)")) << "R" << end;
        EXPECT_TRUE(dlg->ApplyButton()->isEnabled()) << "R" << end;
        EXPECT_TRUE(dlg->UndoButton()->isEnabled()) << "R" << end;
        EXPECT_EQ(savedNow(), saved) << "R" << end << ": the beam is untouched before Apply";
    }
    dlg->UndoButton()->click();
    settleBearings();

    // A narrower R1 padstone worked out; Undo gives the beam's back.
    const auto& r1 = dlg->BearEnd(1);
    const int len1 = r1.Len->value(), wid1 = r1.Wid->value();
    r1.Wid->setValue(std::max(100, wid1 / 2));
    r1.Recalc->click();
    settleBearings();
    const int longer = r1.Len->value();
    EXPECT_EQ(savedNow(), saved);
    dlg->UndoButton()->click();
    settleBearings();
    EXPECT_EQ(r1.Len->value(), len1);
    EXPECT_EQ(r1.Wid->value(), wid1);
    EXPECT_FALSE(dlg->ApplyButton()->isEnabled());

    // Recalc then Apply: the beam takes what the boxes showed.
    r1.Wid->setValue(std::max(100, wid1 / 2));
    r1.Recalc->click();
    settleBearings();
    dlg->ApplyButton()->click();
    settleBearings();
    EXPECT_EQ(r1.Len->value(), longer);
    const MsgResult r = SendToMain(Msg::wmGetBeamBearings, 6);
    ASSERT_NE(r, 0);
    EXPECT_EQ(ResultAsObject<TBearings>(r)->Data.BearLen[0], longer);
    EXPECT_NE(savedNow(), saved);

    // Escape after a Recalc asks about the page; No leaves the beam as it is.
    saved = savedNow();
    r1.Wid->setValue(wid1);
    r1.Recalc->click();
    settleBearings();
    QStringList asked;
    dlg->Model().SetConfirm([&asked](const QString&, const QString& text, int) {
        asked << text;
        return int(mrNo);
    });
    QPointer<TVTBeamEditDlg> guard(dlg);
    dlg->reject();
    settleBearings();
    EXPECT_EQ(asked, QStringList{QStringLiteral("Bearing data has changed")});
    EXPECT_EQ(savedNow(), saved);
}

// Beam 11 (406x178x60 UB, two openings, the second stiffened): the list, the limits, an edit
// blanking the picture until Apply, Add, and the list's buttons.
TEST_F(BeamEditBearingsTest, OpeningsPage)
{
    TVTBeamEditDlg* dlg = open(11, bpOpenings);
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->Model().Page(), bpOpenings);
    EXPECT_EQ(dlg->HoleList()->count(), 2);
    EXPECT_EQ(dlg->HoleList()->currentRow(), 0);
    EXPECT_EQ(dlg->HoleLimitLabel(false)->text(), QStringLiteral("609 x 243mm"));
    EXPECT_EQ(dlg->HoleLimitLabel(true)->text(), QStringLiteral("812 x 284mm"));
    EXPECT_EQ(dlg->HoleWidthBox()->maximum(), 812);
    EXPECT_EQ(dlg->HoleHeightBox()->maximum(), 284);
    EXPECT_FALSE(dlg->HoleButton(2)->isEnabled()); // Move Up on the first
    EXPECT_TRUE(dlg->HoleButton(3)->isEnabled());
    dlg->HoleList()->setCurrentRow(1);
    EXPECT_NEAR(dlg->HoleX1Box()->value(), 5.6, 1e-6);
    settleBearings();
    const QString path = QStringLiteral(VANTROSE_BINARY_DIR "/beam-edit-openings.png");
    EXPECT_TRUE(dlg->grab().save(path)) << qPrintable(path);

    dlg->HoleWidthBox()->setValue(450);
    EXPECT_EQ(dlg->HoleFailLabel()->text(), QStringLiteral("Drawing will be updated when Apply is pressed"));
    EXPECT_TRUE(dlg->ApplyButton()->isEnabled());
    dlg->ApplyButton()->click();
    settleBearings();
    EXPECT_FALSE(dlg->ApplyButton()->isEnabled());
    EXPECT_EQ(dlg->HoleWidthBox()->value(), 450);

    // Add: offered 400 x 200 centred at mid-span ((7000 - 400)/2 = 3300 mm), never 0 x 0, and
    // listed by its place along the span, between the two.
    dlg->HoleButton(0)->click();
    EXPECT_EQ(dlg->HoleList()->count(), 3);
    EXPECT_EQ(dlg->HoleList()->currentRow(), 1);
    ASSERT_NE(dlg->HoleList()->currentItem(), nullptr);
    EXPECT_EQ(dlg->HoleList()->currentItem()->text(), QStringLiteral("400 x 200 at 3.30"));
    EXPECT_EQ(dlg->HoleWidthBox()->value(), 400);
    EXPECT_FALSE(dlg->ApplyButton()->isEnabled()) << "the opening offered is on the beam already";
    dlg->HoleList()->setCurrentRow(2);
    EXPECT_FALSE(dlg->HoleButton(3)->isEnabled()); // Move Down on the last
}

// Beam 16: an end-plate splice at 2.5 and 5.5 m on an 8 m span (406x178x60 UB).
TEST_F(BeamEditBearingsTest, SplicesPage)
{
    TVTBeamEditDlg* dlg = open(16, bpSplices);
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->Model().Page(), bpSplices);
    EXPECT_TRUE(dlg->Tabs()->isTabEnabled(bpSplices));
    EXPECT_EQ(dlg->SpliceTypeGroup()->checkedId(), spEndPlate);
    EXPECT_NEAR(dlg->SplicePosBox(0)->value(), 2.5, 1e-6);
    EXPECT_NEAR(dlg->SplicePosBox(1)->value(), 5.5, 1e-6);
    EXPECT_DOUBLE_EQ(dlg->SplicePosBox(0)->maximum(), 8.0) << "positions up to the span";
    EXPECT_EQ(dlg->SpliceEPDiamBox()->currentText(), QStringLiteral("20"));
    EXPECT_TRUE(dlg->SpliceBMSFLabel(0)->text().startsWith(QStringLiteral("BM: 128 kNm")));
    settleBearings();
    const QString path = QStringLiteral(VANTROSE_BINARY_DIR "/beam-edit-splices.png");
    EXPECT_TRUE(dlg->grab().save(path)) << qPrintable(path);
    // The picture holds the drawing: not all one colour.
    const QImage img = dlg->SplicePicture()->pixmap().toImage();
    ASSERT_FALSE(img.isNull());
    const QRgb ground = img.pixel(0, 0);
    bool drawn = false;
    for (int y = 0; y < img.height() && !drawn; y += 3)
        for (int x = 0; x < img.width() && !drawn; x += 3)
            drawn = img.pixel(x, y) != ground;
    EXPECT_TRUE(drawn);

    // A taller dialog gives a taller picture, drawn anew at the picture's new height.
    dlg->resize(dlg->width(), dlg->height() + 120);
    settleBearings();
    EXPECT_EQ(dlg->SplicePicture()->pixmap().height(), std::max(dlg->SplicePicture()->height(), 120));

    // Position 1 set to 0: the red marker, "N/A" when the box is left, Apply stores the lone
    // second position as the first.
    dlg->SplicePosBox(0)->setValue(0);
    EXPECT_TRUE(dlg->Model().Splices().MarkerRed());
    EXPECT_TRUE(dlg->SpliceMarker()->styleSheet().contains(QStringLiteral("red")));
    EXPECT_EQ(dlg->SpliceDrawNote()->text(),
              QStringLiteral(" Drawing will be updated when you press 'Apply' "));
    emit dlg->SplicePosBox(0)->editingFinished();
    EXPECT_EQ(dlg->SpliceBMSFLabel(0)->text(), QStringLiteral("N/A"));
    ASSERT_TRUE(dlg->ApplyButton()->isEnabled());
    dlg->ApplyButton()->click();
    settleBearings();
    EXPECT_NEAR(dlg->SplicePosBox(0)->value(), 5.5, 1e-6);
    EXPECT_NEAR(dlg->SplicePosBox(1)->value(), 0.0, 1e-6);
    EXPECT_FALSE(dlg->SpliceMarker()->styleSheet().contains(QStringLiteral("red")));

    // "None" and Apply drop the splice.
    dlg->SpliceTypeGroup()->button(spNone)->click();
    dlg->ApplyButton()->click();
    settleBearings();
    EXPECT_EQ(dlg->SpliceTypeGroup()->checkedId(), spNone);
    EXPECT_EQ(SendToMain(Msg::wmGetItemSplice, 16), 0);
    EXPECT_FALSE(dlg->SplicePosBox(0)->isEnabled());
}

} // namespace
} // namespace vt
