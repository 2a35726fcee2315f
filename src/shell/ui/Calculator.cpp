#include "shell/ui/Calculator.h"

#include "core/Config.h"
#include "core/NumberLocale.h"
#include "core/UserPrompts.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/HintList.h"
#include "core/ui/ThemeStyles.h"
#include "core/ui/TypedText.h"

#include <QButtonGroup>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vt::ui
{

namespace
{

constexpr int kKeyWidth = 52;

QString Plain(const QString& caption)
{
    QString t = caption;
    return t.remove(QLatin1Char('&'));
}

} // namespace

TCalculator::TCalculator(QWidget* mainWindow) : QDialog(mainWindow), corrector_(this), main_(mainWindow)
{
    setObjectName(QStringLiteral("CALCULATOR"));
    setWindowTitle(QStringLiteral("Calculator"));
    // No title-bar buttons: the Close button and Esc hide it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);
    setProperty("HelpContext", kCalculatorHelpContext);
    core_.setCorrector(&corrector_);

    auto* layout = new QVBoxLayout(this);
    lbRegister_ = new THintList(this);
    lbRegister_->setObjectName(QStringLiteral("lbRegister"));
    lbRegister_->setFocusPolicy(Qt::NoFocus);
    // Fixed pitch, so that the interpolation lines' padded values stand in a column.
    lbRegister_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(lbRegister_, 1);
    connect(lbRegister_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!syncing_)
            core_.select(row);
    });

    edExpression_ = new QLineEdit(this);
    edExpression_->setObjectName(QStringLiteral("edExpression"));
    edExpression_->setProperty(ui::kAnyTextProperty, true); // worked out here, stored nowhere
    layout->addWidget(edExpression_);

    // The decimal places of results: exactly one of " F", "0".."5" is down.
    dpPanel_ = new QWidget(this);
    dpPanel_->setObjectName(QStringLiteral("pnDecPl"));
    dpPanel_->setAutoFillBackground(true);
    QPalette pal = dpPanel_->palette();
    const Colour ground = ActiveThemeStyle().background;
    pal.setColor(QPalette::Window, ToQColor(ground));
    // The digits black or white by the strip's brightness, whatever the theme's text colour.
    const QColor text = ToQColor(IsLightColor(ground) ? Colour(0x000000) : Colour(0xFFFFFF));
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::ButtonText, text);
    dpPanel_->setPalette(pal);
    auto* dpRow = new QHBoxLayout(dpPanel_);
    dpRow->setContentsMargins(2, 2, 2, 2);
    dpRow->setSpacing(1);
    dpGroup_ = new QButtonGroup(this);
    dpGroup_->setExclusive(true);
    for (int i = 0; i < 7; ++i) {
        auto* b = new QToolButton(dpPanel_);
        b->setText(i == 0 ? QStringLiteral(" F") : QString::number(i - 1));
        b->setObjectName(i == 0 ? QStringLiteral("sbDecPlF") : QStringLiteral("sbDecPl%1").arg(i - 1));
        b->setToolTip(QStringLiteral("Decimal places"));
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        dpGroup_->addButton(b, i == 0 ? kCalcFreeDecPl : i - 1);
        dpRow->addWidget(b);
        dpButtons_.at(static_cast<size_t>(i)) = b;
    }
    connect(dpGroup_, &QButtonGroup::idClicked, this, [this](int id) { decPlClicked(id); });
    layout->addWidget(dpPanel_);

    buttonPanel_ = new QWidget(this);
    auto* grid = new QGridLayout(buttonPanel_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(3);
    layout->addWidget(buttonPanel_);

    const QChar sep = CurrentNumberLocale().decimalSeparator;
    const int digitPlace[10][2] = {{3, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 0},
                                   {1, 1}, {1, 2}, {0, 0}, {0, 1}, {0, 2}};
    for (int d = 0; d < 10; ++d) {
        QPushButton* b = addButton(QString::number(d), digitPlace[d][0], digitPlace[d][1]);
        b->setProperty("Tag", d);
        connect(b, &QPushButton::clicked, this, [this, d] { run([this, d] { core_.typeDigit(d); }); });
    }
    auto op = [this](const QString& caption, int row, int column) {
        QPushButton* b = addButton(caption, row, column);
        connect(b, &QPushButton::clicked, this,
                [this, caption] { run([&] { core_.typeOperator(caption); }); });
    };
    op(QStringLiteral("&") + sep, 3, 1);
    op(QStringLiteral("/"), 0, 3);
    op(QStringLiteral("x"), 1, 3);
    op(QStringLiteral("-"), 2, 3);
    op(QStringLiteral("+"), 3, 3);
    op(QStringLiteral("^"), 4, 0);
    QPushButton* pi = addButton(QString(QChar(0x03C0)), 3, 2);
    pi->setObjectName(QStringLiteral("btPi"));
    connect(pi, &QPushButton::clicked, this, [this] { run([this] { core_.typePi(); }); });
    for (const auto& [name, row] : {std::pair{"Sin", 0}, std::pair{"Cos", 1}, std::pair{"Tan", 2}}) {
        const QString fn = QString::fromLatin1(name).toLower();
        QPushButton* b = addButton(QString::fromLatin1(name), row, 4);
        b->setToolTip(QStringLiteral("Angle in degrees"));
        connect(b, &QPushButton::clicked, this, [this, fn] { run([&] { core_.typeTrig(fn); }); });
    }
    QPushButton* arc = addButton(QStringLiteral("Arc"), 3, 4);
    connect(arc, &QPushButton::clicked, this, [this] { run([this] { core_.toggleArc(); }); });
    QPushButton* c = addButton(QStringLiteral("C"), 0, 5);
    connect(c, &QPushButton::clicked, this, [this] { run([this] { core_.clearExpression(); }); });
    QPushButton* hash = addButton(QStringLiteral("#"), 1, 5);
    hash->setToolTip(QStringLiteral("Recall last expression"));
    connect(hash, &QPushButton::clicked, this, [this] { run([this] { core_.recallExpression(); }); });
    QPushButton* rm = addButton(QStringLiteral("RM"), 2, 5);
    rm->setToolTip(QStringLiteral("Recall highlighted result"));
    connect(rm, &QPushButton::clicked, this, [this] { run([this] { core_.recallResult(); }); });
    QPushButton* cm = addButton(QStringLiteral("CM"), 3, 5);
    cm->setToolTip(QStringLiteral("Clear register"));
    connect(cm, &QPushButton::clicked, this, [this] { run([this] { core_.clearRegister(); }); });
    QPushButton* vat = addButton(QStringLiteral("VAT"), 4, 1);
    connect(vat, &QPushButton::clicked, this, [this] { run([this] { core_.pressVat(); }); });
    QPushButton* eq = addButton(QStringLiteral("="), 4, 2, 2);
    connect(eq, &QPushButton::clicked, this, [this] { run([this] { core_.pressEquals(); }); });
    QPushButton* close = addButton(QStringLiteral("Close"), 4, 4, 2);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    // The form sees the keys first.
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    core_.setVatRate(Config().calcVatRate);
    core_.refreshVatHint();
    setDecPl(Config().calcDP);
    showState();
}

