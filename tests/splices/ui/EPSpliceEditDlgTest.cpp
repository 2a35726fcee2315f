// The end-plate splice editor on the shipped sample's stand-alone splice (item 14), in the main
// window on the offscreen platform: Apply without an edit keeps the saved lines, an edited plate and
// bolt reach the item and its report, the close question (Cancel keeps the editor, No drops the
// edits), the layout of missing values on opening, and the bolt diameters of the list. The
// editor is grabbed to a PNG in the build folder.

#include "splices/ui/EPSpliceEditDlg.h"
#include "splices/VTFPSplice.h"
#include "splices/ui/FPSpliceEditDlg.h"

#include "core/MainFlags.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/UserPrompts.h"
#include "fakes/FakeClock.h"
#include "fakes/RecordingPrompts.h"
#include "fakes/ShippedSample.h"
#include "fakes/TempHome.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/SteelCatalogue.h"
#include "project/SteelUtils.h"
#include "project/ui/SectionPicker.h"
#include "shell/ProgramKinds.h"
#include "shell/ProjectSessionControl.h"
#include "shell/ui/BeamViewerPort.h"
#include "splices/SpliceData.h"
#include "splices/SpliceFields.h"
#include "splices/VTEPSplice.h"
#include "splices/ui/SpliceViewers.h"
#include "steelbeam/ui/SteelViewers.h"

#include "../../shell/ui/SectionsMainWin.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <deque>
#include <memory>
#include <span>

#include <gtest/gtest.h>

using namespace vt;

namespace
{

// Escape as the keyboard delivers it to the editor's focused field.
void PressEscape(QWidget* dialog)
{
    QWidget* to = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(to, &release);
    QApplication::processEvents();
}

class EPSpliceEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!SteelCatalogue().SteelLoaded()) {
            QString path = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta");
            SteelCatalogue().LoadSteelDataFile(path);
        }
        ASSERT_TRUE(dir.isValid());
        const QString copy = dir.filePath(QStringLiteral("Sample.vt7"));
        ASSERT_TRUE(test::CopyShippedSample(copy));
        Settings() = SettingsStore{};
        Flags() = MainFlags{};
        const ScreenSize screen{1280, 800};
        Settings().setLoadTimeStartValues(screen);
        Settings().setUnitStartValues(screen);
        RegisterProgramKinds(ItemKinds());
        MainWinEnv env;
        env.arguments = {QStringLiteral("/usr/bin/vantrose")};
        env.installedFamilies = QFontDatabase::families();
        env.screen = screen;
        win = std::make_unique<test::SectionsMainWin>(env);
        beams = std::make_unique<BeamViewerPort>(win->MdiArea());
        SetBeamWindowPort(beams.get());
        RegisterSteelBeamWindows(win->MdiArea());
        RegisterSpliceWindows(win->MdiArea());
        win->resize(1200, 900);
        win->show();
        win->ProjectCtl().OpenFile(copy);
        QApplication::processEvents();
        QApplication::processEvents();
        ASSERT_EQ(GetItemList().ItemCount(), 17);
        ep = dynamic_cast<TVTEPSpliceItem*>(GetItemList().GetItem(13));
        ASSERT_NE(ep, nullptr);
        SetSpliceEditConfirm([this](const QString& caption, const QString& message) {
            confirms << caption + QStringLiteral(": ") + message;
            const int answer = answers.empty() ? mrNo : answers.front();
            if (!answers.empty())
                answers.pop_front();
            return answer;
        });
    }
    void TearDown() override
    {
        if (TVTEPSpliceEditDlg* d = CurrentEPSpliceEditor())
            d->close(); // unapplied changes are abandoned
        if (TVTFPSpliceEditDlg* d = CurrentFPSpliceEditor())
            d->close();
        QApplication::processEvents();
        SetSpliceEditConfirm({});
        if (win)
            win->MdiArea()->closeAllSubWindows();
        QApplication::processEvents();
        RegisterSpliceWindows(nullptr);
        RegisterSteelBeamWindows(nullptr);
        SetBeamWindowPort(nullptr);
        GetItemList().ZapItems();
        beams.reset();
        win.reset();
    }
    TVTEPSpliceEditDlg* Edit()
    {
        TVTEPSpliceEditDlg* d = EditEPSplice(ep->Id());
        QApplication::processEvents();
        return d;
    }
    QString SaveLines() const
    {
        QStringList ts;
        ep->AddSaveLines(ts);
        return ts.join(QLatin1Char('\n'));
    }

    test::TempHome home;
    QTemporaryDir dir;
    test::FakeClock clock;
    test::RecordingPrompts prompts;
    std::unique_ptr<test::SectionsMainWin> win;
    std::unique_ptr<BeamViewerPort> beams;
    TVTEPSpliceItem* ep = nullptr;
    std::deque<int> answers;
    QStringList confirms;
};

