#pragma once

// "Masonry Strength Calculator": the masonry under a bearing described by its BS 5628-1
// parameters (unit type and thickness, unit strength, mortar, the two control categories, the
// bearing enhancement) with its local design strength shown at once. It edits one masonry code;
// reading and writing the code are steelbeam/BrickCode.h, this window only binds them.

#include "steelbeam/BrickCode.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vt
{

class TBrickDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 100023;

    explicit TBrickDialog(QWidget* parent = nullptr);

    // Opening on a code: short codes take the default masonry setting, a code that is not valid
    // the default masonry (with a warning); the controls are set and the code rebuilt from them.
    void SetCode(const QString& code);
    // The code of the current choices; empty while the unit strength does not fit a code.
    QString MasonryCode() const;
    BrickChoice Choice() const;
    // The code normalised on opening (what Cancel leaves the caller).
    QString OpenedCode() const { return opened_; }

    QRadioButton* UnitRadio(int unitType) const { return rbUnit_[static_cast<std::size_t>(unitType)]; }
    QComboBox* ThicknessBox() const { return coBlockThk_; }
    QComboBox* StrengthBox() const { return coUnitStrength_; }
    QButtonGroup* MortarGroup() const { return rgMortar_; }
    QButtonGroup* ConstructionGroup() const { return rgConstControl_; }
    QButtonGroup* ManufactureGroup() const { return rgMfrControl_; }
    QButtonGroup* EnhancementGroup() const { return gbBearType_; }
    QLabel* Result() const { return lResult_; }
    QPushButton* OkButton() const { return btOK_; }

    void UnitTypeChanged();
    void Recalc();
    // OK: refused, saying why, while the choices give no masonry code (a unit strength outside the
    // unit strengths BS 5628-1 Table 2 gives for the unit type, or not a number); the dialog stays.
    void accept() override;

signals:
    void helpRequested(int helpContext);

private:
    void setChoice(const BrickChoice& c);
    void strengthEdited(const QString& text);

    std::array<QRadioButton*, 3> rbUnit_{};
    QButtonGroup* rgUnit_ = nullptr;
    QComboBox* coBlockThk_ = nullptr;
    QComboBox* coUnitStrength_ = nullptr;
    QButtonGroup* rgMortar_ = nullptr;
    QButtonGroup* rgConstControl_ = nullptr;
    QButtonGroup* rgMfrControl_ = nullptr;
    QButtonGroup* gbBearType_ = nullptr;
    QLabel* lResult_ = nullptr;
    QPushButton* btOK_ = nullptr;
    bool brickSel_ = true;
    bool filling_ = false;
    QString lastStrength_ = QStringLiteral("7.0");
    QString opened_;
};

// Opens the calculator modally on `code`. OK: the code becomes the edited one and the default
// masonry setting; Cancel: the code becomes the normalised input. The dialog's result.
int EditMasonryCode(QString& code, QWidget* parent = nullptr);

} // namespace vt
