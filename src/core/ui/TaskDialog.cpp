#include "core/ui/TaskDialog.h"

#include "core/MessageBoxes.h"
#include "core/ui/ButtonLetters.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vt::ui
{

namespace
{

struct ButtonDef {
    PromptButton flag;
    int result;
    const char* caption;
};

// The order the buttons stand in, left to right.
const ButtonDef kButtons[] = {
    {pbOk, mrOk, "OK"},
    {pbYes, mrYes, "&Yes"},
    {pbYesToAll, mrYesToAll, "Yes to &All"},
    {pbNo, mrNo, "&No"},
    {pbNoToAll, mrNoToAll, "N&o to All"},
    {pbAll, mrAll, "&All"},
    {pbAbort, mrAbort, "&Abort"},
    {pbRetry, mrRetry, "&Retry"},
    {pbIgnore, mrIgnore, "&Ignore"},
    {pbCancel, mrCancel, "Cancel"},
    {pbClose, mrClose, "&Close"},
};

QStyle::StandardPixmap iconPixmap(PromptIcon icon)
{
    switch (icon) {
    case PromptIcon::Warning:
        return QStyle::SP_MessageBoxWarning;
    case PromptIcon::Information:
        return QStyle::SP_MessageBoxInformation;
    case PromptIcon::Question:
        return QStyle::SP_MessageBoxQuestion;
    case PromptIcon::Error:
        return QStyle::SP_MessageBoxCritical;
    case PromptIcon::None:
        break;
    }
    return QStyle::SP_CustomBase;
}

QString escapedLines(const QString& s)
{
    return s.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

} // namespace

// A wrapped label as wide as its longest paragraph, up to about 80 characters: the box sizes to
// its text instead of wrapping every word onto a line of its own, and never cuts a line off.
void FitWrappedLabel(QLabel* label)
{
    if (!label)
        return;
    QTextDocument doc;
    doc.setDefaultFont(label->font());
    doc.setHtml(label->text());
    const QFontMetrics fm(label->font());
    int widest = 0;
    for (const QString& line : doc.toPlainText().split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    const int cap = fm.averageCharWidth() * 80;
    label->setMinimumWidth(std::min(widest + fm.averageCharWidth(), cap));
}

QString TaskDialog::LinkText(const QString& text)
{
    static const QRegularExpression link(QStringLiteral("<a\\s+href\\s*=\\s*\"([^\"]*)\"\\s*>(.*?)</a>"),
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::DotMatchesEverythingOption);
    QString out;
    qsizetype pos = 0;
    auto it = link.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out += escapedLines(text.mid(pos, m.capturedStart() - pos));
        out += QStringLiteral("<a href=\"") + m.captured(1).toHtmlEscaped() + QStringLiteral("\">") +
               escapedLines(m.captured(2)) + QStringLiteral("</a>");
        pos = m.capturedEnd();
    }
    out += escapedLines(text.mid(pos));
    return out;
}

TaskDialog::TaskDialog(const TaskMessageArgs& args, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(DialogCaption());
    setModal(true);
    helpContext_ = args.helpContext;
    cancellable_ = (args.buttons & pbCancel) != 0;

    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    outer->addLayout(top);

    const QStyle::StandardPixmap sp = iconPixmap(args.icon);
    if (sp != QStyle::SP_CustomBase) {
        auto* icon = new QLabel(this);
        icon->setObjectName(QStringLiteral("icon"));
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        icon->setPixmap(style()->standardIcon(sp, nullptr, this).pixmap(size, size));
        icon->setAlignment(Qt::AlignTop);
        top->addWidget(icon);
    }

    auto* body = new QVBoxLayout;
    top->addLayout(body, 1);
    auto makeLabel = [this](const QString& html, const char* name) {
        auto* l = new QLabel(html, this);
        l->setObjectName(QLatin1String(name));
        l->setTextFormat(Qt::RichText);
        l->setWordWrap(true);
        l->setTextInteractionFlags(Qt::TextBrowserInteraction);
        l->setOpenExternalLinks(false);
        connect(l, &QLabel::linkActivated, this, [](const QString& address) { OpenWebPage(address); });
        return l;
    };
    if (!args.title.isEmpty()) {
        auto* title = makeLabel(escapedLines(args.title), "title");
        QFont f = title->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.2);
        title->setFont(f);
        body->addWidget(title);
    }
    text_ = makeLabel(LinkText(args.text), "text");
    body->addWidget(text_);

    if (!args.expandedText.isEmpty()) {
        more_ = new QToolButton(this);
        more_->setObjectName(QStringLiteral("more"));
        more_->setText(QStringLiteral("More"));
        more_->setCheckable(true);
        more_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        more_->setArrowType(Qt::RightArrow);
        expanded_ = makeLabel(LinkText(args.expandedText), "expanded");
        expanded_->setVisible(false);
        connect(more_, &QToolButton::toggled, this, [this](bool on) {
            expanded_->setVisible(on);
            more_->setArrowType(on ? Qt::DownArrow : Qt::RightArrow);
            adjustSize();
        });
        body->addWidget(more_, 0, Qt::AlignLeft);
        body->addWidget(expanded_);
    }

    if (args.timeToLiveSec > 0) {
        ticksLeft_ = args.timeToLiveSec * kTicksPerSecond;
        progress_ = new QProgressBar(this);
        progress_->setRange(0, ticksLeft_);
        progress_->setValue(0);
        progress_->setTextVisible(false);
        outer->addWidget(progress_);
        ttlTimer_.setInterval(kTickMs);
        connect(&ttlTimer_, &QTimer::timeout, this, &TaskDialog::tick);
    }

    auto* row = new QHBoxLayout;
    outer->addLayout(row);
    if (helpContext_ != 0) {
        auto* help = new QPushButton(QStringLiteral("&Help"), this);
        help->setAutoDefault(false);
        buttons_[pbHelp] = help;
        connect(help, &QPushButton::clicked, this, [this] { emit helpRequested(helpContext_); });
        row->addWidget(help);
    }
    row->addStretch(1);
    PromptButtons given = args.buttons & ~static_cast<PromptButtons>(pbHelp);
    if (given == 0)
        given = pbOk;
    defaultResult_ = DefaultAnswerPrompts::defaultAnswer(given);
    for (const ButtonDef& def : kButtons) {
        if (!(given & def.flag))
            continue;
        auto* b = new QPushButton(QString::fromLatin1(def.caption), this);
        b->setObjectName(QString::fromLatin1(def.caption).remove(QLatin1Char('&')));
        buttons_[def.flag] = b;
        const int result = def.result;
        connect(b, &QPushButton::clicked, this, [this, result] { done(result); });
        if (result == defaultResult_) {
            b->setDefault(true);
            b->setFocus();
        }
        row->addWidget(b);
    }
    // Every button has its letter, and the letter alone answers.
    // (The answer buttons: the More/Less toggle of the details keeps its caption.)
    QList<QAbstractButton*> answers;
    for (QPushButton* b : findChildren<QPushButton*>())
        answers << b;
    GiveButtonsLetters(answers);
    PressButtonsByLetter(this);

    if (!args.footer.isEmpty()) {
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        outer->addWidget(line);
        auto* footer = makeLabel(LinkText(args.footer), "footer");
        outer->addWidget(footer);
    }

    if (!cancellable_)
        setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
                       ~(Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint));
    for (QLabel* label : findChildren<QLabel*>())
        if (label->wordWrap())
            FitWrappedLabel(label);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QPushButton* TaskDialog::button(PromptButton which) const
{
    const auto it = buttons_.find(which);
    return it == buttons_.end() ? nullptr : it->second;
}

void TaskDialog::tick()
{
    if (ticksLeft_ <= 0)
        return;
    --ticksLeft_;
    if (progress_)
        progress_->setValue(progress_->maximum() - ticksLeft_);
    if (ticksLeft_ == 0) {
        ttlTimer_.stop();
        // The time is up: the default button answers, as if Enter had been pressed.
        done(defaultResult_);
    }
}

void TaskDialog::reject()
{
    if (cancellable_)
        done(mrCancel);
}

void TaskDialog::done(int result)
{
    answered_ = true;
    ttlTimer_.stop();
    QDialog::done(result);
}

void TaskDialog::showEvent(QShowEvent* event)
{
    answered_ = false;
    QDialog::showEvent(event);
    if (ticksLeft_ > 0 && !ttlTimer_.isActive())
        ttlTimer_.start();
}

void TaskDialog::closeEvent(QCloseEvent* event)
{
    if (!cancellable_ && !answered_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace vt::ui