TEST_F(EPSpliceEditor, ApplyWithoutAnEditKeepsTheSavedLines)
{
    const QString before = SaveLines();
    TVTEPSpliceEditDlg* d = Edit();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("ITEM 14: END PLATE SPLICE"));
    EXPECT_FALSE(d->DataChanged());
    EXPECT_FALSE(d->ApplyButton()->isEnabled());
    EXPECT_FALSE(d->UndoButton()->isEnabled());
    EXPECT_FALSE(d->EditorButton()->isEnabled());
    EXPECT_EQ(SaveLines(), before) << "opening a complete record changes nothing";
    EXPECT_EQ(d->PlateHt()->value(), ep->Data().EPPlateHt);
    EXPECT_EQ(d->BoltDiam()->currentText(), QString::number(ep->Data().EPBoltDiam));
    d->Apply();
    EXPECT_EQ(SaveLines(), before);
    EXPECT_FALSE(d->ApplyButton()->isEnabled());

    const QString dirPath = QStringLiteral(VANTROSE_BINARY_DIR "/splice-drawings");
    QDir().mkpath(dirPath);
    d->grab().save(dirPath + QStringLiteral("/editor-endplate.png"));
}

TEST_F(EPSpliceEditor, AnEditedPlateAndBoltReachTheItemAndItsReport)
{
    TVTEPSpliceEditDlg* d = Edit();
    ASSERT_NE(d, nullptr);
    const int thk = ep->Data().EPPlateThk + 5;
    d->PlateThk()->setValue(thk);
    EXPECT_TRUE(d->DataChanged());
    EXPECT_TRUE(d->ApplyButton()->isEnabled());
    EXPECT_TRUE(d->UndoButton()->isEnabled());
    // Undo puts the record's values back.
    d->Undo();
    EXPECT_EQ(d->PlateThk()->value(), thk - 5);
    EXPECT_FALSE(d->ApplyButton()->isEnabled());

    d->PlateThk()->setValue(thk);
    d->BoltDiam()->setCurrentIndex(d->BoltDiam()->findText(QStringLiteral("24")));
    d->BoltGrade()->setCurrentIndex(1);
    d->ApplyButton()->click();
    QApplication::processEvents();
    EXPECT_EQ(ep->Data().EPPlateThk, thk);
    EXPECT_EQ(ep->Data().EPBoltDiam, 24);
    EXPECT_EQ(ep->Data().BoltGrade, TBoltGrade::bg109);
    EXPECT_FALSE(d->ApplyButton()->isEnabled());
    const QString report = ep->PrintLines.join(QLatin1Char('\n'));
    EXPECT_TRUE(report.contains(QStringLiteral("M24"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("10.9")));
    EXPECT_TRUE(report.contains(QStringLiteral("x ") + QString::number(thk) + QStringLiteral(" mm")));
}

// A dimension refused when the project file was read fails the splice naming it and is saved as
// read. The editor shows it as read in its field: Apply refuses it (naming the field) until it is
// corrected; the corrected value is applied and the splice is checked once more.
TEST_F(EPSpliceEditor, ADimensionRefusedInTheFileIsShownAndMustBeCorrected)
{
    ep->RefuseFileValue(QStringLiteral("ceh"), QStringLiteral("end plate height"), QStringLiteral("3l0"),
                        QStringLiteral("is not a whole number"));
    ep->Recalc(true);
    ASSERT_FALSE(ep->PrintLines.isEmpty());
    // The calculation's last line, before the engineer's notes that close the sheet.
    QStringList sheet = ep->PrintLines;
    while (!sheet.isEmpty() &&
           (sheet.last().isEmpty() || sheet.last().contains(QStringLiteral("Bolts pretensioned"))))
        sheet.removeLast();
    ASSERT_FALSE(sheet.isEmpty());
    EXPECT_TRUE(
        sheet.last().contains(QStringLiteral("Member fails: End plate height \"3l0\" is not a whole number")))
        << qPrintable(sheet.last());
    EXPECT_TRUE(ep->GetCaption().startsWith(QStringLiteral("!!! ")));
    EXPECT_TRUE(SaveLines().contains(QStringLiteral("ceh [End plate ht]=3l0\n")));

    TVTEPSpliceEditDlg* d = Edit();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->PlateHt()->text(), QStringLiteral("3l0"));
    d->PlateThk()->setValue(ep->Data().EPPlateThk + 1);
    EXPECT_FALSE(d->Apply());
    EXPECT_EQ(
        prompts.shown.back().text,
        QStringLiteral("Invalid value entered. End plate height \"3l0\": is not a number (\"l\" is not read: "
                       "this field takes no unit) (allowed: 0 to 9999 mm)"));
    EXPECT_TRUE(ep->HasUnreadInput());
    EXPECT_TRUE(SaveLines().contains(QStringLiteral("ceh [End plate ht]=3l0\n")));
    d->PlateHt()->setText(QStringLiteral("320"));
    EXPECT_TRUE(d->Apply());
    EXPECT_FALSE(ep->HasUnreadInput());
    EXPECT_EQ(ep->Data().EPPlateHt, 320);
    EXPECT_TRUE(SaveLines().contains(QStringLiteral("ceh [End plate ht]=320\n")));
    EXPECT_FALSE(ep->PrintLines.join(QLatin1Char('\n')).contains(QStringLiteral("Input cannot be read")));
}

