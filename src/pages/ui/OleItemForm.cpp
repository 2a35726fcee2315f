#include "pages/ui/OleItemForm.h"

#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "core/TextUtils.h"
#include "core/UserPrompts.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/TypedText.h"
#include "pages/DocumentCopies.h"
#include "pages/ui/ObjectDescDlg.h"
#include "project/ui/ChildWindowsView.h"

#include <QActionGroup>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace vt
{

namespace
{

// The document drawn over the whole client area.
class DocView : public QWidget
{
public:
    DocView(TOleItemForm* form) : QWidget(form), form_(form)
    {
        setAutoFillBackground(false);
        setMinimumSize(120, 80);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        TOLEItem* page = form_->OwnerObj();
        if (!page)
            return;
        if (!page->HasObject()) {
            p.setPen(Qt::darkGray);
            p.drawText(rect(), Qt::AlignCenter,
                       QStringLiteral("Container is empty:\nright click for options"));
            return;
        }
        QImage img(size(), QImage::Format_RGB32);
        img.fill(Qt::white);
        DrawDocument(img, *page, page->DispSzMode());
        p.drawImage(0, 0, img);
    }
    void contextMenuEvent(QContextMenuEvent* e) override { form_->LocalMenu()->exec(e->globalPos()); }
    void mouseDoubleClickEvent(QMouseEvent*) override { form_->OpenVerb(); }

private:
    TOleItemForm* form_;
};

// "Insert Object": a file and whether to link to it rather than embed it.
bool AskInsertFile(QWidget* parent, const QString& title, QString& file, bool& link)
{
    QDialog dlg(parent);
    dlg.setWindowTitle(title);
    auto* box = new QVBoxLayout(&dlg);
    box->addWidget(new QLabel(QStringLiteral("File:"), &dlg));
    auto* row = new QHBoxLayout;
    auto* edit = new QLineEdit(file, &dlg);
    edit->setMinimumWidth(360);
    edit->setProperty(ui::kAnyTextProperty, true); // a file name: the disk's
    auto* browse = new QPushButton(QStringLiteral("Browse..."), &dlg);
    row->addWidget(edit, 1);
    row->addWidget(browse);
    box->addLayout(row);
    auto* linkBox = new QCheckBox(QStringLiteral("Link to file"), &dlg);
    linkBox->setChecked(link);
    box->addWidget(linkBox);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    box->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    QObject::connect(browse, &QPushButton::clicked, &dlg, [&] {
        FileDialogArgs args;
        args.title = title;
        args.filter = QStringLiteral("All files,*.*");
        const QStringList chosen = Prompts().openFileDialog(args);
        if (!chosen.isEmpty())
            edit->setText(chosen.first());
    });
    edit->setFocus();
    if (dlg.exec() != QDialog::Accepted || edit->text().trimmed().isEmpty())
        return false;
    file = edit->text().trimmed();
    link = linkBox->isChecked();
    return true;
}

QString SizeText(qint64 bytes)
{
    return QLocale::c().toString(bytes) + QStringLiteral(" bytes");
}

} // namespace

TOleItemForm::TOleItemForm(TOLEItem& page, QMdiArea* area) : QMdiSubWindow(nullptr), owner_(&page)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty("ChildKind", QStringLiteral("OLEPage"));
    SetChildTag(this, page.WinNo());
    setWindowTitle(QStringLiteral("Please wait"));
    build();
    area->addSubWindow(this);
    const TItemRect& r = page.WinRect();
    if (r.right > r.left && r.bottom > r.top)
        ui::PlaceWindow(this, QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
    else
        resize(480, 360);
    page.NoteFormOpened();
    UpdateMenu();
}

TOleItemForm::~TOleItemForm()
{
    if (owner_)
        owner_->NoteFormClosed();
}

QAction* TOleItemForm::Entry(const QString& caption) const
{
    for (QMenu* m : {objectMenu_, localMenu_})
        for (QAction* a : m->findChildren<QAction*>())
            if (a->text().remove(QLatin1Char('&')) == caption)
                return a;
    for (QAction* a : objectMenu_->actions())
        if (a->text().remove(QLatin1Char('&')) == caption)
            return a;
    return nullptr;
}

void TOleItemForm::build()
{
    auto* client = new QWidget(this);
    auto* box = new QVBoxLayout(client);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    auto* bar = new QMenuBar(client);
    bar->setNativeMenuBar(false);
    objectMenu_ = bar->addMenu(QStringLiteral("&Object"));
    box->setMenuBar(bar);
    box->addWidget(new DocView(this), 1);
    setWidget(client);

    auto add = [this](QMenu* menu, const QString& text, auto slot, const QKeySequence& key = {}) {
        QAction* a = menu->addAction(text);
        a->setShortcut(key);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QMenu* m = objectMenu_;
    add(
        m, QStringLiteral("Next Item"), [this] { SendToMain(Msg::wmShowNextItem, 1, ChildTag(this)); },
        Qt::Key_F6);
    add(
        m, QStringLiteral("Previous Item"), [this] { SendToMain(Msg::wmShowNextItem, 0, ChildTag(this)); },
        Qt::Key_F7);
    m->addSeparator();
    add(m, QStringLiteral("Cut"), [this] {
        if (!owner_ || !owner_->HasVerbs())
            return;
        CopyObject();
        owner_->DeleteObject();
        owner_->SetObjDesc(QString());
        UpdateMenu();
    });
    add(m, QStringLiteral("Copy"), [this] { CopyObject(); });
    add(m, QStringLiteral("Paste"), [this] { Paste(false); });
    add(m, QStringLiteral("Paste Special..."), [this] { Paste(true); });
    add(m, QStringLiteral("Clear"), [this] { DeleteObject(); });
    add(m, QStringLiteral("Save Changes"), [this] {
        if (owner_)
            owner_->SaveToStore();
        UpdateMenu();
    });
    m->addSeparator();
    sizeGroup_ = new QActionGroup(this);
    const std::pair<const char*, TSizeMode> modes[] = {
        {"Autosize", smAutoSize}, {"Clip", smClip}, {"Centre", smCenter}, {"Scale", smScale}};
    for (const auto& [name, mode] : modes) {
        QAction* a = add(m, QString::fromLatin1(name), [this, mode = mode] {
            if (owner_)
                owner_->SetDispSzMode(mode);
            widget()->update();
        });
        a->setCheckable(true);
        a->setData(static_cast<int>(mode));
        sizeGroup_->addAction(a);
    }
    QMenu* printing = m->addMenu(QStringLiteral("Printing options"));
    printGroup_ = new QActionGroup(this);
    QAction* whole = add(printing, QStringLiteral("Use whole sheet width"), [this] {
        if (owner_)
            owner_->SetPrintArea(paPage);
    });
    QAction* margins = add(printing, QStringLiteral("Print within program margins"), [this] {
        if (owner_)
            owner_->SetPrintArea(paClient);
    });
    for (QAction* a : {whole, margins}) {
        a->setCheckable(true);
        printGroup_->addAction(a);
    }
    whole->setData(static_cast<int>(paPage));
    margins->setData(static_cast<int>(paClient));
    printing->addSeparator();
    heading_ = add(printing, QStringLiteral("Print page heading"), [this] {
        if (owner_)
            owner_->SetPrintHeading(heading_->isChecked());
    });
    heading_->setCheckable(true);
    m->addSeparator();
    add(m, QStringLiteral("Object Properties"), [this] { ShowProperties(); });
    add(m, QStringLiteral("Replace Contents..."), [this] { InsertObject(true); });
    add(m, QStringLiteral("Change Description ..."), [this] { ChangeDescription(); });
    // The object's verbs close the menu, shown only while the page holds an object that has them.
    verbSeparator_ = m->addSeparator();
    verbOpen_ = add(m, QStringLiteral("Open"), [this] { OpenVerb(); });
    connect(m, &QMenu::aboutToShow, this, [this] { UpdateMenu(); });

    localMenu_ = new QMenu(this);
    add(localMenu_, QStringLiteral("Open"), [this] { OpenVerb(); });
    localMenu_->addSeparator();
    add(localMenu_, QStringLiteral("Insert Object"), [this] { InsertObject(false); });
    add(localMenu_, QStringLiteral("Copy Object"), [this] { CopyObject(); });
    add(localMenu_, QStringLiteral("Delete Object"), [this] { DeleteObject(); });
    add(localMenu_, QStringLiteral("Object Properties..."), [this] { ShowProperties(); });
    add(localMenu_, QStringLiteral("Change Description"), [this] { ChangeDescription(); });
    connect(localMenu_, &QMenu::aboutToShow, this, [this] { UpdateMenu(); });
}

void TOleItemForm::UpdateMenu()
{
    if (!owner_)
        return;
    const bool has = owner_->HasObject();
    const bool verbs = owner_->HasVerbs();
    const QClipboard* clip = QApplication::clipboard();
    const QMimeData* data = clip ? clip->mimeData() : nullptr;
    const bool canPaste = data && (data->hasImage() || data->hasUrls());
    const std::pair<const char*, bool> states[] = {
        {"Open", verbs},
        {"Cut", verbs},
        {"Copy", verbs},
        {"Clear", has},
        {"Paste", canPaste},
        {"Paste Special...", canPaste},
        {"Save Changes", verbs && owner_->Kind() == DocKind::Embedded && owner_->Modified()},
        {"Object Properties", verbs},
        {"Copy Object", verbs},
        {"Delete Object", has},
        {"Object Properties...", has}};
    for (const auto& [name, on] : states)
        for (QMenu* m : {objectMenu_, localMenu_})
            for (QAction* a : m->actions())
                if (a->text() == QLatin1String(name))
                    a->setEnabled(on);
    verbSeparator_->setVisible(verbs);
    verbOpen_->setVisible(verbs);
    for (QAction* a : sizeGroup_->actions())
        a->setChecked(a->data().toInt() == owner_->DispSzMode());
    for (QAction* a : printGroup_->actions())
        a->setChecked(a->data().toInt() == owner_->PrintArea());
    heading_->setChecked(owner_->PrintHeading());
    if (!has)
        setToolTip(QStringLiteral("Container is empty:\nright click for options"));
    else if (!verbs)
        setToolTip(QStringLiteral("OLE Server not found"));
    else
        setToolTip(ui::PlainToolTip(ShowControlChars(owner_->GetObjDesc()) +
                                    QStringLiteral("\nDouble click to open")));
    setWindowTitle(owner_->GetCaption());
    if (widget())
        widget()->update();
}

void TOleItemForm::afterNewObject()
{
    owner_->SetObjDesc(QString());
    owner_->UpdateCaption();
    UpdateMenu();
    PostToMain(Msg::wmProjectChanged);
    SendToMain(Msg::wmPrjMgrUpdate);
    PostToMain(Msg::wmShowItem, owner_->Id(), 0);
}

void TOleItemForm::InsertObject(bool replace)
{
    if (!owner_)
        return;
    if (owner_->HasObject() &&
        ConfirmMsg(QStringLiteral("Delete current OLE object?"), pbYes | pbNo) != mrYes)
        return;
    QString file;
    bool link = false;
    if (!AskInsertFile(this, replace ? QStringLiteral("Replace Contents") : QStringLiteral("Insert Object"),
                       file, link))
        return;
    QString error;
    const bool ok = link ? owner_->LinkFile(file, &error) : owner_->EmbedFile(file, &error);
    if (!ok) {
        ShowTaskMessage(QStringLiteral("OLE error"), error, QStringLiteral("File: ") + file);
        return;
    }
    afterNewObject();
}

void TOleItemForm::DeleteObject()
{
    if (!owner_ || !owner_->HasObject())
        return;
    if (ConfirmMsg(QStringLiteral("Delete current OLE object?"), pbOk | pbCancel) != mrOk)
        return; // a cancelled delete changes nothing
    owner_->DeleteObject();
    owner_->SetObjDesc(QString());
    owner_->UpdateCaption();
    UpdateMenu();
}

void TOleItemForm::OpenVerb()
{
    if (!owner_)
        return;
    if (owner_->Kind() == DocKind::Foreign) {
        owner_->Edit();
        return;
    }
    if (!owner_->HasVerbs())
        return;
    if (ConfirmMsg(QStringLiteral("Open ") + owner_->DocName() + QStringLiteral(" with its application?"),
                   pbYes | pbNo) != mrYes)
        return;
    OpenDocumentWithApp(*owner_);
}

void TOleItemForm::CopyObject()
{
    if (!owner_ || !owner_->HasVerbs())
        return;
    auto* data = new QMimeData;
    QString path = owner_->Kind() == DocKind::Linked ? owner_->SourceFile
                                                     : DocumentCopies::Instance().WriteCopy(*owner_);
    if (!path.isEmpty())
        data->setUrls({QUrl::fromLocalFile(path)});
    const QImage pic = owner_->Picture();
    if (!pic.isNull())
        data->setImageData(pic);
    QApplication::clipboard()->setMimeData(data);
    UpdateMenu();
}

void TOleItemForm::Paste(bool special)
{
    if (!owner_)
        return;
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data || (!data->hasUrls() && !data->hasImage()))
        return;
    if (owner_->HasObject() &&
        ConfirmMsg(QStringLiteral("Delete current OLE object?"), pbOk | pbCancel) != mrOk)
        return;
    QString file;
    for (const QUrl& u : data->urls())
        if (u.isLocalFile()) {
            file = u.toLocalFile();
            break;
        }
    bool ok = false;
    if (!file.isEmpty()) {
        bool link = false;
        if (special) {
            const int answer = ShowTaskQuestion(QStringLiteral("Paste Special"),
                                                QStringLiteral("Link to the file rather than embed it?"),
                                                QStringLiteral("File: ") + file, pbYes | pbNo | pbCancel);
            if (answer == mrCancel)
                return;
            link = answer == mrYes;
        }
        QString error;
        ok = link ? owner_->LinkFile(file, &error) : owner_->EmbedFile(file, &error);
        if (!ok)
            ShowTaskMessage(QStringLiteral("OLE error"), error, QStringLiteral("File: ") + file);
    } else if (data->hasImage()) {
        const QImage img = qvariant_cast<QImage>(data->imageData());
        QByteArray png;
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        ok = !img.isNull() && img.save(&buf, "PNG");
        if (ok)
            owner_->EmbedBytes(QStringLiteral("Pasted picture.png"), png);
    }
    if (ok)
        afterNewObject();
    PostToMain(Msg::wmProjectChanged);
}

void TOleItemForm::ShowProperties()
{
    if (!owner_ || !owner_->HasObject())
        return;
    QString text;
    if (owner_->HasVerbs()) {
        text = QStringLiteral("Name: ") + owner_->DocName() + QStringLiteral("\nType: ") +
               owner_->TypeName() + QStringLiteral("\nSize: ") + SizeText(owner_->DocBytes().size()) +
               (owner_->Kind() == DocKind::Linked ? QStringLiteral("\nLinked to ") + owner_->SourceFile
                                                  : QStringLiteral("\nEmbedded in the project"));
    } else {
        text =
            QStringLiteral("An object made by another program; it is kept unchanged but cannot be shown or "
                           "opened");
    }
    ShowTaskInfo(QStringLiteral("Object Properties"), text, owner_->GetObjDesc());
}

void TOleItemForm::ChangeDescription()
{
    if (!owner_)
        return;
    const QString shown = owner_->GetObjDesc();
    // The description's domain, as the project file's reader asks it, held where it is typed.
    const std::optional<QString> text = AskObjectDescription(this, shown);
    if (!owner_ || !text || *text == shown)
        return;
    owner_->SetObjDesc(*text);
    owner_->UpdateCaption();
    UpdateMenu();
    PostToMain(Msg::wmProjectChanged);
    PostToMain(Msg::wmShowItem, owner_->Id(), 0);
}

void TOleItemForm::SetExpanded(bool value)
{
    fExpanded = value;
    showNormal();
    if (!value) {
        if (fUnexpRect.isValid())
            setGeometry(fUnexpRect);
        return;
    }
    fUnexpRect = geometry();
    int w = static_cast<int>(SendToMain(Msg::wmGetWorkAreaWidth));
    int h = static_cast<int>(SendToMain(Msg::wmGetWorkAreaHeight));
    setGeometry(0, 0, w < 100 ? 400 : w, h < 100 ? 300 : h);
    raise();
}

void TOleItemForm::mouseDoubleClickEvent(QMouseEvent* event)
{
    QMdiSubWindow::mouseDoubleClickEvent(event);
}

void TOleItemForm::closeEvent(QCloseEvent* event)
{
    if (owner_) {
        if (owner_->Kind() == DocKind::Embedded && owner_->Modified())
            owner_->SaveToStore();
        if (!fExpanded) {
            const QRect g = geometry();
            owner_->SetWinRect(TItemRect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()});
        }
        owner_->NoteFormClosed();
        owner_ = nullptr;
    }
    SetChildTag(this, 65535);
    QMdiSubWindow::closeEvent(event);
}

