// The connection editor in the main window on the offscreen platform, with scripted prompts: Apply
// without an edit keeps the data, the angle and bolt lists, a beam item's reaction as the load, the
// notch limits of a beam-web support, and the questions about unapplied changes. Both pages are
// grabbed to PNG files in the build folder.

#include "connections/ui/ConnEditDlg.h"
#include "connections/BaseConnect.h"
#include "connections/ConnFields.h"
#include "connections/ui/ConnViewerPort.h"
#include "core/MainFlags.h"
#include "core/MainLink.h"
#include "core/MsgStringList.h"
#include "core/NumberLocale.h"
#include "core/Settings.h"
#include "core/UserPrompts.h"
#include "fakes/FakeClock.h"
#include "fakes/LibraryNotes.h"
#include "fakes/RecordingPrompts.h"
#include "project/FieldDomain.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/SteelCatalogue.h"
#include "project/ui/SectionPicker.h"
#include "shell/ui/MainWin.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <algorithm>
#include <deque>
#include <ostream>

#include <gtest/gtest.h>

// Readable texts in the test messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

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
}

class EditDlgLoadedMainWin : public MainWin
{
public:
    using MainWin::MainWin;

protected:
    bool SectionsLoaded() const override { return true; }
};

class ConnEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString sections = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta");
        if (!SteelCatalogue().SteelLoaded())
            LoadSteelDataFile(sections);
        Settings() = SettingsStore{};
        Settings().setLoadTimeStartValues(ScreenSize{1200, 900});
        Settings().setUnitStartValues(ScreenSize{1200, 900});
        Flags() = MainFlags{};
        RegisterConnectionKinds(ItemKinds());
        MainWinEnv env;
        env.arguments = {QStringLiteral("/usr/bin/vantrose")};
        win = std::make_unique<EditDlgLoadedMainWin>(env);
        conns = std::make_unique<ConnViewerPort>(win->MdiArea());
        SetConnWindowPort(conns.get());
        win->resize(1200, 900);
        win->show();
        // A steel beam item 90 placed before the connections, as the main window lists it: a
        // 254x146x31 UB with factored reactions R1 66.5 kN and R2 40 kN.
        MainLink* link = MainLink::current();
        link->setHandler(Msg::wmListSteelBeamsBefore, [](MsgParam, MsgParam l) -> MsgResult {
            if (auto* list = ResultAsObject<MsgStringList>(l)) {
                list->Clear();
                list->AddObject(QStringLiteral(" 90: STEEL BEAM"), 90);
            }
            return 0;
        });
        link->setHandler(Msg::wmGetItemR1Total, [](MsgParam w, MsgParam) {
            return w == 90 ? FloatResult(66.5f) : FloatMissingResult();
        });
        link->setHandler(Msg::wmGetItemR2Total, [](MsgParam w, MsgParam) {
            return w == 90 ? FloatResult(40.0f) : FloatMissingResult();
        });
        link->setHandler(Msg::wmGetItemSteelSection, [](MsgParam w, MsgParam) -> MsgResult {
            return w == 90 ? ObjectResult(FindSection(QStringLiteral("254x146x31 UB"))) : 0;
        });
        a = Add(WebCleat);
        b = Add(EndPlate);
        SetConnEditConfirm([this](const QString& caption, const QString& message) {
            confirms << caption + QStringLiteral(": ") + message;
            const int answer = confirmAnswers.empty() ? mrNo : confirmAnswers.front();
            if (!confirmAnswers.empty())
                confirmAnswers.pop_front();
            return answer;
        });
    }
    void TearDown() override
    {
        if (TConnEditDlg* d = CurrentConnEditor())
            d->close(); // unapplied changes are abandoned
        QApplication::processEvents();
        SetConnEditConfirm({});
        win->MdiArea()->closeAllSubWindows();
        QApplication::processEvents();
        SetConnWindowPort(nullptr);
        GetItemList().ZapItems();
        conns.reset();
        win.reset();
    }
    TBaseConnect* Add(TItemTypes kind)
    {
        auto* c = dynamic_cast<TBaseConnect*>(GetItemList().CreateItem(kind));
        c->Data.SupportedSecName = QStringLiteral("254x146x31 UB");
        c->Data.SupportSecName = QStringLiteral("203x203x46 UC");
        c->Data.ConnTo = cnStnFlange;
        c->Data.ConnLoad = 152.5f;
        c->Data.Bolt.Diam = 22;
        c->Data.PlateLen = 160;
        c->Data.TopCl = 20;
        c->Data.PlateWid = kind == WebCleat ? 90 : 150;
        c->Data.PlateThk = kind == WebCleat ? 10 : 8;
        c->Data.Location = QStringLiteral("Grid C2");
        c->Data.Notes = QStringList{QStringLiteral("Note one")};
        return c;
    }
    TConnEditDlg* Edit(TBaseConnect* c)
    {
        TConnEditDlg* d = EditConn(c->Id());
        QApplication::processEvents();
        return d;
    }
    static QString SaveLines(TBaseConnect* c)
    {
        QStringList ts;
        c->AddSaveLines(ts);
        return ts.join(QLatin1Char('\n'));
    }

    test::FakeClock clock;
    test::RecordingPrompts prompts;
    std::unique_ptr<EditDlgLoadedMainWin> win;
    std::unique_ptr<ConnViewerPort> conns;
    std::deque<int> confirmAnswers;
    QStringList confirms;
    TBaseConnect* a = nullptr;
    TBaseConnect* b = nullptr;
};

TEST_F(ConnEditor, ApplyWithoutAnEditKeepsTheData)
{
    for (TBaseConnect* c : {a, b}) {
        const QString before = SaveLines(c);
        TConnEditDlg* d = Edit(c);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->BoltDiam()->currentText(), QStringLiteral("M22"));
        EXPECT_EQ(d->LoadEdit()->text(), QStringLiteral("152.5"));
        EXPECT_FALSE(d->Changed());
        d->Apply();
        EXPECT_EQ(c->Data.Bolt.Diam, 22);
        EXPECT_FLOAT_EQ(c->Data.ConnLoad, 152.5f);
        EXPECT_EQ(SaveLines(c), before);
        EXPECT_FALSE(d->Changed());
    }
}

// A whole number refused when the project file was read fails the connection and is saved as
// read. The editor shows it as read, in its own field: Apply refuses it (naming the field) until it
// is corrected, and the corrected value is applied and checked.
TEST_F(ConnEditor, AValueRefusedInTheFileIsShownAndMustBeCorrected)
{
    for (TBaseConnect* c : {a, b}) {
        c->RefuseFileValue(QStringLiteral("fn"), QStringLiteral("number of bolts"), QStringLiteral("four"),
                           QStringLiteral("is not a whole number"));
        c->Check();
        EXPECT_TRUE(c->PrjMgrLine().startsWith(QStringLiteral("!!! "))) << qPrintable(c->PrjMgrLine());
        EXPECT_TRUE(c->PrintLines.last().contains(
            QStringLiteral("Member fails: Number of bolts \"four\" is not a whole number")))
            << qPrintable(c->PrintLines.last());
        EXPECT_TRUE(SaveLines(c).contains(QStringLiteral("fn [bolts]=four")));
        TConnEditDlg* d = Edit(c);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->BoltNo()->text(), QStringLiteral("four"));
        const std::size_t shown = prompts.shown.size();
        EXPECT_FALSE(d->Apply());
        ASSERT_EQ(prompts.shown.size(), shown + 1);
        EXPECT_EQ(prompts.shown.back().text,
                  QStringLiteral("Invalid value entered. Number of bolt rows \"four\": is not a number "
                                 "(allowed: 1 to 15)"));
        EXPECT_TRUE(c->HasRefusedValues());
        EXPECT_TRUE(SaveLines(c).contains(QStringLiteral("fn [bolts]=four")));
        d->BoltNo()->setText(QStringLiteral("3"));
        EXPECT_TRUE(d->Apply());
        EXPECT_FALSE(c->HasRefusedValues());
        EXPECT_EQ(c->Data.Bolt.No, 3);
        EXPECT_TRUE(SaveLines(c).contains(QStringLiteral("fn [bolts]=3")));
        // Checked again on its bolts: the refusal is gone from the report, and the line is marked
        // failing only when the connection's capacity is below its load.
        EXPECT_FALSE(c->PrintLines.join(QLatin1Char('\n')).contains(QStringLiteral("\"four\"")));
        EXPECT_EQ(c->PrjMgrLine().startsWith(QStringLiteral("!!! ")), c->UltLoad < c->FactLoad)
            << qPrintable(c->PrjMgrLine());
    }
}