// Every whole-number field of both splice editors: an empty text, letters, a negative, one past the
// limit and one with more digits than the limit are refused with the field named and its range (from
// 0: a 0 leaves the size to the program, as the beam editor and the project file take it); the text
// stays, the field takes the focus, and neither the item nor its saved lines change.
TEST_F(EPSpliceEditor, EveryNumberFieldRefusesWhatItCannotUse)
{
    auto* fp = dynamic_cast<TVTFPSpliceItem*>(GetItemList().GetItem(14));
    ASSERT_NE(fp, nullptr);
    for (bool flangePlate : {false, true}) {
        TSpliceEditDlg* d = flangePlate ? static_cast<TSpliceEditDlg*>(EditFPSplice(fp->Id()))
                                        : static_cast<TSpliceEditDlg*>(Edit());
        QApplication::processEvents();
        ASSERT_NE(d, nullptr);
        const auto lines = [&] {
            QStringList ts;
            (flangePlate ? static_cast<TBaseItem*>(fp) : static_cast<TBaseItem*>(ep))->AddSaveLines(ts);
            return ts.join(QLatin1Char('\n'));
        };
        const QString before = lines();
        const auto fields = d->NumberFields();
        ASSERT_EQ(fields.size(), flangePlate ? 13u : 8u);
        for (const auto& [name, box] : fields) {
            const int hi = box->maximum();
            const QString unit = box->unit().isEmpty() ? QString() : QStringLiteral(" mm");
            for (const QString& text : {QString(), QStringLiteral("abc"), QStringLiteral("-5"),
                                        QString::number(hi + 1), QString::number(hi) + QStringLiteral("9")}) {
                SCOPED_TRACE(name.toStdString() + " \"" + text.toStdString() + "\"");
                d->Undo();
                d->LocationEdit()->setText(QStringLiteral("changed with it")); // not applied either
                box->setText(text);
                const std::size_t shown = prompts.shown.size();
                EXPECT_FALSE(d->Apply());
                ASSERT_EQ(prompts.shown.size(), shown + 1);
                const QString message = prompts.shown.back().text;
                EXPECT_TRUE(message.startsWith(QStringLiteral("Invalid value entered. ") + name +
                                               QStringLiteral(" \"") + text + QStringLiteral("\": ")))
                    << message.toStdString();
                // The range closes the reason, as the file's reader gives it.
                EXPECT_TRUE(message.endsWith(QStringLiteral("(allowed: 0 to %1%2)").arg(hi).arg(unit)) ||
                            message.endsWith(QStringLiteral("is outside 0 to %1%2").arg(hi).arg(unit)))
                    << message.toStdString();
                EXPECT_EQ(box->text(), text);
                EXPECT_EQ(d->focusWidget(), box);
                EXPECT_TRUE(d->DataChanged());
                EXPECT_EQ(lines(), before);
            }
        }
        d->Undo();
        d->close();
        QApplication::processEvents();
    }
}