// ---- the port ------------------------------------------------------------------------------------

OLEPagePort::OLEPagePort(QMdiArea* area) : area_(area)
{
    // Documents opened with their application come back when the program is in front again.
    activation_ = QObject::connect(qApp, &QApplication::applicationStateChanged, [](Qt::ApplicationState s) {
        if (s == Qt::ApplicationActive)
            DocumentCopies::Instance().CheckAll();
    });
}

OLEPagePort::~OLEPagePort()
{
    QObject::disconnect(activation_);
}

TOleItemForm* OLEPagePort::find(const TOLEItem& page) const
{
    if (!area_)
        return nullptr;
    for (QMdiSubWindow* w : area_->subWindowList())
        if (auto* f = qobject_cast<TOleItemForm*>(w); f && f->OwnerObj() == &page)
            return f;
    return nullptr;
}

bool OLEPagePort::hasWindow(const TOLEItem& page) const
{
    return find(page) != nullptr;
}

void OLEPagePort::show(TOLEItem& page, bool bring)
{
    if (!area_)
        return;
    TOleItemForm* f = find(page);
    if (!f)
        f = new TOleItemForm(page, area_);
    f->UpdateMenu();
    f->showNormal();
    if (bring) {
        area_->setActiveSubWindow(f);
        f->raise();
    }
}

void OLEPagePort::updateCaption(TOLEItem& page)
{
    if (TOleItemForm* f = find(page))
        f->UpdateMenu();
}

void OLEPagePort::refresh(TOLEItem& page)
{
    if (TOleItemForm* f = find(page))
        f->UpdateMenu();
}

void OLEPagePort::prepareToClose(TOLEItem& page) {}

void OLEPagePort::forceClose(TOLEItem& page)
{
    if (TOleItemForm* f = find(page)) {
        SetChildTag(f, 65535);
        f->Forget();
        f->close();
    }
}

void OLEPagePort::retag(TOLEItem& page, int newTag)
{
    if (TOleItemForm* f = find(page))
        SetChildTag(f, newTag);
}

void OLEPagePort::insertObject(TOLEItem& page)
{
    if (TOleItemForm* f = find(page))
        f->InsertObject(false);
}

} // namespace vt