// Every whole-number field of each kind's pages: an empty text, letters, a negative, one past the
// limit and one with more digits than the limit are refused with the field named and its range;
// the text stays in the field, which takes the focus, and nothing of the page reaches the item
// (another field changed with it is not applied either). A value within the range is applied.
TEST_F(ConnEditor, EveryNumberFieldRefusesWhatItCannotUse)
{
    TBaseConnect* fin = Add(FinPlate);
    // Into a beam's web, so that its notch boxes take values (a connection to a column has them
    // disabled).
    fin->Data.ConnTo = cnBeamWeb;
    fin->Data.SupportSecName = QStringLiteral("406x178x54 UB");
    for (TBaseConnect* c : {a, b, fin}) {
        const QString before = SaveLines(c);
        TConnEditDlg* d = Edit(c);
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d->ItemId(), c->Id());
        const auto fields = d->NumberFields();
        ASSERT_GE(fields.size(), c->Data.ConnTo == cnBeamWeb ? 9u : 6u);
        for (const auto& [name, box] : fields) {
            const int hi = box->maximum();
            const QString texts[] = {QString(), QStringLiteral("abc"), QStringLiteral("-5"),
                                     QString::number(hi + 1), QString::number(hi) + QStringLiteral("9")};
            for (const QString& text : texts) {
                SCOPED_TRACE((c->Data.What == WebCleat   ? "cleat "
                              : c->Data.What == EndPlate ? "end plate "
                                                         : "fin plate ") +
                             name.toStdString() + " \"" + text.toStdString() + "\"");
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
                // (A notch box into a beam's web names where its least value comes from after the range;
                // a value outside the field's declared domain is named in the reader's words, "is
                // outside 0 to 999 mm".)
                const QString unit = box->unit().isEmpty() ? QString() : QStringLiteral(" mm");
                EXPECT_TRUE(message.endsWith(QStringLiteral(" to %1%2)").arg(hi).arg(unit)) ||
                            message.endsWith(QStringLiteral(" to %1%2").arg(hi).arg(unit)) ||
                            message.contains(QStringLiteral(" to %1 mm, the least ").arg(hi)))
                    << message.toStdString();
                EXPECT_EQ(box->text(), text);
                EXPECT_EQ(d->focusWidget(), box);
                EXPECT_TRUE(d->Changed());
                EXPECT_EQ(SaveLines(c), before);
            }
        }
        // Within the range: applied as typed (the fin plate width of 99999 once became 9999).
        d->Undo();
        fields.back().second->setText(QStringLiteral("7"));
        EXPECT_TRUE(d->Apply());
        EXPECT_EQ(d->FirstFieldProblem(), QString());
        EXPECT_EQ(fields.back().second->text(), QStringLiteral("7"));
        d->close();
        QApplication::processEvents();
    }
    // The fin plate width of the issue: 99999 is refused, not cut to 9999.
    TConnEditDlg* d = Edit(fin);
    ASSERT_NE(d, nullptr);
    d->FinPlateWidth()->setText(QStringLiteral("99999"));
    EXPECT_EQ(d->FinPlateWidth()->text(), QStringLiteral("99999"));
    EXPECT_FALSE(d->Apply());
    EXPECT_EQ(prompts.shown.back().text,
              QStringLiteral("Invalid value entered. Fin plate width \"99999\": is outside 0 to 9999 mm"));
    EXPECT_EQ(fin->Data.PlateWid, 150);
    d->FinPlateWidth()->setText(QStringLiteral("12345"));
    EXPECT_FALSE(d->Apply());
    d->FinPlateWidth()->setText(QStringLiteral("120"));
    EXPECT_TRUE(d->Apply());
    EXPECT_EQ(fin->Data.PlateWid, 120);
}

// Every number box of the editor takes exactly what the project file's reader takes for its
// field: the same domain, probed at 0, -0, empty, each end of the range and one beyond, huge and
// non-finite texts, a decimal comma and a ";". (The bolt count once took 1 to 15 here while a file
// gave 0 or 16 to 100 without a word, and the pitch took 0 here that the sheet then failed.)
TEST_F(ConnEditor, EveryBoxTakesTheDomainTheFileReaderTakes)
{
    TBaseConnect* fin = Add(FinPlate);
    const struct {
        TBaseConnect* item;
        ConnSpin* (TConnEditDlg::*box)() const;
        const FieldDomain& domain;
    } cases[] = {
        {a, &TConnEditDlg::TopClearance, kConnTopCl},
        {a, &TConnEditDlg::NotchDepthTop, kConnNotchTop},
        {a, &TConnEditDlg::NotchDepthBottom, kConnNotchBottom},
        {a, &TConnEditDlg::NotchLength, kConnNotchLen},
        {a, &TConnEditDlg::BoltNo, kConnBolts},
        {a, &TConnEditDlg::BoltPitch, kConnPitch},
        {a, &TConnEditDlg::BoltOffset, kConnOffset},
        {a, &TConnEditDlg::EndClearance, kConnEndCl},
        {a, &TConnEditDlg::CleatLength, kConnPlateLen},
        {b, &TConnEditDlg::EndPlateLength, kConnPlateLen},
        {b, &TConnEditDlg::EndPlateWidth, kConnPlateWid},
        {b, &TConnEditDlg::EndPlateThickness, kConnPlateThk},
        {b, &TConnEditDlg::EndPlateWeld, kConnPlateWeld},
        {fin, &TConnEditDlg::FinPlateLength, kConnPlateLen},
        {fin, &TConnEditDlg::FinPlateWidth, kConnPlateWid},
        {fin, &TConnEditDlg::FinPlateThickness, kConnPlateThk},
        {fin, &TConnEditDlg::FinPlateWeld, kConnPlateWeld},
    };
    for (const auto& c : cases) {
        TConnEditDlg* d = Edit(c.item);
        ASSERT_NE(d, nullptr);
        ConnSpin* box = (d->*c.box)();
        EXPECT_EQ(box->minimum(), c.domain.lo) << c.domain.key;
        EXPECT_EQ(box->maximum(), c.domain.hi) << c.domain.key;
        const int lo = static_cast<int>(c.domain.lo), hi = static_cast<int>(c.domain.hi);
        const QString probes[] = {
            QStringLiteral("0"),     QStringLiteral("-0"),         QString(),
            QString::number(lo),     QString::number(hi),          QString::number(lo - 1),
            QString::number(hi + 1), QStringLiteral("1e308"),      QStringLiteral("nan"),
            QStringLiteral("inf"),   QStringLiteral("1,5"),        QStringLiteral("5;"),
            QStringLiteral(" 12 "),  QStringLiteral("99999999999")};
        for (const QString& p : probes) {
            SCOPED_TRACE(std::string(c.domain.key) + " \"" + p.toStdString() + "\"");
            box->setText(p);
            double v = 0;
            EXPECT_EQ(box->problem().isEmpty(), FieldFileProblem(c.domain, p, v).isEmpty())
                << box->problem().toStdString();
        }
        d->Undo();
        d->close();
        QApplication::processEvents();
    }
}