// Every whole-number field of both splice editors takes exactly its declared domain
// (SpliceFields.h), the one the project file's reader reads it in: its box's range and unit are the
// domain's, and Apply refuses a text exactly when the declaration does, in its words.
TEST_F(EPSpliceEditor, EveryNumberFieldTakesItsDeclaredDomain)
{
    auto* fp = dynamic_cast<TVTFPSpliceItem*>(GetItemList().GetItem(14));
    ASSERT_NE(fp, nullptr);
    for (bool flangePlate : {false, true}) {
        TSpliceEditDlg* d = flangePlate ? static_cast<TSpliceEditDlg*>(EditFPSplice(fp->Id()))
                                        : static_cast<TSpliceEditDlg*>(Edit());
        QApplication::processEvents();
        ASSERT_NE(d, nullptr);
        std::size_t declared = 0;
        for (const FieldDomain* f : flangePlate ? std::span<const FieldDomain* const>(kSpliceFPFieldDomains)
                                                : std::span<const FieldDomain* const>(kSpliceEPFieldDomains))
            declared += IsSpliceBoltDiameterField(*f) ? 0 : 1;
        const auto fields = d->NumberFields();
        EXPECT_EQ(fields.size(), declared);
        for (const auto& [name, box] : fields) {
            const FieldDomain* domain = d->DomainOf(box);
            ASSERT_NE(domain, nullptr) << name.toStdString();
            EXPECT_EQ(box->minimum(), domain->lo);
            EXPECT_EQ(box->maximum(), domain->hi);
            EXPECT_EQ(box->unit(), QString::fromLatin1(domain->unit));
            const auto n = [](double v) { return QString::number(v, 'f', 0); };
            for (const QString& text :
                 {QStringLiteral("0"), QStringLiteral("-0"), QString(), n(domain->lo), n(domain->hi),
                  n(domain->lo - 1), n(domain->hi + 1), QStringLiteral("1e308"), QStringLiteral("nan"),
                  QStringLiteral("inf"), QStringLiteral("1,5"), QStringLiteral("5;"), QStringLiteral("12.5"),
                  QStringLiteral("99999999999")}) {
                SCOPED_TRACE(name.toStdString() + " \"" + text.toStdString() + "\"");
                d->Undo();
                box->setText(text);
                const QString declaredWhy = FieldTypedProblem(*domain, text);
                const QString message = d->FirstFieldProblem();
                EXPECT_EQ(message.isEmpty(), declaredWhy.isEmpty()) << message.toStdString();
                if (!declaredWhy.isEmpty()) {
                    EXPECT_TRUE(message.endsWith(declaredWhy)) << message.toStdString();
                }
            }
        }
        d->Undo();
        d->close();
        QApplication::processEvents();
    }
}

// A location longer than the box takes (as a project file may hold it) is refused at Apply by name,
// as the project file's reader refuses it; the longest one taken is applied.
TEST_F(EPSpliceEditor, ALocationLongerThanItsDomainIsRefusedAtApply)
{
    TVTEPSpliceEditDlg* d = Edit();
    ASSERT_NE(d, nullptr);
    const int most = static_cast<int>(kLocationDomain.hi);
    // A paste past the box's length is not taken where typed; one set by the program is checked at
    // Apply.
    d->LocationEdit()->setValidator(nullptr);
    d->LocationEdit()->setText(QString(most + 1, QLatin1Char('x')));
    d->SetDataChanged(true);
    EXPECT_FALSE(d->Apply());
    EXPECT_TRUE(prompts.shown.back().text.contains(QStringLiteral("is longer than 60 characters")))
        << prompts.shown.back().text.toStdString();
    EXPECT_NE(ep->Data().Location.size(), most + 1);
    d->LocationEdit()->setText(QString(most, QLatin1Char('x')));
    EXPECT_TRUE(d->Apply());
    EXPECT_EQ(ep->Data().Location, QString(most, QLatin1Char('x')));
}

// An end plate 200 high on the 303.4 mm deep 305x165x40 UB is designed as typed and fails its height
// rule (it no longer jumps back to 310); a flange plate thickness of 0 is left to the program, which
// lays it out as the beam editor's 0 and the project file's are (named on the sheet as laid out).
TEST_F(EPSpliceEditor, TypedValuesAreDesignedAsTypedAndZeroIsLaidOut)
{
    TVTEPSpliceEditDlg* d = Edit();
    ASSERT_NE(d, nullptr);
    d->PlateHt()->setText(QStringLiteral("200"));
    EXPECT_TRUE(d->Apply());
    EXPECT_EQ(ep->Data().EPPlateHt, 200);
    EXPECT_EQ(d->PlateHt()->text(), QStringLiteral("200")) << "the completion keeps a value that was given";
    EXPECT_FALSE(d->DataChanged());
    const QString report = ep->PrintLines.join(QLatin1Char('\n'));
    EXPECT_TRUE(report.contains(
        QStringLiteral("Check plate height (200 mm) < section depth (303.4 mm taken down to the "
                       "whole mm = 303 mm)  <e>FAIL<->")))
        << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Splice fails for reasons shown above")));
    // Opening the editor again keeps it.
    d->close();
    QApplication::processEvents();
    d = Edit();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->PlateHt()->text(), QStringLiteral("200"));
    EXPECT_EQ(ep->Data().EPPlateHt, 200);
    d->close();
    QApplication::processEvents();

    auto* fp = dynamic_cast<TVTFPSpliceItem*>(GetItemList().GetItem(14));
    ASSERT_NE(fp, nullptr);
    TVTFPSpliceEditDlg* f = EditFPSplice(fp->Id());
    QApplication::processEvents();
    ASSERT_NE(f, nullptr);
    f->PlateThk()->setText(QStringLiteral("0"));
    const std::size_t shown = prompts.shown.size();
    EXPECT_TRUE(f->Apply());
    for (std::size_t i = shown; i < prompts.shown.size(); ++i)
        EXPECT_NE(prompts.shown[i].kind, test::RecordingPrompts::Shown::Dialog)
            << "nothing refused: " << prompts.shown[i].text.toStdString();
    EXPECT_GT(fp->Data().FPPlateThk, 0);
    EXPECT_TRUE(fp->Data().LaidOutFromZero(fp->Data().FPPlateThk));
    EXPECT_EQ(f->PlateThk()->text(), QString::number(fp->Data().FPPlateThk));
    EXPECT_TRUE(fp->PrintLines.join(QLatin1Char('\n')).contains(QStringLiteral("laid out by the program")));
}