QPushButton* TCalculator::addButton(const QString& caption, int row, int column, int columnSpan)
{
    auto* b = new QPushButton(caption, buttonPanel_);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    // Narrow keys: one column is a key's width, wider keys span columns.
    if (columnSpan == 1)
        b->setFixedWidth(kKeyWidth);
    else
        b->setMinimumWidth(kKeyWidth);
    static_cast<QGridLayout*>(buttonPanel_->layout())->addWidget(b, row, column, 1, columnSpan);
    buttons_.append(b);
    return b;
}

QPushButton* TCalculator::button(const QString& caption) const
{
    if (caption == QLatin1String("pi"))
        return findChild<QPushButton*>(QStringLiteral("btPi"));
    for (QPushButton* b : buttons_)
        if (Plain(b->text()) == caption)
            return b;
    return nullptr;
}

template <typename Fn> void TCalculator::run(Fn&& command)
{
    core_.setExpression(edExpression_->text());
    command();
    showState();
}

void TCalculator::showState()
{
    edExpression_->setText(core_.expression()); // the caret goes to the end
    edExpression_->setFocus();
    QStringList shown;
    for (int i = 0; i < lbRegister_->count(); ++i)
        shown << lbRegister_->item(i)->text();
    syncing_ = true; // the list's own signals must not select in the core
    if (shown != core_.lines()) {
        lbRegister_->clear();
        lbRegister_->addItems(core_.lines());
    }
    lbRegister_->setCurrentRow(core_.selected());
    if (QListWidgetItem* it = lbRegister_->currentItem())
        lbRegister_->scrollToItem(it);
    syncing_ = false;
    if (QPushButton* arc = button(QStringLiteral("Arc"))) {
        QFont f = arc->font();
        f.setBold(core_.arcDown());
        arc->setFont(f);
    }
    if (QPushButton* vat = button(QStringLiteral("VAT")))
        vat->setToolTip(core_.vatHint());
    Config().calcVatRate = core_.vatRate();
}