// A location typed takes the 60 characters the project file's reader takes: one longer is refused
// at Apply naming the field, the text kept; the longest is applied.
TEST_F(ConnEditor, ALocationTypedLongerThanTheReaderTakesIsRefused)
{
    TConnEditDlg* d = Edit(a);
    ASSERT_NE(d, nullptr);
    const QString longer(61, QLatin1Char('y'));
    d->LocationEdit()->setText(longer);
    EXPECT_FALSE(d->Apply());
    EXPECT_EQ(prompts.shown.back().text, QStringLiteral("Invalid value entered. Location \"") + longer +
                                             QStringLiteral("\": is longer than 60 characters"));
    EXPECT_EQ(d->LocationEdit()->text(), longer);
    EXPECT_EQ(a->Data.Location, QStringLiteral("Grid C2"));
    d->LocationEdit()->setText(QString(60, QLatin1Char('y')));
    EXPECT_TRUE(d->Apply());
    EXPECT_EQ(a->Data.Location, QString(60, QLatin1Char('y')));
}

// The load typed for a section given by name: cleared, letters, past 1,000,000 kN either way or
// with more digits than that are refused naming the field and its range; the text stays and
// nothing is applied. 0 asks for the connection's capacity and is applied. A negative load is an
// upward end shear, applied and checked for its magnitude, as the project file's reader and the
// check take it (the editor refused every Apply of a connection read with one).
TEST_F(ConnEditor, TheLoadRefusesWhatItCannotUse)
{
    const QString before = SaveLines(a);
    TConnEditDlg* d = Edit(a);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->LoadEdit()->isEnabled());
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"", "is empty: no load is entered (0 determines the capacity) (allowed: -1000000 to 1000000 kN)"},
        {"abc", "not a number (allowed: -1000000 to 1000000 kN)"},
        {"1000001", "is outside -1000000 to 1000000 kN"},
        {"-1000001", "is outside -1000000 to 1000000 kN"},
        {"99999999", "is outside -1000000 to 1000000 kN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        d->Undo();
        d->LoadEdit()->setText(QString::fromLatin1(c.text));
        d->LoadEdit()->textEdited(d->LoadEdit()->text());
        EXPECT_FALSE(d->Apply());
        EXPECT_EQ(prompts.shown.back().text,
                  QStringLiteral("Invalid load entered. Load carried by connection \"") +
                      QString::fromLatin1(c.text) + QStringLiteral("\": ") + QString::fromLatin1(c.reason));
        EXPECT_EQ(d->LoadEdit()->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(d->focusWidget(), d->LoadEdit());
        EXPECT_EQ(SaveLines(a), before);
    }
    d->LoadEdit()->setText(QStringLiteral("0"));
    EXPECT_TRUE(d->Apply());
    EXPECT_EQ(a->Data.ConnLoad, 0.0f);
    d->LoadEdit()->setText(QStringLiteral("-100"));
    d->LoadEdit()->textEdited(d->LoadEdit()->text());
    EXPECT_TRUE(d->Apply());
    EXPECT_EQ(a->Data.ConnLoad, -100.0f);
    EXPECT_TRUE(a->UpwardLoad());
    EXPECT_DOUBLE_EQ(a->FactLoad, 100.0);
    EXPECT_TRUE(SaveLines(a).contains(QStringLiteral("ful[load]=-100\n")));
}

// A connection read with an upward load (ful[load]=-100) is shown with it, and another field is
// applied with the load kept: the editor takes what the reader takes.
TEST_F(ConnEditor, AnUpwardLoadReadFromTheFileIsKept)
{
    TBaseConnect* fin = Add(FinPlate);
    QString line = QStringLiteral("ful[load]=-100");
    fin->Process(line);
    fin->Check();
    EXPECT_TRUE(fin->PrintLines.join(QLatin1Char('\n'))
                    .contains(QStringLiteral("The load entered is upward (-100 kN)")));
    TConnEditDlg* d = Edit(fin);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->LoadEdit()->text(), QStringLiteral("-100"));
    d->BoltPitch()->setText(QStringLiteral("75"));
    EXPECT_EQ(d->FirstFieldProblem(), QString());
    EXPECT_TRUE(d->Apply());
    EXPECT_EQ(fin->Data.Bolt.Pitch, 75);
    EXPECT_EQ(fin->Data.ConnLoad, -100.0f);
}

// A connection whose entered load the file gave empty (refused by the reader: no load entered) or
// as a word is shown with it as read, and Apply refuses it untouched, in the reader's words: an
// empty load was taken as the 0 kN that determines the capacity, without a word, when another
// field was applied.
TEST_F(ConnEditor, ALoadRefusedOnReadingIsRefusedByApplyInTheSameWords)
{
    for (const char* read : {"", "forty"}) {
        SCOPED_TRACE(read);
        TBaseConnect* fin = Add(FinPlate);
        fin->Data.ConnLoad = 50;
        QString line = QStringLiteral("ful[load]=") + QString::fromLatin1(read);
        fin->Process(line);
        const QString before = SaveLines(fin);
        TConnEditDlg* d = Edit(fin);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->LoadEdit()->text(), QString::fromLatin1(read));
        d->BoltPitch()->setText(QStringLiteral("75"));
        EXPECT_FALSE(d->Apply());
        EXPECT_EQ(prompts.shown.back().text,
                  QStringLiteral("Invalid load entered. Load carried by connection \"") +
                      QString::fromLatin1(read) + QStringLiteral("\": ") +
                      ConnLoadFileProblem(QString::fromLatin1(read)));
        EXPECT_EQ(d->focusWidget(), d->LoadEdit());
        EXPECT_EQ(SaveLines(fin), before);
        EXPECT_FALSE(fin->Data.ConnLoadUnread.isEmpty());
        d->LoadEdit()->setText(QStringLiteral("0"));
        d->LoadEdit()->textEdited(d->LoadEdit()->text());
        EXPECT_TRUE(d->Apply());
        EXPECT_EQ(fin->Data.ConnLoad, 0.0f);
        EXPECT_TRUE(fin->Data.ConnLoadUnread.isEmpty());
        d->close();
    }
}

