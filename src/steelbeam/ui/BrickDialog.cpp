#include "steelbeam/ui/BrickDialog.h"

#include "core/Config.h"
#include "core/NumberText.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/UserPrompts.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/TypedChoices.h"
#include "core/ui/TypedText.h"
#include "project/ui/SectionPicker.h"
#include "steelbeam/Masonry.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vt
{
namespace
{

QButtonGroup* radioGroup(QWidget* parent, QVBoxLayout* lay, const QString& name, const QStringList& items)
{
    auto* g = new QButtonGroup(parent);
    g->setObjectName(name);
    for (int i = 0; i < items.size(); ++i) {
        auto* rb = new QRadioButton(items.at(i), parent);
        g->addButton(rb, i);
        lay->addWidget(rb);
    }
    g->button(0)->setChecked(true);
    return g;
}

} // namespace

TBrickDialog::TBrickDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BrickDialog"));
    setWindowTitle(QStringLiteral("Masonry Strength Calculator"));
    auto* top = new QVBoxLayout(this);

    auto* gbMasonry = new QGroupBox(QStringLiteral("Masonry type (Table 2)"), this);
    gbMasonry->setObjectName(QStringLiteral("gbMasonry"));
    auto* gm = new QGridLayout(gbMasonry);
    rgUnit_ = new QButtonGroup(this);
    const QStringList units{QStringLiteral("Standard format bricks"), QStringLiteral("Hollow blocks "),
                            QStringLiteral("Solid blocks ")};
    const char* const unitNames[3]{"rbBrick", "rbHollowBlock", "rbSolidBlock"};
    for (int i = 0; i < 3; ++i) {
        rbUnit_[static_cast<std::size_t>(i)] = new QRadioButton(units.at(i), gbMasonry);
        rbUnit_[static_cast<std::size_t>(i)]->setObjectName(QString::fromLatin1(unitNames[i]));
        rgUnit_->addButton(rbUnit_[static_cast<std::size_t>(i)], i);
        gm->addWidget(rbUnit_[static_cast<std::size_t>(i)], i, 0, 1, 2);
    }
    rbUnit_[0]->setChecked(true);
    coBlockThk_ = new QComboBox(gbMasonry);
    coBlockThk_->setObjectName(QStringLiteral("coBlockThk"));
    coBlockThk_->addItems(BlockThicknesses());
    coBlockThk_->setCurrentIndex(0);
    gm->addWidget(new QLabel(QStringLiteral("Thickness (mm)"), gbMasonry), 3, 0);
    gm->addWidget(coBlockThk_, 3, 1);
    coUnitStrength_ = new QComboBox(gbMasonry);
    coUnitStrength_->setObjectName(QStringLiteral("coUnitStrength"));
    coUnitStrength_->setEditable(true);
    // "10" typed is 10 N/mm2, never completed into "10.4".
    ui::KeepTypedChoice(coUnitStrength_);
    // The strength becomes part of the masonry code in the project file.
    ui::KeepProjectTexts(coUnitStrength_);
    gm->addWidget(new QLabel(QStringLiteral("Unit strength (N/mm\u00B2)"), gbMasonry), 4, 0);
    gm->addWidget(coUnitStrength_, 4, 1);
    top->addWidget(gbMasonry);

    auto* mortarBox = new QGroupBox(QStringLiteral("Mortar type (Table 1)"), this);
    auto* ml = new QVBoxLayout(mortarBox);
    rgMortar_ = radioGroup(mortarBox, ml, QStringLiteral("rgMortar"),
                           {QStringLiteral("M12/(i):  1:0-\u00BC:3"),
                            QStringLiteral("M6/(ii): 1:\u00BD:4 to 4\u00BD"),
                            QStringLiteral("M4/(iii): 1:1:5 to 6"), QStringLiteral("M2/(iv): 1:2:8 to 9")});
    top->addWidget(mortarBox);

    auto* controls = new QHBoxLayout;
    auto* consBox = new QGroupBox(QStringLiteral("Construction Control (Table 4)"), this);
    auto* cl = new QVBoxLayout(consBox);
    rgConstControl_ = radioGroup(consBox, cl, QStringLiteral("rgConstControl"),
                                 {QStringLiteral("Normal"), QStringLiteral("Special")});
    auto* mfrBox = new QGroupBox(QStringLiteral("Unit Manufacturing Control (T.4)"), this);
    auto* fl = new QVBoxLayout(mfrBox);
    rgMfrControl_ = radioGroup(mfrBox, fl, QStringLiteral("rgMfrControl"),
                               {QStringLiteral("Normal"), QStringLiteral("Special")});
    controls->addWidget(consBox);
    controls->addWidget(mfrBox);
    top->addLayout(controls);

    auto* bearBox = new QGroupBox(QStringLiteral("Enhancement factor"), this);
    bearBox->setObjectName(QStringLiteral("gbBearType"));
    auto* bl = new QVBoxLayout(bearBox);
    gbBearType_ = radioGroup(
        bearBox, bl, QStringLiteral("gbBearType"),
        {QStringLiteral("None"), QStringLiteral("Class 1 (x 1.25)"), QStringLiteral("Class 2 (x 1.50)")});
    const char* const bearNames[3]{"rbBearTypeNormal", "rbBearTypeClass1", "rbBearTypeClass2"};
    for (int i = 0; i < 3; ++i) {
        gbBearType_->button(i)->setObjectName(QString::fromLatin1(bearNames[i]));
        if (i > 0)
            gbBearType_->button(i)->setToolTip(QStringLiteral("See Help for Class 1/2 requirements"));
    }
    top->addWidget(bearBox);

    auto* res = new QHBoxLayout;
    res->addWidget(new QLabel(QStringLiteral("Strength"), this));
    lResult_ = new QLabel(this);
    lResult_->setObjectName(QStringLiteral("lResult"));
    res->addWidget(lResult_);
    res->addWidget(new QLabel(QStringLiteral("N/mm\u00B2"), this));
    res->addStretch();
    top->addLayout(res);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* btHelp = new QPushButton(QStringLiteral("Help"), this);
    btHelp->setObjectName(QStringLiteral("btHelp"));
    btOK_ = new QPushButton(QStringLiteral("&OK"), this);
    btOK_->setObjectName(QStringLiteral("btOK"));
    auto* btCancel = new QPushButton(QStringLiteral("Ca&ncel"), this);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    buttons->addWidget(btHelp);
    buttons->addWidget(btOK_);
    buttons->addWidget(btCancel);
    top->addLayout(buttons);
    if (Config().dialogsUseEnterEsc)
        ui::SetDefaultButtons(this);

    connect(btHelp, &QPushButton::clicked, this, [this] { emit helpRequested(kHelpContext); });
    connect(btOK_, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(rgUnit_, &QButtonGroup::idClicked, this, [this](int) { UnitTypeChanged(); });
    for (QButtonGroup* g : {rgMortar_, rgConstControl_, rgMfrControl_, gbBearType_})
        connect(g, &QButtonGroup::idClicked, this, [this](int) { Recalc(); });
    connect(coBlockThk_, &QComboBox::currentIndexChanged, this, [this](int) { Recalc(); });
    connect(coUnitStrength_, &QComboBox::currentTextChanged, this, &TBrickDialog::strengthEdited);

    filling_ = true;
    coUnitStrength_->addItems(BrickUnitStrengths(0));
    coUnitStrength_->setEditText(QStringLiteral("7.0"));
    filling_ = false;
    Recalc();
}

BrickChoice TBrickDialog::Choice() const
{
    BrickChoice c;
    c.UnitType = std::max(0, rgUnit_->checkedId());
    c.Mortar = std::max(0, rgMortar_->checkedId());
    c.Enhancement = std::max(0, gbBearType_->checkedId());
    c.Construction = std::max(0, rgConstControl_->checkedId());
    c.Manufacture = std::max(0, rgMfrControl_->checkedId());
    c.Strength = coUnitStrength_->currentText();
    c.Thickness = std::max(0, coBlockThk_->currentIndex());
    return c;
}

QString TBrickDialog::MasonryCode() const
{
    return BrickCode(Choice()).value_or(QString());
}

void TBrickDialog::setChoice(const BrickChoice& c)
{
    filling_ = true;
    rbUnit_[static_cast<std::size_t>(c.UnitType)]->setChecked(true);
    brickSel_ = c.UnitType == 0;
    coUnitStrength_->clear();
    coUnitStrength_->addItems(BrickUnitStrengths(c.UnitType));
    coUnitStrength_->setEditText(c.Strength);
    lastStrength_ = c.Strength;
    rgMortar_->button(c.Mortar)->setChecked(true);
    gbBearType_->button(c.Enhancement)->setChecked(true);
    rgConstControl_->button(c.Construction)->setChecked(true);
    rgMfrControl_->button(c.Manufacture)->setChecked(true);
    coBlockThk_->setCurrentIndex(c.Thickness);
    filling_ = false;
}

void TBrickDialog::SetCode(const QString& code)
{
    QString warning;
    setChoice(ReadBrickCode(code, GetSettingStr(cfgDefMasonry), &warning));
    if (!warning.isEmpty())
        Prompts().messageDlgCentred(warning, MsgDlgType::Warning, pbOk, 0);
    opened_ = MasonryCode();
    UnitTypeChanged();
}

void TBrickDialog::UnitTypeChanged()
{
    BrickChoice c = Choice();
    BrickUnitTypeChanged(c, c.UnitType);
    brickSel_ = c.UnitType == 0;
    filling_ = true;
    coUnitStrength_->clear();
    coUnitStrength_->addItems(BrickUnitStrengths(c.UnitType));
    coUnitStrength_->setEditText(c.Strength);
    lastStrength_ = c.Strength;
    filling_ = false;
    Prompts().flashMessage(brickSel_ ? QStringLiteral("Please check unit strength")
                                     : QStringLiteral("Please check unit strength and thickness"),
                           QString(), 0);
    Recalc();
}

void TBrickDialog::strengthEdited(const QString& text)
{
    if (filling_)
        return;
    // A strength that does not fit the code's four characters is refused.
    if (!text.trimmed().isEmpty() && !BrickStrengthFits(text)) {
        filling_ = true;
        coUnitStrength_->setEditText(lastStrength_);
        filling_ = false;
        return;
    }
    lastStrength_ = text;
    Recalc();
}

void TBrickDialog::Recalc()
{
    const BrickChoice c = Choice();
    lResult_->setText(BrickResultText(c));
    lResult_->setToolTip(BrickChoiceProblem(c));
    coBlockThk_->setEnabled(rgUnit_->checkedId() != 0);
}

void TBrickDialog::accept()
{
    if (const QString problem = BrickChoiceProblem(Choice()); !problem.isEmpty()) {
        Prompts().messageDlgCentred(problem + QLatin1Char('.'), MsgDlgType::Warning, pbOk, 0);
        coUnitStrength_->setFocus();
        return;
    }
    QDialog::accept();
}

int EditMasonryCode(QString& code, QWidget* parent)
{
    TBrickDialog dlg(parent);
    QObject::connect(&dlg, &TBrickDialog::helpRequested, &dlg, [](int context) {
        if (SteelDialogHelp())
            SteelDialogHelp()(context);
    });
    dlg.SetCode(code);
    const int result = dlg.exec();
    if (result == QDialog::Accepted && !dlg.MasonryCode().isEmpty()) {
        code = dlg.MasonryCode();
        SetSettingStr(cfgDefMasonry, code);
    } else {
        code = dlg.OpenedCode();
    }
    return result;
}

} // namespace vt