void TCalculator::setDecPl(int decimals)
{
    core_.setDecPl(decimals);
    const int id = core_.decPl();
    if (QAbstractButton* b = dpGroup_->button(id))
        b->setChecked(true);
    decPlClicked(id);
}

void TCalculator::decPlClicked(int id)
{
    core_.setDecPl(id);
    for (QToolButton* b : dpButtons_) {
        QFont f = b->font();
        const bool down = dpGroup_->id(b) == core_.decPl();
        f.setPixelSize(down ? 14 : 12);
        f.setBold(down);
        b->setFont(f);
    }
    edExpression_->setFocus();
}

void TCalculator::showKeysMessage()
{
    Prompts().messageDlgCentred(
        QStringLiteral("Calculator keys: Enter or = works out the expression; the functions are "
                       "sin, cos, tan (degrees), arcsin, arccos, arctan, sqrt and pi, and x multiplies (any "
                       "other word is refused); # recalls the highlighted expression; Up and Down move in "
                       "the register. \"~x1,y1,x2,y2,x\" interpolates, \"++0.2\" sets the VAT rate. Esc "
                       "closes."),
        MsgDlgType::Information, pbOk, kCalculatorHelpContext);
}

bool TCalculator::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QDialog::eventFilter(watched, event);
    auto* ke = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = ke->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    const QString text = ke->text();
    const QChar ch = text.size() == 1 ? text.at(0).toUpper() : QChar();
    // Letters go into the expression; they never press buttons.
    const bool letter = mods == Qt::NoModifier && ch.isLetter() && ch.unicode() < 128;
    const bool letterKey =
        mods == Qt::NoModifier && (letter || ch == u'#' || (ch == u'=' && watched == edExpression_));
    if (event->type() == QEvent::ShortcutOverride) {
        // These keys are the calculator's, before any shortcut of the program.
        if (letterKey || (ke->key() == Qt::Key_F11 && mods == Qt::NoModifier)) {
            event->accept();
            return true;
        }
        return QDialog::eventFilter(watched, event);
    }
    if (ke->key() == Qt::Key_F11 && mods == Qt::NoModifier) {
        showKeysMessage();
        return true;
    }
    if ((ke->key() == Qt::Key_Up || ke->key() == Qt::Key_Down) && mods == Qt::NoModifier) {
        const int delta = ke->key() == Qt::Key_Up ? -1 : 1;
        run([this, delta] { core_.moveSelection(delta); });
        return true;
    }
    if (watched == edExpression_ && mods == Qt::NoModifier) {
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
            run([this] { core_.pressEquals(); });
            return true;
        }
        if (ke->key() == Qt::Key_Escape) {
            close();
            return true;
        }
    }
    if (!letterKey)
        return QDialog::eventFilter(watched, event);
    if (letter) {
        // At the caret when the expression has the focus, else at its end. Every letter goes in:
        // "=" refuses a word the evaluator does not know rather than working out the rest.
        if (watched != edExpression_)
            edExpression_->setCursorPosition(int(edExpression_->text().size()));
        edExpression_->insert(QString(ch.toLower()));
        edExpression_->setFocus();
        return true;
    }
    auto press = [this](const char* caption) {
        if (QPushButton* b = button(QString::fromLatin1(caption)))
            b->click();
    };
    if (ch == u'#')
        press("#");
    else if (ch == u'=')
        press("=");
    return true;
}