// A new section chosen in the editor: the plate the program laid out for the old section (never
// set by the engineer) is laid out again for the new one on Apply; the 305x165x40 UB plate of 310 x
// 165 does not stay under the 171.5 mm flange of a 356x171x51 UB. A width the engineer typed in the
// same Apply is kept; no layout passes with it (170 mm is narrower than the flange), so none is laid
// out, and the report and the editor say why, naming the width.
TEST_F(EPSpliceEditor, ANewSectionLaysOutAgainWhatTheEngineerNeverSet)
{
    auto* fresh = dynamic_cast<TVTEPSpliceItem*>(GetItemList().CreateItem(EPSplice));
    ASSERT_NE(fresh, nullptr);
    for (const bool typeWidth : {false, true}) {
        SCOPED_TRACE(typeWidth ? "width typed" : "nothing typed");
        auto* s = typeWidth ? dynamic_cast<TVTEPSpliceItem*>(GetItemList().CreateItem(EPSplice)) : fresh;
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->Data().EPPlateHt, 310);
        ASSERT_EQ(s->Data().EPPlateWid, 165);
        TVTEPSpliceEditDlg* d = EditEPSplice(s->Id());
        QApplication::processEvents();
        ASSERT_NE(d, nullptr);
        SetSectionPickerDriver([](TStlCheckDlg& dlg) {
            QTreeWidget* list = dlg.SectionList();
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                if (list->topLevelItem(i)->text(0).startsWith(QStringLiteral("356 x 171 x 51")))
                    dlg.ClickSectionRow(i);
            dlg.OkButton()->click();
        });
        d->SectionButton()->click();
        SetSectionPickerDriver({});
        ASSERT_TRUE(d->SectionEdit()->text().contains(QStringLiteral("356")))
            << d->SectionEdit()->text().toStdString();
        if (typeWidth)
            d->PlateWid()->setText(QStringLiteral("170"));
        EXPECT_TRUE(d->Apply());
        const QString report = s->PrintLines.join(QLatin1Char('\n'));
        EXPECT_EQ(s->Data().EPPlateHt, typeWidth ? 0 : 360);
        EXPECT_EQ(s->Data().EPPlateWid, typeWidth ? 170 : 180);
        EXPECT_EQ(d->PlateWid()->text(), QString::number(s->Data().EPPlateWid));
        EXPECT_EQ(report.contains(QStringLiteral(
                      "Check plate width (170 mm) < section width (171.5 mm taken down to the whole "
                      "mm = 171 mm)  <e>FAIL<->")),
                  typeWidth)
            << report.toStdString();
        EXPECT_EQ(report.contains(QStringLiteral("No end plate layout within the program's limits")),
                  typeWidth);
        EXPECT_EQ(d->LaidOutNote()->isVisibleTo(d), typeWidth);
        if (typeWidth) {
            EXPECT_TRUE(d->LaidOutNote()->text().contains(QStringLiteral(
                "Check plate width (170 mm) < section width (171.5 mm taken down to the whole mm = "
                "171 mm)")))
                << d->LaidOutNote()->text().toStdString();
        }
        d->close();
        QApplication::processEvents();
        // Opened again with nothing typed: the sizes no layout fits stay as they are, and the project
        // is not marked changed (the sheet already says why none fits).
        win->ProjectCtl().SetModified(false);
        const QString before = s->PrintLines.join(QLatin1Char('\n'));
        d = EditEPSplice(s->Id());
        QApplication::processEvents();
        ASSERT_NE(d, nullptr);
        EXPECT_FALSE(win->Modified()) << "opening the editor changes nothing";
        EXPECT_FALSE(d->DataChanged());
        EXPECT_EQ(s->Data().EPPlateHt, typeWidth ? 0 : 360);
        EXPECT_EQ(s->PrintLines.join(QLatin1Char('\n')), before);
        d->close();
        QApplication::processEvents();
    }
}