// A plate or a weld of 0 mm is none: refused, naming the field, the value and what is allowed (it
// was applied and failed as "thinner than 0.15a"). A plate length of 0 lets the program lay the
// length out: the editor says so beside the box, and after Apply the length used, with the sheet
// saying the same (it returned to 310 without a word); where none fits, both say so with the limit.
// By hand, 305x165x40 UB (D 303.4, T 10.2, r 8.9) with M20 at 70 mm, a = 50, 20 mm below the top:
// lengths from 0.6 D = 182.0 mm, 190 mm on the 10 mm step, holding two bolts with e1 = 60 >= 2d =
// 40 mm. Each bolt bears 6.0 x 20 x 460/1000 = 55.2 kN on the web (less than the plate's 73.6 and
// the bolt's 91.9); two carry 2 x 55.2/sqrt(1 + (0.714 x 2)^2) = 63.3 kN, enough for 50 kN: 190 mm
// with 2 bolts. For 152.5 kN: three (from 220 mm) carry 3 x 55.2/sqrt(1 + (0.357 x 3)^2) = 113.0
// kN; four need 3 x 70 + 80 = 290 mm, beyond the 303.4 - 19.1 - 20 = 264.3 mm the lower root leaves
// (and there the bottom bolt is within 2d of the web's edge): none fits.
TEST_F(ConnEditor, PlateZerosRefusedOrSaidWhatTheyDo)
{
    TBaseConnect* fin = Add(FinPlate);
    fin->Data.SupportedSecName = QStringLiteral("305x165x40 UB");
    fin->Data.PlateWid = 90;
    fin->Data.Bolt.Diam = 20;
    fin->Data.ConnLoad = 50;
    fin->Check();
    TConnEditDlg* d = Edit(fin);
    ASSERT_NE(d, nullptr);
    const struct {
        ConnSpin* box;
        const char* message;
    } zeros[] = {
        {d->FinPlateThickness(), "Invalid value entered. Fin plate thickness \"0\": is outside 1 to 100 mm"},
        {d->FinPlateWeld(), "Invalid value entered. Fin plate weld size \"0\": is outside 1 to 100 mm"},
        // No bolts is no bolt group (it was applied and saved, and only the sheet said so).
        {d->BoltNo(), "Invalid value entered. Number of bolt rows \"0\": is outside 1 to 15"},
    };
    const int bolts = fin->Data.Bolt.No;
    for (const auto& z : zeros) {
        SCOPED_TRACE(z.message);
        d->Undo();
        z.box->setText(QStringLiteral("0"));
        EXPECT_FALSE(d->Apply());
        EXPECT_EQ(prompts.shown.back().text, QString::fromUtf8(z.message));
        EXPECT_EQ(d->focusWidget(), z.box);
        EXPECT_EQ(fin->Data.PlateThk, 8);
        EXPECT_EQ(fin->Data.WeldSize, 8);
        EXPECT_EQ(fin->Data.Bolt.No, bolts);
    }
    d->Undo();
    const auto hints = d->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(hints.begin(), hints.end(), [](const QLabel* l) {
        return l->text() == QStringLiteral("0: laid out for the beam");
    }));
    EXPECT_TRUE(d->LengthTakenLabel()->isHidden());
    d->FinPlateLength()->setText(QStringLiteral("0"));
    EXPECT_TRUE(d->Apply());
    EXPECT_EQ(fin->Data.PlateLen, 190);
    EXPECT_EQ(fin->Data.Bolt.No, 2);
    EXPECT_EQ(d->FinPlateLength()->text(), QStringLiteral("190"));
    const QString note = QStringLiteral(
        "Fin plate length: 0 mm typed, 190 mm with 2 bolts used (laid out by the "
        "program for 305x165x40 UB: the least length on a 10 mm step that passes every check)");
    EXPECT_EQ(d->LengthTakenLabel()->text(), note);
    EXPECT_FALSE(d->LengthTakenLabel()->isHidden());
    EXPECT_FALSE(fin->PrjMgrLine().startsWith(QStringLiteral("!!! ")));
    fin->Refresh(0); // said at every recalculation while the length is the program's
    EXPECT_TRUE(fin->PrintLines.contains(note));
    EXPECT_TRUE(SaveLines(fin).contains(
        QStringLiteral("fl [plate/cleat length: 0 typed, laid out by the program]=190")));
    // The editor's maximum is the limit the layout keeps to.
    d->Pages()->setCurrentIndex(1);
    d->UpdateDataLabels();
    EXPECT_EQ(
        d->MaxCleatLabel()->text(),
        QStringLiteral("Maximum cleat/plate length = 264mm (clear of the beam's lower root below the 20 mm "
                       "top clearance)"));
    // A load no length carries: laid out again, and said with the limit.
    d->LoadEdit()->setText(QStringLiteral("152.5"));
    d->LoadEdit()->textEdited(d->LoadEdit()->text());
    EXPECT_TRUE(d->Apply());
    const QString none = QStringLiteral(
        "Fin plate length: 0 mm typed: no length from 190 to 260 mm passes every check (at most 264 mm "
        "possible: clear of the beam's lower root below the 20 mm top clearance); 260 mm with 3 bolts "
        "checked below");
    EXPECT_EQ(d->LengthTakenLabel()->text(), none);
    EXPECT_TRUE(fin->PrintLines.contains(none));
    EXPECT_TRUE(fin->PrjMgrLine().startsWith(QStringLiteral("!!! ")));
    // A length typed is the engineer's, even the one laid out typed again: nothing more is said.
    d->LoadEdit()->setText(QStringLiteral("50"));
    d->LoadEdit()->textEdited(d->LoadEdit()->text());
    EXPECT_TRUE(d->Apply());
    EXPECT_EQ(d->FinPlateLength()->text(), QStringLiteral("190"));
    d->FinPlateLength()->setText(QStringLiteral("19"));
    d->FinPlateLength()->setText(QStringLiteral("190"));
    EXPECT_TRUE(d->Apply());
    EXPECT_FALSE(fin->Data.LengthFromZero);
    EXPECT_EQ(fin->Data.PlateLen, 190);
    EXPECT_TRUE(d->LengthTakenLabel()->isHidden());
    EXPECT_TRUE(SaveLines(fin).contains(QStringLiteral("fl [plate/cleat length]=190")));
    d->FinPlateLength()->setText(QStringLiteral("250"));
    EXPECT_TRUE(d->Apply());
    EXPECT_FALSE(fin->PrintLines.join(QLatin1Char('\n')).contains(QStringLiteral("0 mm typed")));
    EXPECT_TRUE(d->LengthTakenLabel()->isHidden());
}

// A notch the check took otherwise than typed is said beside the notch boxes with both values, the
// boxes holding the notch checked; a notch typed again is the one typed now.
TEST_F(ConnEditor, ANotchTakenOtherwiseIsSaidWithBoth)
{
    a->Data.NL = 100;
    a->Data.NDT = 30;
    a->Data.NDB = 40;
    a->Check(); // to a column flange: none used
    TConnEditDlg* d = Edit(a);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->NotchDepthBottom()->text(), QStringLiteral("0"));
    EXPECT_FALSE(d->NotchTakenLabel()->isHidden());
    EXPECT_EQ(d->NotchTakenLabel()->text(),
              QStringLiteral(
                  "Notch length: 100 mm typed, none used (a beam connecting to a column is not notched)\n"
                  "Notch depth (top): 30 mm typed, none used (a beam connecting to a column is not "
                  "notched)\n"
                  "Notch depth (bottom): 40 mm typed, none used (a beam connecting to a column is not "
                  "notched)"));
    // Into a beam's web, the notch typed is the one checked: the bottom notch of 40 stays.
    d->BeamWebButton()->setChecked(true);
    d->SupportList()->item(0)->setText(QStringLiteral("406 x 178 x 54 UB"));
    d->SupportList()->setCurrentRow(0);
    d->NotchDepthBottom()->setText(QStringLiteral("40"));
    d->NotchDepthTop()->setText(QStringLiteral("30"));
    d->NotchLength()->setText(QStringLiteral("100"));
    EXPECT_TRUE(d->Apply()) << qPrintable(d->FirstFieldProblem());
    EXPECT_EQ(a->Data.NDB, 40);
    EXPECT_EQ(d->NotchDepthBottom()->text(), QStringLiteral("40"));
    EXPECT_TRUE(d->NotchTakenLabel()->isHidden());
    EXPECT_TRUE(SaveLines(a).contains(QStringLiteral("f- [notch depth bottom]=40")));
}