bool TCalculator::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        core_.setVatRate(Config().calcVatRate);
        core_.refreshVatHint();
        if (QPushButton* vat = button(QStringLiteral("VAT")))
            vat->setToolTip(core_.vatHint());
        edExpression_->setFocus();
        fitToMonitor();
    } else if (event->type() == QEvent::WindowDeactivate) {
        storePlace();
    }
    return QDialog::event(event);
}

void TCalculator::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    const ConfigValues& cfg = Config();
    const QScreen* scr = main_ ? main_->screen() : screen();
    const QRect area = scr ? scr->availableGeometry() : QRect(0, 0, 1024, 768);
    layout()->activate();
    // Width fixed to the button panel; height between 2.1 button panels and 90 % of the screen
    // below the form's top.
    const QMargins m = layout()->contentsMargins();
    const int width = buttonPanel_->sizeHint().width() + m.left() + m.right() + 10;
    setFixedWidth(width);
    const int top = std::max(cfg.calcTop, 0);
    const int minHeight = static_cast<int>(std::ceil(2.1 * buttonPanel_->sizeHint().height()));
    const int maxHeight = std::max(minHeight, static_cast<int>(0.9 * (area.bottom() - top)));
    setMinimumHeight(minHeight);
    setMaximumHeight(maxHeight);
    const int height = std::min(cfg.calcHeight, static_cast<int>(0.9 * area.height()));
    resize(width, std::clamp(height, minHeight, maxHeight));
    fitting_ = true;
    move(cfg.calcLeft, top);
    fitting_ = false;
    setDecPl(cfg.calcDP);
    fitToMonitor();
}

void TCalculator::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    if (!fitting_ && isVisible())
        fitToMonitor();
}

void TCalculator::fitToMonitor()
{
    const int monitor = FormMonitorIndex(this);
    if (monitor == fLastMonitorNo || fitting_)
        return;
    fLastMonitorNo = monitor;
    fitting_ = true;
    PlaceWindow(this, std::nullopt, main_);
    fitting_ = false;
}

void TCalculator::storePlace() const
{
    ConfigValues& cfg = Config();
    cfg.calcLeft = pos().x();
    cfg.calcTop = pos().y();
    cfg.calcHeight = height();
    cfg.calcDP = core_.decPl();
    cfg.calcVatRate = core_.vatRate();
}

void TCalculator::hideEvent(QHideEvent* event)
{
    // Closing (Close, Esc) only hides the form; its place is remembered either way.
    storePlace();
    QDialog::hideEvent(event);
}

TCalculator* ShowCalculator(QWidget* mainWindow)
{
    auto* calc = mainWindow ? mainWindow->findChild<TCalculator*>(QStringLiteral("CALCULATOR"),
                                                                  Qt::FindDirectChildrenOnly)
                            : nullptr;
    if (!calc)
        calc = new TCalculator(mainWindow);
    calc->show();
    calc->raise();
    calc->activateWindow();
    return calc;
}

} // namespace vt::ui