// Escape is Close in both editors: nothing unapplied closes at once; with changes the question,
// Cancel keeps the editor and its text.
TEST_F(EPSpliceEditor, EscapeClosesAsCloseDoes)
{
    TVTEPSpliceEditDlg* d = Edit();
    ASSERT_NE(d, nullptr);
    const int ht = ep->Data().EPPlateHt;
    d->PlateHt()->setText(QString::number(ht + 10));
    answers.push_back(mrCancel);
    PressEscape(d);
    EXPECT_EQ(confirms, QStringList{QStringLiteral("Item 14: Splice data has changed")});
    EXPECT_EQ(CurrentEPSpliceEditor(), d);
    EXPECT_EQ(d->PlateHt()->text(), QString::number(ht + 10));
    answers.push_back(mrNo);
    PressEscape(d);
    EXPECT_EQ(CurrentEPSpliceEditor(), nullptr);
    EXPECT_EQ(ep->Data().EPPlateHt, ht);
    auto* fp = dynamic_cast<TVTFPSpliceItem*>(GetItemList().GetItem(14));
    ASSERT_NE(fp, nullptr);
    TVTFPSpliceEditDlg* f = EditFPSplice(fp->Id());
    QApplication::processEvents();
    ASSERT_NE(f, nullptr);
    PressEscape(f);
    EXPECT_EQ(CurrentFPSpliceEditor(), nullptr);
    EXPECT_EQ(confirms.size(), 2);
}

TEST_F(EPSpliceEditor, CloseQuestionCancelKeepsTheEditorAndNoDropsTheEdits)
{
    TVTEPSpliceEditDlg* d = Edit();
    ASSERT_NE(d, nullptr);
    const int ht = ep->Data().EPPlateHt;
    d->PlateHt()->setValue(ht + 50);
    answers.push_back(mrCancel);
    d->close();
    QApplication::processEvents();
    EXPECT_EQ(confirms, QStringList{QStringLiteral("Item 14: Splice data has changed")});
    EXPECT_EQ(CurrentEPSpliceEditor(), d);
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->DataChanged());
    EXPECT_EQ(ep->Data().EPPlateHt, ht);
    answers.push_back(mrNo);
    d->close();
    QApplication::processEvents();
    EXPECT_EQ(CurrentEPSpliceEditor(), nullptr);
    EXPECT_EQ(ep->Data().EPPlateHt, ht);

    // Yes applies on closing.
    d = Edit();
    ASSERT_NE(d, nullptr);
    d->PlateHt()->setValue(ht + 50);
    d->move(40, 30);
    // The place kept is the client area's corner, the one the next editor is put back at.
    const QRect kept = d->geometry();
    answers.push_back(mrYes);
    d->close();
    // The editor's place and height are kept for the next one.
    EXPECT_EQ(SettingInt(cfgSpliceEditLeft), kept.x());
    EXPECT_EQ(SettingInt(cfgSpliceEditTop), kept.y());
    EXPECT_EQ(SettingInt(cfgEPSpliceEditHeight), kept.height());
    QApplication::processEvents();
    EXPECT_EQ(CurrentEPSpliceEditor(), nullptr);
    EXPECT_EQ(ep->Data().EPPlateHt, ht + 50);
}

// Opening the editor on a record that misses a value (a second row of 0, read from a file) has the
// item lay it out as its check does, and commits it at once; the editor names what was laid out.
// 305x165x40 UB with the plate 310 high (projection 3.3) and M20: the lowest row as close over the
// bottom flange's 8 mm weld as the washer lets it be, 303.4 + 3.3 - (8 + 10.2 + 18.5) = 270; with 3
// pairs at the 60 mm pitch given, the second row 210 mm down.
TEST_F(EPSpliceEditor, OpeningLaysOutAMissingSecondRowAndCommitsIt)
{
    TEPSpliceData& r = ep->Data();
    r.EPPlateHt = 310;
    r.EPPlateWid = 165;
    r.EPPlateThk = 15;
    r.EPBoltDiam = 20;
    r.EPBoltHPitch = 90;
    r.EPBolt1Down = 60;
    r.EPBoltVPitch = 60;
    r.EPBolt2Down = 0;
    r.EPBoltPairs = 3;
    // The editor is opened on the record as it is (EditEPSplice would first show the report, whose
    // check lays the row out itself).
    auto* d = new TVTEPSpliceEditDlg(nullptr);
    Editors().Open(d);
    d->SetItemId(ep->Id());
    d->show();
    QApplication::processEvents();
    EXPECT_EQ(r.EPBolt2Down, 210);
    EXPECT_EQ(r.EPBoltPairs, 3) << "the pairs given are kept";
    EXPECT_EQ(d->Bolt2Down()->value(), 210);
    EXPECT_FALSE(d->DataChanged());
    EXPECT_FALSE(d->ApplyButton()->isEnabled());
    EXPECT_EQ(d->LaidOutNote()->text(),
              QStringLiteral("Sizes given as 0, laid out by the program: top of plate to second row 210 mm"));
    const QString report = ep->PrintLines.join(QLatin1Char('\n'));
    EXPECT_TRUE(report.contains(QStringLiteral("second row: 210 mm")))
        << "the report follows the laid-out row";
    EXPECT_FALSE(report.contains(QStringLiteral("FAIL"))) << report.toStdString();
}