// A link to no member the lists offer (a project file's fb=99) is shown as read and kept by an
// Apply of another field: nothing takes its place without a word (row 0's section did).
TEST_F(ConnEditor, ALinkToNoMemberIsShownAndKeptUntilAnotherIsChosen)
{
    a->Data.BeamNo = 99;
    a->Check();
    TConnEditDlg* d = Edit(a);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->SupportedList()->count(), 3);
    EXPECT_EQ(d->SupportedList()->currentRow(), 2);
    EXPECT_EQ(d->SupportedList()->currentItem()->text(),
              QStringLiteral("Item 99 as read: not a steel beam before this connection"));
    d->BoltPitch()->setText(QStringLiteral("75"));
    EXPECT_TRUE(d->Apply());
    EXPECT_EQ(a->Data.BeamNo, 99);
    EXPECT_EQ(a->Data.Bolt.Pitch, 75);
    EXPECT_TRUE(SaveLines(a).contains(QStringLiteral("fb [supported beam]=99")));
    // The beam listed is chosen: the link is the beam's.
    d->SupportedList()->setCurrentRow(1);
    EXPECT_TRUE(d->Apply());
    EXPECT_EQ(a->Data.BeamNo, 90);
}

// A location is shown as typed, never read as markup.
TEST_F(ConnEditor, TheLocationShowsAsTyped)
{
    a->Data.Location = QStringLiteral("Bay <2> & <b>north</b> x<y");
    TConnEditDlg* d = Edit(a);
    ASSERT_NE(d, nullptr);
    d->Pages()->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(d->LocationEdit()->text(), QStringLiteral("Bay <2> & <b>north</b> x<y"));
    const auto labels = d->findChildren<QLabel*>();
    const auto shown = std::find_if(labels.begin(), labels.end(), [](const QLabel* l) {
        return l->text() == QStringLiteral("Location: Bay <2> & <b>north</b> x<y");
    });
    ASSERT_NE(shown, labels.end());
    EXPECT_EQ((*shown)->textFormat(), Qt::PlainText);
    // A location longer than 60 characters is kept whole.
    const QString longer = QString(80, QLatin1Char('x'));
    a->Data.Location = longer;
    d->Undo();
    EXPECT_EQ(d->LocationEdit()->text(), longer);
    d->EndClearance()->setText(QStringLiteral("12"));
    EXPECT_TRUE(d->Apply());
    EXPECT_EQ(a->Data.Location, longer);
}

// A value the project file gave outside the box's range (the top clearance measured the other way)
// is kept when the field is left alone, and the notch depth below the least for a beam-web support
// is refused with the members' figure.
TEST_F(ConnEditor, UntouchedValuesStayAndTheNotchLimitComesFromTheMembers)
{
    a->Data.TopCl = -20;
    a->Data.ConnTo = cnBeamWeb;
    a->Data.SupportSecName = QStringLiteral("406 x 178 x 54 UB");
    a->Data.EndCl = 10;
    a->Data.NDT = 30;
    TConnEditDlg* d = Edit(a);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->TopClearance()->text(), QStringLiteral("-20"));
    d->EndClearance()->setText(QStringLiteral("12"));
    EXPECT_TRUE(d->Apply());
    EXPECT_EQ(a->Data.TopCl, -20);
    EXPECT_EQ(a->Data.EndCl, 12);
    // The least depth the check keeps: Trunc(21.1 + 2) = 23 mm, the supporting beam's flange and
    // root (BeamWebSupportSetsTheNotchLimitAndMaximumLength).
    d->NotchDepthTop()->setText(QStringLiteral("22"));
    EXPECT_FALSE(d->Apply());
    EXPECT_EQ(prompts.shown.back().text,
              QStringLiteral(
                  "Invalid value entered. Notch depth (top) \"22\": less than 23 mm (allowed: 23 to 999 mm, "
                  "the least notch depth for these members)"));
    EXPECT_EQ(d->NotchDepthTop()->text(), QStringLiteral("22"));
    EXPECT_EQ(d->Pages()->currentIndex(), 1);
    d->NotchDepthTop()->setText(QStringLiteral("23"));
    EXPECT_TRUE(d->Apply());
    EXPECT_EQ(a->Data.NDT, 23); // kept as typed, never raised by the check
}

// One least notch on every path, for every supporting section of the catalogue and each end
// clearance: the least the editor's boxes take (their arrows and Apply) is the figure the check
// raises a smaller notch to, the one a project file's notch is read with. Fault pinned: with T + r
// = 28.3 mm the editor took 29 mm while a 28 read from a file was raised to 30.
TEST_F(ConnEditor, TheLeastNotchIsOneFigureInTheBoxesAtApplyAndForANotchRead)
{
    a->Data.ConnTo = cnBeamWeb;
    a->Data.SupportSecName = QStringLiteral("406 x 178 x 54 UB");
    // (Gathered deeper than any least swept: a field left as gathered is kept, not asked.)
    a->Data.NL = 300;
    a->Data.NDT = 150;
    a->Check();
    TConnEditDlg* d = Edit(a);
    ASSERT_NE(d, nullptr);
    d->Pages()->setCurrentIndex(1);
    QStringList faults;
    int swept = 0;
    for (int i = 0; i < SectionCount(); ++i) {
        TStlSection* s = SectionAt(i);
        if (!s || !s->IsIBeam() || s->Depth < 254.0f)
            continue;
        for (const int endCl : {0, 10, 25}) {
            ++swept;
            const QString name = s->Name();
            d->SupportList()->item(0)->setText(name);
            d->SupportList()->setCurrentRow(0);
            d->EndClearance()->setText(QString::number(endCl));
            d->UpdateDataLabels();
            const int boxLeast = static_cast<int>(d->NotchDepthTop()->minimum());
            const int lengthLeast = static_cast<int>(d->NotchLength()->minimum());
            const int bottomLeast = static_cast<int>(d->NotchDepthBottom()->minimum());
            // Apply refuses one below and takes the least.
            d->NotchLength()->setText(QString::number(lengthLeast));
            d->NotchDepthBottom()->setText(QString::number(bottomLeast));
            d->NotchDepthTop()->setText(QString::number(boxLeast - 1));
            if (d->FirstFieldProblem().isEmpty())
                faults << name + QStringLiteral(": Apply took %1").arg(boxLeast - 1);
            d->NotchDepthTop()->setText(QString::number(boxLeast));
            if (const QString why = d->FirstFieldProblem(); !why.isEmpty())
                faults << name + QStringLiteral(": Apply refused the least %1: ").arg(boxLeast) + why;
            // A notch read below it is raised to it; one at it is kept.
            TConnData& data = a->Data;
            data.SupportSecName = name;
            data.EndCl = endCl;
            data.NotchAsTyped = {};
            for (const int read : {boxLeast - 1, boxLeast}) {
                data.NL = lengthLeast > 0 ? lengthLeast - 1 : 0;
                data.NDT = read;
                data.NDB = bottomLeast > 0 ? bottomLeast - 1 : 0;
                data.NotchAsTyped = {};
                a->Check();
                if (data.NDT != boxLeast || data.NL != lengthLeast || data.NDB != bottomLeast)
                    faults << name +
                                  QStringLiteral(" (end clearance %1): read %2 x %3 (bottom %4), checked "
                                                 "%5 x %6 (bottom %7); the boxes' least %8 x %9 (bottom %10)")
                                      .arg(endCl)
                                      .arg(data.NotchAsTyped.set ? data.NotchAsTyped.NL : data.NL)
                                      .arg(read)
                                      .arg(data.NotchAsTyped.set ? data.NotchAsTyped.NDB : data.NDB)
                                      .arg(data.NL)
                                      .arg(data.NDT)
                                      .arg(data.NDB)
                                      .arg(lengthLeast)
                                      .arg(boxLeast)
                                      .arg(bottomLeast);
            }
        }
    }
    EXPECT_GT(swept, 100);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n"
                                  << qPrintable(faults.mid(0, 20).join(QLatin1Char('\n')));
}

