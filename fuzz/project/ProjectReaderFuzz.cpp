// libFuzzer target: a project file's bytes through the reader and the line interpreter, with
// item kinds that consume their lines the way real readers do. No crash, no hang, bounded memory.

#include "core/UserPrompts.h"
#include "project/ItemList.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace
{

// Prompts that answer with their defaults and print nothing.
class SilentPrompts : public vt::DefaultAnswerPrompts
{
public:
    int taskMessage(const vt::TaskMessageArgs& a) override { return defaultAnswer(a.buttons); }
    int messageDlgCentred(const QString&, vt::MsgDlgType, vt::PromptButtons b, int) override
    {
        return defaultAnswer(b);
    }
    void flashMessage(const QString&, const QString&, int) override {}
};

class FuzzPage : public vt::TBaseItem
{
public:
    using TBaseItem::TBaseItem;
    int DefPrint() const override { return 0; }
    void Process(QString& lcm) override
    {
        if (lcm.startsWith(QLatin1String("u#")))
            SetUniqueId(vt::PrjValueInt(lcm));
        else if (lcm.startsWith(QLatin1String("pb")))
            vt::PushPrjLine(QStringLiteral("pt=") + vt::PrjValueText(lcm)); // a rewritten line read next
        else if (lcm.startsWith(QLatin1Char('p')))
            text += vt::PrjValueFreeText(lcm) + QString::number(vt::PrjValueFloat(lcm));
        else
            return;
        lcm.clear();
    }
    void ReadUTP(const QString&) override {}
    void Disp(bool) override {}
    QString text;
};

vt::ItemKindRegistry& Registry()
{
    static vt::ItemKindRegistry registry = [] {
        vt::ItemKindRegistry r;
        for (vt::TItemTypes k : {vt::PTP, vt::UTP, vt::whStlCol})
            r.Register(k, [](vt::TItemTypes kind, int id, int wn, vt::TWinOps w) -> std::unique_ptr<vt::TBaseItem> {
                return std::make_unique<FuzzPage>(kind, id, wn, w);
            });
        return r;
    }();
    return registry;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static SilentPrompts prompts;
    vt::SetPrompts(&prompts);
    vt::TItemList list(Registry());
    vt::ClearPrjLines();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (vt::QueueProjectBytes(bytes, QStringLiteral("fuzz.vt7")))
        vt::ProcessCommandLines(list);
    vt::ClearPrjLines();
    list.ZapItems();
    return 0;
}