// Fault pinned: a bolt diameter refused in the project file ("5", no bolt size) showed the record's
// earlier diameter in the editor, and Apply left the splice refused without a word. The list shows
// the diameter as read and Apply refuses it by name until a bolt size is chosen; the size chosen is
// applied and the splice is checked with it. So does the flange-plate editor with its web bolts.
TEST_F(EPSpliceEditor, ABoltDiameterRefusedInTheFileIsShownAndMustBeChosen)
{
    QString line = QStringLiteral("cde [Bolt diam] =5");
    ep->Process(line);
    ep->Recalc(true);
    ASSERT_TRUE(ep->HasUnreadInput());
    TVTEPSpliceEditDlg* d = Edit();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->BoltDiam()->currentText(), QStringLiteral("5"));
    d->PlateThk()->setValue(d->PlateThk()->value() + 1);
    EXPECT_FALSE(d->Apply());
    EXPECT_EQ(prompts.shown.back().text,
              QStringLiteral(
                  "Invalid value entered. End plate bolt diameter \"5\": not a bolt size (allowed: 8, 10, "
                  "12, 16, 20, 22, 24, 27 or 30 mm)"));
    EXPECT_EQ(d->focusWidget(), d->BoltDiam());
    EXPECT_TRUE(ep->HasUnreadInput());
    EXPECT_TRUE(SaveLines().contains(QStringLiteral("cde [Bolt diam] =5\n")));
    d->BoltDiam()->setCurrentIndex(d->BoltDiam()->findText(QStringLiteral("20")));
    EXPECT_TRUE(d->Apply());
    EXPECT_FALSE(ep->HasUnreadInput());
    EXPECT_EQ(ep->Data().EPBoltDiam, 20);
    EXPECT_TRUE(ep->PrintLines.join(QLatin1Char('\n')).contains(QStringLiteral("Using M20 bolts")));

    auto* fp = dynamic_cast<TVTFPSpliceItem*>(GetItemList().GetItem(14));
    ASSERT_NE(fp, nullptr);
    line = QStringLiteral("cdw [Web bolt diam]=0");
    fp->Process(line);
    fp->Recalc(true);
    auto* f = EditFPSplice(fp->Id());
    QApplication::processEvents();
    ASSERT_NE(f, nullptr);
    f->NumberFields().front().second->setText(QStringLiteral("410"));
    EXPECT_FALSE(f->Apply());
    EXPECT_TRUE(prompts.shown.back().text.startsWith(
        QStringLiteral("Invalid value entered. Web plate bolt diameter \"0\": not a bolt size")));
    EXPECT_TRUE(fp->HasUnreadInput());
}

// Every bolt size the project file's reader takes is offered (a splice read with M8, M27 or M30
// once showed no entry, and the beam editor's page offered no M22); a diameter that is none of them
// (refused in the file) stays as its own entry, for correction.
TEST_F(EPSpliceEditor, BoltDiametersOutsideTheListAreKept)
{
    QStringList sizes;
    for (const int d : BoltDiameters())
        sizes << QString::number(d);
    EXPECT_EQ(sizes, (QStringList{"8", "10", "12", "16", "20", "22", "24", "27", "30"}));
    EXPECT_EQ(SpliceBoltDiameters(22), sizes);
    EXPECT_EQ(SpliceBoltDiameters(25), sizes + QStringList{"25"});
    ep->Data().EPBoltDiam = 27;
    TVTEPSpliceEditDlg* d = Edit();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->BoltDiam()->currentText(), QStringLiteral("27"));
    d->PlateThk()->setValue(d->PlateThk()->value() + 1);
    d->Apply();
    EXPECT_EQ(ep->Data().EPBoltDiam, 27) << "Apply keeps a diameter the user did not touch";
}

TEST_F(EPSpliceEditor, ChoosingTheSameSectionLeavesTheChangeFlag)
{
    TVTEPSpliceEditDlg* d = Edit();
    ASSERT_NE(d, nullptr);
    const QString name = d->SectionEdit()->text();
    SetSectionPickerDriver([](TStlCheckDlg& dlg) { dlg.OkButton()->click(); });
    d->SectionButton()->click();
    SetSectionPickerDriver({});
    EXPECT_EQ(d->SectionEdit()->text(), name);
    EXPECT_FALSE(d->DataChanged());
}

