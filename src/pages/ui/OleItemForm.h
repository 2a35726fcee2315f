#pragma once

// The page window of an embedded-document page: the document drawn in the page's size mode (a
// picture) or as its type's icon and name, the "Object" menu and the local menu, and the one verb
// "Open" (the document opened with the desktop's application).

#include "pages/OLEItem.h"

#include <QMdiSubWindow>
#include <QPointer>

class QAction;
class QActionGroup;
class QMdiArea;
class QMenu;

namespace vt
{

class TOleItemForm : public QMdiSubWindow
{
    Q_OBJECT
public:
    TOleItemForm(TOLEItem& page, QMdiArea* area);
    ~TOleItemForm() override;

    TOLEItem* OwnerObj() const { return owner_; }
    // The menu ticks, hint and caption follow the page.
    void UpdateMenu();
    void Forget() { owner_ = nullptr; }
    QMenu* ObjectMenu() const { return objectMenu_; }
    QMenu* LocalMenu() const { return localMenu_; }
    QAction* Entry(const QString& caption) const;

    // The commands (also for tests).
    void InsertObject(bool replace);
    void DeleteObject();
    void OpenVerb();
    void CopyObject();
    void Paste(bool special);
    void ShowProperties();
    void ChangeDescription();
    void SetExpanded(bool value);

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void build();
    void afterNewObject();

    TOLEItem* owner_;
    QMenu* objectMenu_ = nullptr;
    QMenu* localMenu_ = nullptr;
    QActionGroup* sizeGroup_ = nullptr;
    QActionGroup* printGroup_ = nullptr;
    QAction* heading_ = nullptr;
    QAction* verbSeparator_ = nullptr;
    QAction* verbOpen_ = nullptr;
    bool fExpanded = false;
    QRect fUnexpRect;
};

// The port the pages use: page windows in the MDI area, found by their page.
class OLEPagePort : public OLEWindowPort
{
public:
    explicit OLEPagePort(QMdiArea* area);
    ~OLEPagePort() override;
    bool hasWindow(const TOLEItem& page) const override;
    void show(TOLEItem& page, bool bring) override;
    void updateCaption(TOLEItem& page) override;
    void refresh(TOLEItem& page) override;
    void prepareToClose(TOLEItem& page) override;
    void forceClose(TOLEItem& page) override;
    void retag(TOLEItem& page, int newTag) override;
    void insertObject(TOLEItem& page) override;

    TOleItemForm* find(const TOLEItem& page) const;

private:
    QPointer<QMdiArea> area_;
    QMetaObject::Connection activation_;
};

} // namespace vt