// Escape is Close: with nothing unapplied it closes at once; with changes it asks, and Cancel
// keeps the editor and its text.
TEST_F(ConnEditor, EscapeClosesAsCloseDoes)
{
    TConnEditDlg* d = Edit(a);
    ASSERT_NE(d, nullptr);
    d->BoltPitch()->setText(QStringLiteral("75"));
    confirmAnswers.push_back(mrCancel);
    PressEscape(d);
    QApplication::processEvents();
    EXPECT_EQ(confirms, QStringList{QStringLiteral("Item 1: Connection data has changed")});
    EXPECT_EQ(CurrentConnEditor(), d);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->BoltPitch()->text(), QStringLiteral("75"));
    // Apply answered with a value that cannot be used: refused, the editor stays.
    d->BoltPitch()->setText(QStringLiteral("7x5"));
    confirmAnswers.push_back(mrYes);
    PressEscape(d);
    QApplication::processEvents();
    EXPECT_EQ(CurrentConnEditor(), d);
    EXPECT_EQ(a->Data.Bolt.Pitch, 70);
    d->BoltPitch()->setText(QStringLiteral("75"));
    confirmAnswers.push_back(mrYes);
    PressEscape(d);
    QApplication::processEvents();
    EXPECT_EQ(CurrentConnEditor(), nullptr);
    EXPECT_EQ(a->Data.Bolt.Pitch, 75);
    // Nothing unapplied: no question.
    d = Edit(b);
    ASSERT_NE(d, nullptr);
    const int asked = confirms.size();
    PressEscape(d);
    QApplication::processEvents();
    EXPECT_EQ(CurrentConnEditor(), nullptr);
    EXPECT_EQ(confirms.size(), asked);
}

TEST_F(ConnEditor, AngleListsFollowTheSizeAndTheWidth)
{
    a->Data.PlateWid = 100;
    a->Data.PlateThk = 15;
    TConnEditDlg* d = Edit(a);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->AngleSize()->currentText(), QStringLiteral("100 x 100"));
    EXPECT_EQ(d->AngleThk()->currentText(), QStringLiteral("15"));
    // 70 x 70 offers 6 and 7: the fourth thickness no longer exists, the first is chosen.
    d->AngleSize()->setCurrentText(QStringLiteral("70 x 70"));
    EXPECT_EQ(d->AngleThk()->currentText(), QStringLiteral("6"));
    EXPECT_TRUE(d->Changed());
    d->Apply();
    EXPECT_EQ(a->Data.PlateWid, 70);
    EXPECT_EQ(a->Data.PlateThk, 6);
    // A width of 120 finds "120 x 120".
    a->Data.PlateWid = 120;
    d->Undo();
    EXPECT_EQ(d->AngleSize()->currentText(), QStringLiteral("120 x 120"));
    // A size or thickness the tables do not offer (an older file's 95 x 95 x 9) is shown and kept as
    // it is: Apply of another field changed it to the first size and thickness without a word.
    a->Data.PlateWid = 95;
    a->Data.PlateThk = 9;
    d->Undo();
    EXPECT_EQ(d->AngleSize()->currentText(), QStringLiteral("95 x 95"));
    EXPECT_EQ(d->AngleThk()->currentText(), QStringLiteral("9"));
    d->LocationEdit()->setText(QStringLiteral("Grid C3"));
    EXPECT_TRUE(d->Apply());
    EXPECT_EQ(a->Data.PlateWid, 95);
    EXPECT_EQ(a->Data.PlateThk, 9);
    // Another size offers its own thicknesses.
    d->AngleSize()->setCurrentText(QStringLiteral("90 x 90"));
    EXPECT_EQ(d->AngleThk()->count(), 4);
}

TEST_F(ConnEditor, ABeamItemGivesItsReactionAndDisablesTheLoad)
{
    TConnEditDlg* d = Edit(a);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->SupportedList()->count(), 2);
    EXPECT_TRUE(d->LoadEdit()->isEnabled());
    EXPECT_FALSE(d->R1Button()->isEnabled());
    d->SupportedList()->setCurrentRow(1);
    EXPECT_EQ(d->LoadEdit()->text(), QStringLiteral("66.5"));
    EXPECT_FALSE(d->LoadEdit()->isEnabled());
    EXPECT_FALSE(d->Select1Button()->isEnabled());
    EXPECT_TRUE(d->R2Button()->isEnabled());
    d->R2Button()->setChecked(true);
    EXPECT_EQ(d->LoadEdit()->text(), QStringLiteral("40"));
    d->Apply();
    EXPECT_EQ(a->Data.BeamNo, 90);
    EXPECT_EQ(a->Data.ReactNo, 2);
    // Row 0 again: the section by name, its button and grade back.
    d->SupportedList()->setCurrentRow(0);
    EXPECT_TRUE(d->Select1Button()->isEnabled());
    EXPECT_TRUE(d->Grade1()->isEnabled());
}

// The load box shows a reaction or a load with the sheets' rounding: a half-way figure at three
// decimals as its decimals read (the binary value of 1.2345 lies below the tie and printed 1.234;
// the sheet's writer gives 1.235), "." for the evaluator in any locale, trailing zeros dropped.
TEST(ConnLoadTextRows, HalfWayFiguresAsTheirDecimalsRead)
{
    const struct {
        double load;
        const char* text;
        const char* source;
    } rows[] = {
        {1.2345, "1.235", "half-way, binary value below the tie"},
        {20.0005, "20.001", "half-way, binary value below the tie"},
        {1.0005, "1.001", "half-way, binary value below the tie"},
        {2.0015, "2.002", "half-way, binary value above the tie"},
        {-20.0005, "-20.001", "upward load: away from zero"},
        {20.0004, "20", "below the half: trailing zeros dropped"},
        {66.5, "66.5", "trailing zeros dropped"},
        {std::nan(""), "0", "no figure"},
    };
    NumberLocale comma;
    comma.decimalSeparator = QLatin1Char(',');
    comma.thousandSeparator = QLatin1Char('.');
    SetNumberLocale(comma);
    for (const auto& r : rows)
        EXPECT_EQ(ConnLoadText(r.load), QString::fromLatin1(r.text)) << r.source;
    SetNumberLocale(NumberLocale::english());
}