TEST_F(EPSpliceEditor, FlangePlateEditorAppliesItsPlatesAndKeepsUntouchedValues)
{
    auto* fp = dynamic_cast<TVTFPSpliceItem*>(GetItemList().GetItem(14));
    ASSERT_NE(fp, nullptr);
    const auto lines = [fp] {
        QStringList ts;
        fp->AddSaveLines(ts);
        return ts.join(QLatin1Char('\n'));
    };
    const QString before = lines();
    TVTFPSpliceEditDlg* d = EditFPSplice(fp->Id());
    QApplication::processEvents();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("ITEM 15: FLANGE PLATE SPLICE"));
    EXPECT_FALSE(d->ApplyButton()->isEnabled());
    EXPECT_EQ(d->BoltDiam()->currentText(), QString::number(fp->Data().FPBoltDiam));
    d->Apply();
    EXPECT_EQ(lines(), before) << "Apply without an edit keeps the saved lines";

    const QString dirPath = QStringLiteral(VANTROSE_BINARY_DIR "/splice-drawings");
    QDir().mkpath(dirPath);
    d->grab().save(dirPath + QStringLiteral("/editor-flangeplate.png"));

    // Opening the end-plate editor closes this one (no unapplied changes).
    const int thk = fp->Data().FPPlateThk + 5;
    d->PlateThk()->setValue(thk);
    EXPECT_TRUE(d->ApplyButton()->isEnabled());
    // Its question about the unapplied change, answered Cancel: it stays, and no other editor opens.
    answers.push_back(mrCancel);
    EXPECT_EQ(EditEPSplice(ep->Id()), nullptr) << "Cancel keeps the editor with its changes";
    EXPECT_EQ(CurrentFPSpliceEditor(), d);
    d->ApplyButton()->click();
    QApplication::processEvents();
    EXPECT_EQ(fp->Data().FPPlateThk, thk);
    EXPECT_TRUE(fp->PrintLines.join(QLatin1Char('\n')).contains(QStringLiteral("x ") + QString::number(thk)))
        << fp->PrintLines.join(QLatin1Char('\n')).toStdString();

    answers.push_back(mrCancel);
    d->WebPlateThk()->setValue(d->WebPlateThk()->value() + 2);
    d->close();
    QApplication::processEvents();
    EXPECT_EQ(CurrentFPSpliceEditor(), d) << "Cancel keeps the editor";
}

TEST_F(EPSpliceEditor, MovingToAnotherItemSettlesTheOldItemFirst)
{
    auto* other = dynamic_cast<TVTEPSpliceItem*>(GetItemList().CreateItem(EPSplice));
    ASSERT_NE(other, nullptr);
    TVTEPSpliceEditDlg* d = Edit();
    ASSERT_NE(d, nullptr);
    const int ht = ep->Data().EPPlateHt;
    const int otherHt = other->Data().EPPlateHt;
    d->PlateHt()->setValue(ht + 100);
    // Cancel: the editor stays on item 14 with its edit.
    answers.push_back(mrCancel);
    d->SetItemId(other->Id());
    EXPECT_EQ(d->ItemId(), ep->Id());
    EXPECT_EQ(d->PlateHt()->value(), ht + 100);
    // No: item 14 keeps its record, and the other item's values are shown before any input.
    answers.push_back(mrNo);
    d->SetItemId(other->Id());
    EXPECT_EQ(d->ItemId(), other->Id());
    EXPECT_EQ(ep->Data().EPPlateHt, ht);
    EXPECT_EQ(d->PlateHt()->value(), other->Data().EPPlateHt);
    d->Apply();
    EXPECT_EQ(ep->Data().EPPlateHt, ht) << "Apply never writes into the old item's record";
    EXPECT_GE(other->Data().EPPlateHt, otherHt);
    EXPECT_EQ(confirms.size(), 2);
}

// Both editors open on the monitor even when the position kept from the last run lies far off it
// (another screen layout): each is pulled onto its monitor when it shows.
TEST_F(EPSpliceEditor, EditorsOpenedOffTheMonitorArePulledOntoIt)
{
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    auto* fp = dynamic_cast<TVTFPSpliceItem*>(GetItemList().GetItem(14));
    ASSERT_NE(fp, nullptr);
    for (bool flangePlate : {false, true}) {
        SetSettingInt(cfgSpliceEditLeft, work.right() + 2000);
        SetSettingInt(cfgSpliceEditTop, work.bottom() + 1500);
        QDialog* d =
            flangePlate ? static_cast<QDialog*>(EditFPSplice(fp->Id())) : static_cast<QDialog*>(Edit());
        ASSERT_NE(d, nullptr);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        const QRect f = d->frameGeometry();
        EXPECT_TRUE(work.contains(f.topLeft()))
            << (flangePlate ? "flange plate " : "end plate ") << f.x() << "," << f.y() << " on "
            << work.width() << "x" << work.height();
        d->close();
        QApplication::processEvents();
    }
}

} // namespace
