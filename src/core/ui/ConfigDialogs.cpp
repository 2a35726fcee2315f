#include "core/ui/ConfigDialogs.h"

#include "core/Config.h"
#include "core/FileOps.h"
#include "core/MessageBoxes.h"
#include "core/Settings.h"
#include "core/UserPrompts.h"
#include "core/ui/DialogGlyphs.h"
#include "core/ui/TypedChoices.h"
#include "core/ui/TypedText.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <array>

namespace vt
{

namespace
{

void applyDialogFont(QWidget* w)
{
    QFont f = w->font();
    ApplySettingFont(cfgDialogFont, &f);
    w->setFont(f);
}

// The initials edit: digits 1..3 choose the status instead of being typed; Enter with initials
// closes with OK.
class InitialsEdit : public QLineEdit
{
public:
    std::function<void(int)> onStatus;
    std::function<void()> onEnter;
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        const QString t = e->text();
        if (t.size() == 1) {
            const int status = InitialsStatusKey(t[0]);
            if (status >= 0) {
                if (onStatus)
                    onStatus(status);
                return;
            }
        }
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !text().isEmpty() && onEnter) {
            onEnter();
            return;
        }
        QLineEdit::keyPressEvent(e);
    }
};

} // namespace

int EditCopyAllocations()
{
    QDialog dlg(QApplication::activeWindow());
    dlg.setWindowTitle(QStringLiteral("Copy Allocations"));
    applyDialogFont(&dlg);
    auto* form = new QFormLayout;
    std::array<QLineEdit*, 8> edits{};
    for (int n = 1; n <= 8; ++n) {
        auto* e = new QLineEdit(GetSettingStr(CopyAllocId(n)));
        ui::HoldTypedLength(e, 20, QStringLiteral("Copy %1").arg(n));
        // Kept in the settings file, not in a project file.
        e->setProperty(ui::kAnyTextProperty, true);
        edits[static_cast<std::size_t>(n - 1)] = e;
        auto* label = new QLabel(QStringLiteral("&%1:").arg(n));
        label->setBuddy(e);
        form->addRow(label, e);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Ca&ncel"));
    SetButtonGlyph(buttons->button(QDialogButtonBox::Ok), DlgGlyph::Ok);
    SetButtonGlyph(buttons->button(QDialogButtonBox::Cancel), DlgGlyph::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dlg);
    layout->addLayout(form);
    layout->addWidget(buttons);
    if (dlg.exec() != QDialog::Accepted)
        return mrCancel;
    for (int n = 1; n <= 8; ++n)
        SetSettingStr(CopyAllocId(n), edits[static_cast<std::size_t>(n - 1)]->text());
    return mrOk;
}

void AskUserInitials(QString& initials, int& status)
{
    QDialog dlg(QApplication::activeWindow());
    dlg.setWindowTitle(QStringLiteral("USER INITIALS"));
    applyDialogFont(&dlg);
    auto* edit = new InitialsEdit;
    edit->setObjectName(QStringLiteral("edInitials"));
    ui::HoldTypedLength(edit, 4, QStringLiteral("Initials"));
    edit->setAlignment(Qt::AlignCenter);
    edit->setPlaceholderText(QStringLiteral("Initials"));
    // The initials sign the project's started and saved lines ("by JB"), written as typed.
    ui::SetFileTextForm(edit, FileTextForm::Raw);
    ui::KeepProjectTexts(edit);
    edit->setText(QString(initials).remove(QLatin1Char('?')).left(4));
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        const QString filtered = FilterInitials(text);
        if (filtered.size() < text.size())
            Prompts().flashMessage(
                QStringLiteral("Not taken"),
                QStringLiteral("Initials: letters, \"+\" and \"-\" only - \"%1\" is not taken").arg(text), 0);
        if (filtered != text) {
            edit->setText(filtered);
            edit->setCursorPosition(static_cast<int>(filtered.size()));
        }
    });
    auto* group = new QGroupBox(QStringLiteral("I am ..."));
    auto* groupLayout = new QVBoxLayout(group);
    std::array<QRadioButton*, 3> radios{new QRadioButton(QStringLiteral("1. the only user of this program")),
                                        new QRadioButton(QStringLiteral("2. the usual user of this program")),
                                        new QRadioButton(QStringLiteral("3. one of a number of users"))};
    for (QRadioButton* r : radios)
        groupLayout->addWidget(r);
    const int start = ((status % 3) + 3) % 3;
    radios[static_cast<std::size_t>(start)]->setChecked(true);
    edit->onStatus = [&radios](int s) { radios[static_cast<std::size_t>(s)]->setChecked(true); };
    auto* ok = new QPushButton(QStringLiteral("&OK"));
    SetButtonGlyph(ok, DlgGlyph::Ok);
    const auto accept = [&] {
        if (edit->text().isEmpty()) {
            WarningMsg(QStringLiteral("You must enter your initials"));
            edit->setFocus();
            return;
        }
        dlg.accept();
    };
    edit->onEnter = accept;
    QObject::connect(ok, &QPushButton::clicked, &dlg, accept);
    auto* layout = new QVBoxLayout(&dlg);
    layout->addWidget(edit);
    layout->addWidget(group);
    layout->addWidget(ok);
    edit->setFocus();
    dlg.exec();
    initials = edit->text();
    for (int i = 0; i < 3; ++i)
        if (radios[static_cast<std::size_t>(i)]->isChecked())
            status = i;
    CheckInitials(initials);
}