// 254x146x31 UB (D 251.4, d 219.0) into the web of a 406x178x54 UB (D 402.6, d 360.4, r 10.2),
// end clearance 10: m1 = (251.4 - 219.0)/2 = 16.2 -> 17 -> 18 (even); c = max(10.2 - 10, 0) = 0.2,
// m2 = ceil(21.1 - sqrt(10.2^2 - 0.2^2)) = ceil(10.90) = 11. The longest plate is the one the
// detailing rules take: 20 mm below the top is above the 30 mm notch, where no plate lies alongside
// the web (it read 215 mm there, the lower root's 251.4 - 8.6 - 7.6 - 20 = 215.2); 40 mm below the
// top the lower root leaves 235.2 - 40 = 195.2 mm, and a 40 mm bottom notch 251.4 - 40 - 40 =
// 171.4 mm (it once read 219 + 18 - 11 = 226, which the check failed). The least
// depth is the one the check raises a smaller one to, Trunc(T + r + 2) of the supporting beam's
// 10.9 + 10.2 = 21.1: 23 (a depth of 18 to 21 was taken here and raised to 23 by the check; then 22
// was taken here and kept, where a 21 read from a file was raised to 23); the least notch length
// (177.7 - 7.7)/2 + 6 = 91, + 1 - 10 = 82; no bottom notch (251.4 <= 402.6 - 21.1).
TEST_F(ConnEditor, BeamWebSupportSetsTheNotchLimitAndMaximumLength)
{
    a->Data.ConnTo = cnBeamWeb;
    a->Data.SupportSecName = QStringLiteral("406 x 178 x 54 UB");
    a->Data.EndCl = 10;
    a->Data.NDT = 30;
    TConnEditDlg* d = Edit(a);
    ASSERT_NE(d, nullptr);
    d->Pages()->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(d->M1(), 18);
    EXPECT_EQ(d->M2(), 11);
    EXPECT_EQ(d->NotchDepthTop()->minimum(), 23);
    EXPECT_EQ(d->NotchDepthTop()->toolTip(), QStringLiteral("Min required notch depth = 23mm"));
    EXPECT_EQ(d->NotchLength()->minimum(), 82);
    EXPECT_EQ(d->NotchDepthBottom()->minimum(), 0);
    EXPECT_EQ(
        d->MaxCleatLabel()->text(),
        QStringLiteral("Maximum cleat/plate length = 0mm (none alongside the web: the 20 mm top clearance "
                       "is less than the 30 mm top notch)"));
    // It follows the top clearance typed and both notches: 40 mm below the top, the lower root; with
    // a 40 mm bottom notch, the web above it.
    d->TopClearance()->setText(QStringLiteral("40"));
    d->UpdateDataLabels();
    EXPECT_EQ(
        d->MaxCleatLabel()->text(),
        QStringLiteral("Maximum cleat/plate length = 195mm (clear of the beam's lower root below the 40 mm "
                       "top clearance)"));
    d->NotchDepthBottom()->setText(QStringLiteral("40"));
    d->UpdateDataLabels();
    EXPECT_EQ(d->MaxCleatLabel()->text(),
              QStringLiteral("Maximum cleat/plate length = 171mm (alongside the web below the 40 mm top "
                             "clearance and above the 40 mm bottom notch)"));
    EXPECT_TRUE(d->SupportedNameLabel()->text().contains(QStringLiteral("(web thickness = 6.0mm) connects")));
    // A support given by section name has no item number to show.
    EXPECT_TRUE(d->SupportNameLabel()->text().startsWith(QStringLiteral("to web of beam: 406 x 178 x 54 UB")))
        << qPrintable(d->SupportNameLabel()->text());
    // A column flange: no limit.
    d->FlangeButton()->setChecked(true);
    d->UpdateDataLabels();
    EXPECT_EQ(d->NotchDepthTop()->minimum(), 0);
    EXPECT_EQ(d->NotchLength()->minimum(), 0);
    // Not notched, the flat web begins T + r = 8.6 + 7.6 = 16.2 mm below the top: 5 mm down is on the
    // flange, 10 mm on the root radius, and no length lies on the flat web from there (it offered the
    // length between the fillets).
    for (const auto& [top, part] : {std::pair{5, "top flange"}, std::pair{10, "top root radius"}}) {
        d->TopClearance()->setText(QString::number(top));
        d->UpdateDataLabels();
        EXPECT_EQ(
            d->MaxCleatLabel()->text(),
            QStringLiteral("Maximum cleat/plate length = 0mm (none alongside the web: the %1 mm top "
                           "clearance puts the top on the beam's %2 (the flat web begins T + r = 16.2 mm "
                           "below the top))")
                .arg(top)
                .arg(QLatin1String(part)));
    }
    d->TopClearance()->setText(QStringLiteral("40"));
    d->UpdateDataLabels();
    const QString dir = QStringLiteral(VANTROSE_BINARY_DIR "/conn-editor");
    QDir().mkpath(dir);
    d->Pages()->setCurrentIndex(0);
    QApplication::processEvents();
    d->grab().save(dir + QStringLiteral("/members.png"));
    d->Pages()->setCurrentIndex(1);
    QApplication::processEvents();
    d->RedrawPreview();
    d->grab().save(dir + QStringLiteral("/details.png"));
}

// A beam connecting to a column is never notched: the notch boxes, whose values Apply would take
// and the check clear, are disabled at 0 with the reason beside them; into a beam's web they take a
// notch again, the one typed before given back. (They took 100, 30 and 40, which Apply set to 0.)
TEST_F(ConnEditor, NotchBoxesOfAConnectionToAColumnAreDisabledSayingWhy)
{
    TConnEditDlg* d = Edit(a); // to a column flange
    ASSERT_NE(d, nullptr);
    d->Pages()->setCurrentIndex(1);
    QApplication::processEvents();
    for (ConnSpin* box : {d->NotchDepthTop(), d->NotchDepthBottom(), d->NotchLength()}) {
        EXPECT_FALSE(box->isEnabled());
        EXPECT_EQ(box->text(), QStringLiteral("0"));
    }
    EXPECT_FALSE(d->NotchNoneLabel()->isHidden());
    EXPECT_EQ(d->NotchNoneLabel()->text(), QStringLiteral("Not notched: the beam connects to a column"));
    // Into a beam's web: a notch can be typed.
    d->BeamWebButton()->setChecked(true);
    d->SupportList()->item(0)->setText(QStringLiteral("406 x 178 x 54 UB"));
    d->SupportList()->setCurrentRow(0);
    for (ConnSpin* box : {d->NotchDepthTop(), d->NotchDepthBottom(), d->NotchLength()})
        EXPECT_TRUE(box->isEnabled());
    EXPECT_TRUE(d->NotchNoneLabel()->isHidden());
    d->NotchDepthTop()->setText(QStringLiteral("30"));
    d->NotchLength()->setText(QStringLiteral("100"));
    // A column's web again: 0 shown, disabled; the beam's web once more: the notch typed is back.
    d->ColumnWebButton()->setChecked(true);
    EXPECT_EQ(d->NotchDepthTop()->text(), QStringLiteral("0"));
    EXPECT_FALSE(d->NotchLength()->isEnabled());
    EXPECT_FALSE(d->NotchNoneLabel()->isHidden());
    d->BeamWebButton()->setChecked(true);
    EXPECT_EQ(d->NotchDepthTop()->text(), QStringLiteral("30"));
    EXPECT_EQ(d->NotchLength()->text(), QStringLiteral("100"));
    // Applied to a column, nothing typed is cleared without a word: no notch is asked for or said.
    d->ColumnWebButton()->setChecked(true);
    EXPECT_TRUE(d->Apply()) << qPrintable(d->FirstFieldProblem());
    EXPECT_EQ(a->Data.ConnTo, cnStnWeb);
    EXPECT_EQ(a->Data.NL, 0);
    EXPECT_EQ(a->Data.NDT, 0);
    EXPECT_TRUE(d->NotchTakenLabel()->isHidden());
    EXPECT_FALSE(d->NotchDepthTop()->isEnabled());
}

