#include "core/ui/EvalErrDlg.h"

#include "core/UserPrompts.h"
#include "core/ui/DialogGlyphs.h"
#include "core/ui/TypedText.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>

namespace vt
{

// Refuses an edit that would make the text longer than the limit, while a text that is already
// too long (as given to the dialog) may still be shortened.
class EvalExprLengthValidator : public QValidator
{
public:
    explicit EvalExprLengthValidator(TEvalErrDlg* dlg) : QValidator(dlg), dlg_(dlg) {}
    State validate(QString& input, int&) const override
    {
        const int max = dlg_->maxLength_;
        if (max < 1 || input.size() <= max)
            return Acceptable;
        return input.size() > dlg_->lastLength_ ? Invalid : Intermediate;
    }

private:
    TEvalErrDlg* dlg_;
};

TEvalErrDlg::TEvalErrDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Please correct error in expression"));
    setObjectName(QStringLiteral("TEvalErrDlg"));

    lbMessage_ = new QLabel(this);
    lbMessage_->setObjectName(QStringLiteral("lbMessage"));
    lbMessage_->setTextFormat(Qt::RichText);
    lbMessage_->setWordWrap(true);
    lbMessage_->setTextInteractionFlags(Qt::NoTextInteraction);

    ExprLine_ = new QLineEdit(this);
    ExprLine_->setObjectName(QStringLiteral("ExprLine"));
    ExprLine_->setValidator(new EvalExprLengthValidator(this));
    connect(ExprLine_, &QLineEdit::inputRejected, this, [this] {
        Prompts().flashMessage(
            QStringLiteral("Not taken"),
            QStringLiteral("Expression: at most %1 characters - the key or text pasted would "
                           "make it longer, and is not taken")
                .arg(maxLength_),
            0);
    });
    // Wide enough for 32 digits and for the caption in the title bar (a bold title font and the
    // window's buttons), so the caption is not cut.
    QFont title = font();
    title.setBold(true);
    ExprLine_->setMinimumWidth(std::max(ExprLine_->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 32,
                                        QFontMetrics(title).horizontalAdvance(windowTitle()) * 5 / 4 + 80));
    lbMessage_->setBuddy(ExprLine_);
    // The expression corrected goes back into its field of the project file.
    ui::KeepProjectTexts(ExprLine_);

    lbCount_ = new QLabel(this);
    lbCount_->setObjectName(QStringLiteral("lbCount"));

    btHelp_ = new QPushButton(QStringLiteral("&Help"), this);
    btHelp_->setObjectName(QStringLiteral("btHelp"));
    btHelp_->setAutoDefault(false);
    btOK_ = new QPushButton(QStringLiteral("&OK"), this);
    btOK_->setObjectName(QStringLiteral("btOK"));
    btOK_->setDefault(true);
    SetButtonGlyph(btHelp_, DlgGlyph::Help);
    SetButtonGlyph(btOK_, DlgGlyph::Ok);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btHelp_);
    buttons->addStretch(1);
    buttons->addWidget(lbCount_);
    buttons->addSpacing(12);
    buttons->addWidget(btOK_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbMessage_);
    layout->addWidget(ExprLine_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize); // a dialog border: not resizable

    connect(btOK_, &QPushButton::clicked, this, &TEvalErrDlg::accept);
    connect(btHelp_, &QPushButton::clicked, this, [this] { emit helpRequested(kEvalErrDlgHelpContext); });
    connect(ExprLine_, &QLineEdit::textChanged, this, [this] {
        lastLength_ = ExprLine_->text().size();
        updateCount();
    });
    updateCount();
}

void TEvalErrDlg::setup(const QString& messageHtml, const QString& text, int maxLength)
{
    maxLength_ = maxLength;
    lbMessage_->setText(messageHtml);
    lastLength_ = text.size(); // so the given text is kept whole even when too long
    ExprLine_->setText(text);
    ExprLine_->selectAll();
    ExprLine_->setFocus();
    updateCount();
}

QString TEvalErrDlg::expressionText() const
{
    return ExprLine_->text();
}

bool TEvalErrDlg::textFits() const
{
    return maxLength_ < 1 || ExprLine_->text().size() <= maxLength_;
}

void TEvalErrDlg::updateCount()
{
    const qsizetype length = ExprLine_->text().size();
    // The number says what it is: the expression's length, against its limit when there is one.
    if (maxLength_ < 1) {
        lbCount_->setText(QStringLiteral("Length: %1").arg(length));
    } else {
        lbCount_->setText(QStringLiteral("Length: %1 of %2").arg(length).arg(maxLength_));
    }
    lbCount_->setToolTip(maxLength_ < 1
                             ? QStringLiteral("Characters in the expression")
                             : QStringLiteral("Characters in the expression, and the most it may hold"));
    const bool fits = textFits();
    lbCount_->setStyleSheet(fits ? QString() : QStringLiteral("color: red; font-weight: bold;"));
    btOK_->setEnabled(fits);
}

void TEvalErrDlg::accept()
{
    if (!textFits())
        return;
    QDialog::accept();
}

void TEvalErrDlg::reject()
{
    accept();
}

EvalErrDlgCorrector::EvalErrDlgCorrector(QWidget* parent, HelpOpener openHelp)
    : parent_(parent), openHelp_(std::move(openHelp))
{
}

QString EvalErrDlgCorrector::correct(int code, const QString& message, const QString& text, int maxLength)
{
    TEvalErrDlg dlg(parent_);
    dlg.setup(EvalErrorHtml(code, message, text), text, maxLength);
    if (openHelp_)
        QObject::connect(&dlg, &TEvalErrDlg::helpRequested, &dlg, [this](int ctx) { openHelp_(ctx); });
    // The window being typed in gets the keyboard back: without a window manager that restores
    // it, the next key would go nowhere.
    const QPointer<QWidget> typingIn = QApplication::activeWindow();
    dlg.exec();
    if (typingIn && typingIn->isVisible())
        typingIn->activateWindow();
    return dlg.expressionText();
}

} // namespace vt