int ConfirmExit(const QString& caption, bool& askAgain)
{
    QDialog dlg(QApplication::activeWindow());
    dlg.setWindowTitle(caption);
    applyDialogFont(&dlg);
    auto* text = new QLabel(QStringLiteral("Exit?"));
    auto* dontAsk = new QCheckBox(QStringLiteral("Don't ask me again"));
    auto* yes = new QPushButton(QStringLiteral("Yes"));
    auto* no = new QPushButton(QStringLiteral("No"));
    int result = mrNo;
    QObject::connect(yes, &QPushButton::clicked, &dlg, [&] {
        result = mrYes;
        dlg.accept();
    });
    QObject::connect(no, &QPushButton::clicked, &dlg, [&] {
        result = mrNo;
        dlg.reject();
    });
    auto* row = new QHBoxLayout;
    row->addWidget(dontAsk, 1);
    row->addWidget(yes);
    row->addWidget(no);
    auto* layout = new QVBoxLayout(&dlg);
    layout->addWidget(text);
    layout->addLayout(row);
    dlg.exec();
    if (result == mrYes)
        askAgain = !dontAsk->isChecked();
    return result;
}

int EditUserDocuments()
{
    QDialog dlg(QApplication::activeWindow());
    dlg.setWindowTitle(QStringLiteral("User Documents"));
    applyDialogFont(&dlg);
    auto* grid = new QTableWidget(kUserDocumentCount, 2);
    grid->setHorizontalHeaderLabels({QStringLiteral("Title"), QStringLiteral("File or web address")});
    grid->horizontalHeader()->setStretchLastSection(true);
    bool changed = false;
    const auto fill = [&] {
        const QSignalBlocker block(grid);
        for (int r = 0; r < kUserDocumentCount; ++r) {
            const UserDocument& d = Config().userDocs[static_cast<std::size_t>(r)];
            grid->setItem(r, 0, new QTableWidgetItem(d.title));
            grid->setItem(r, 1, new QTableWidgetItem(d.file));
        }
        changed = false;
    };
    fill();
    QObject::connect(grid, &QTableWidget::itemChanged, &dlg, [&] { changed = true; });
    auto* undo = new QPushButton(QStringLiteral("Undo changes"));
    auto* browse = new QPushButton(QStringLiteral("Browse"));
    auto* paste = new QPushButton(QStringLiteral("Paste URL"));
    QObject::connect(undo, &QPushButton::clicked, &dlg, fill);
    const auto fileColumn = [grid] { return grid->currentColumn() == 1; };
    QObject::connect(browse, &QPushButton::clicked, &dlg, [&] {
        QTableWidgetItem* item = grid->currentItem();
        const QString chosen = AskOpenFileName(
            QStringLiteral("Find Document File"), QString(), item ? item->text() : QString(),
            QStringLiteral("pdf"), QStringLiteral("All files,*.*,PDF files,*.pdf,HTML files,*.htm;*.html"),
            true, false);
        if (!chosen.isEmpty()) {
            grid->setItem(grid->currentRow(), 1, new QTableWidgetItem(chosen));
            grid->setCurrentCell(grid->currentRow(), 0);
        }
    });
    QObject::connect(paste, &QPushButton::clicked, &dlg, [&] {
        const QString text = QApplication::clipboard()->text();
        const int row = std::max(0, grid->currentRow());
        grid->setItem(row, 1, new QTableWidgetItem(text));
        grid->setCurrentCell(row, 0);
    });
    QTimer timer;
    const auto enable = [&] {
        browse->setEnabled(fileColumn());
        paste->setEnabled(fileColumn() &&
                          QApplication::clipboard()->text().startsWith(QLatin1String("http")));
    };
    QObject::connect(&timer, &QTimer::timeout, &dlg, enable);
    QObject::connect(grid, &QTableWidget::currentCellChanged, &dlg, enable);
    enable();
    timer.start(1000);
    auto* ok = new QPushButton(QStringLiteral("&OK"));
    auto* cancel = new QPushButton(QStringLiteral("Ca&ncel"));
    SetButtonGlyph(ok, DlgGlyph::Ok);
    SetButtonGlyph(cancel, DlgGlyph::Cancel);
    QObject::connect(ok, &QPushButton::clicked, &dlg, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dlg, [&] {
        if (!changed || ConfirmMsg(QStringLiteral("Lose changes"), pbYes | pbNo) == mrYes)
            dlg.reject();
    });
    auto* row = new QHBoxLayout;
    for (QPushButton* b : {undo, browse, paste})
        row->addWidget(b);
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    auto* layout = new QVBoxLayout(&dlg);
    layout->addWidget(grid);
    layout->addLayout(row);
    if (dlg.exec() != QDialog::Accepted)
        return mrCancel;
    std::array<UserDocument, kUserDocumentCount> rows{};
    for (int r = 0; r < kUserDocumentCount; ++r) {
        const auto text = [grid, r](int c) {
            return grid->item(r, c) ? grid->item(r, c)->text() : QString();
        };
        rows[static_cast<std::size_t>(r)] = {text(0), text(1)};
    }
    Config().userDocs = PackUserDocuments(rows);
    return mrOk;
}

} // namespace vt