// The location's "Dwg" box had no job (the drawing never shows the location, and the project file
// keeps no such flag): the editor has no such box, and Apply leaves the flag as it is.
TEST_F(ConnEditor, NoDwgBoxBesideTheLocation)
{
    TConnEditDlg* d = Edit(a);
    ASSERT_NE(d, nullptr);
    const auto boxes = d->findChildren<QCheckBox*>();
    for (const QCheckBox* c : boxes)
        EXPECT_NE(c->text(), QStringLiteral("Dwg"));
    EXPECT_EQ(boxes.size(), 1); // "Show details"
    d->LocationEdit()->setText(QStringLiteral("Grid C3"));
    EXPECT_TRUE(d->Apply());
    EXPECT_EQ(a->Data.Location, QStringLiteral("Grid C3"));
    EXPECT_FALSE(a->Data.ShowLocOnDwg);
}

// "Change section ..." runs the section picker on row 0's name; the section chosen replaces it.
TEST_F(ConnEditor, ChangeSectionTakesThePickersSection)
{
    TConnEditDlg* d = Edit(a);
    ASSERT_NE(d, nullptr);
    QString offered;
    SetSectionPickerDriver([&](TStlCheckDlg& dlg) {
        offered = dlg.SelectedSectionName();
        ASSERT_GT(dlg.SectionList()->topLevelItemCount(), 1);
        dlg.ClickSectionRow(0);
        dlg.OkButton()->click();
    });
    d->Select2Button()->click();
    SetSectionPickerDriver({});
    EXPECT_EQ(offered, QStringLiteral("203 x 203 x 46 UC"));
    const QString chosen = d->SupportList()->item(0)->text();
    ASSERT_NE(chosen, QStringLiteral("203 x 203 x 46 UC")) << "the first row of the list is another section";
    EXPECT_NE(FindSection(CompactSizeText(chosen)), nullptr);
    EXPECT_TRUE(d->Changed());
    d->Apply();
    EXPECT_EQ(a->Data.SupportSecName, CompactSizeText(chosen));
    EXPECT_EQ(a->Data.SupportNo, 0);
}

TEST_F(ConnEditor, ClosingWithUnappliedChangesAsksAndCancelKeepsItOpen)
{
    TConnEditDlg* d = Edit(a);
    ASSERT_NE(d, nullptr);
    d->EndClearance()->setValue(15);
    EXPECT_TRUE(d->Changed());
    EXPECT_TRUE(d->ApplyButton()->isEnabled());
    confirmAnswers.push_back(mrCancel);
    d->close();
    QApplication::processEvents();
    EXPECT_EQ(confirms, QStringList{QStringLiteral("Item 1: Connection data has changed")});
    EXPECT_EQ(CurrentConnEditor(), d);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(a->Data.EndCl, 10);
    // Yes applies and closes.
    confirmAnswers.push_back(mrYes);
    d->close();
    QApplication::processEvents();
    EXPECT_EQ(a->Data.EndCl, 15);
    EXPECT_EQ(CurrentConnEditor(), nullptr);
}

TEST_F(ConnEditor, SwitchingToAnotherItemAsksToCommitFirst)
{
    TConnEditDlg* d = Edit(a);
    ASSERT_NE(d, nullptr);
    d->BoltNo()->setValue(3);
    // The question of closing (it was a Yes/No "commit changes ?" without Cancel): Cancel keeps
    // the editor on its item with the edit.
    const int boltsBefore = a->Data.Bolt.No;
    confirmAnswers.push_back(mrCancel);
    d->SetItemId(b->Id());
    ASSERT_EQ(confirms.size(), 1);
    EXPECT_EQ(confirms.last(), QStringLiteral("Item %1: Connection data has changed").arg(a->Id()));
    EXPECT_EQ(d->ItemId(), a->Id());
    EXPECT_TRUE(d->Changed());
    EXPECT_EQ(d->BoltNo()->value(), 3);
    EXPECT_EQ(a->Data.Bolt.No, boltsBefore);
    // Apply changes writes the edit, then the editor switches.
    confirmAnswers.push_back(mrYes);
    EXPECT_EQ(Edit(b), d);
    EXPECT_EQ(confirms.last(), QStringLiteral("Item %1: Connection data has changed").arg(a->Id()));
    EXPECT_EQ(a->Data.Bolt.No, 3);
    EXPECT_EQ(d->ItemId(), b->Id());
    EXPECT_FALSE(d->Changed());
    // A bolt count of 0 is marked as it is typed (and refused at Apply); one row disables the pitch.
    d->BoltNo()->setText(QStringLiteral("0"));
    EXPECT_TRUE(d->BoltNo()->zeroMarked());
    d->BoltNo()->setValue(1);
    EXPECT_FALSE(d->BoltNo()->zeroMarked());
    EXPECT_FALSE(d->BoltPitch()->isEnabled());
}

// The notes list follows the library: disabled when it is empty; with two notes it lists them,
// "Use" replaces the notes and "Add" appends, and Apply takes them to the connection.
TEST_F(ConnEditor, NotesFromTheLibrary)
{
    FreeNotesList();
    {
        TConnEditDlg* d = Edit(a);
        ASSERT_NE(d, nullptr);
        auto* combo = d->findChild<QComboBox*>(QStringLiteral("coStdNotes"));
        ASSERT_NE(combo, nullptr);
        EXPECT_FALSE(combo->isEnabled());
        EXPECT_FALSE(d->findChild<QPushButton*>(QStringLiteral("sbUseNote"))->isEnabled());
        EXPECT_FALSE(d->findChild<QPushButton*>(QStringLiteral("sbAddNote"))->isEnabled());
        d->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    test::LibraryNotes library;
    TConnEditDlg* d = Edit(a);
    ASSERT_NE(d, nullptr);
    auto* combo = d->findChild<QComboBox*>(QStringLiteral("coStdNotes"));
    auto* use = d->findChild<QPushButton*>(QStringLiteral("sbUseNote"));
    auto* add = d->findChild<QPushButton*>(QStringLiteral("sbAddNote"));
    ASSERT_TRUE(combo && use && add);
    EXPECT_TRUE(combo->isEnabled());
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), test::LibraryNotes::kFirstTitle);
    EXPECT_EQ(combo->itemText(1), test::LibraryNotes::kSecondTitle);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_TRUE(use->isEnabled());
    EXPECT_TRUE(add->isEnabled());
    auto* memo = d->findChild<QPlainTextEdit*>(QStringLiteral("memNotes"));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Note one"));
    add->click();
    EXPECT_EQ(memo->toPlainText().split(QLatin1Char('\n')),
              QStringList{QStringLiteral("Note one")} + test::LibraryNotes::kFirstLines);
    combo->setCurrentIndex(1);
    use->click();
    EXPECT_EQ(memo->toPlainText().split(QLatin1Char('\n')), test::LibraryNotes::kSecondLines);
    EXPECT_TRUE(d->Changed());
    d->Apply();
    EXPECT_EQ(a->Data.Notes, test::LibraryNotes::kSecondLines);
}

} // namespace
