// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "host_fixture.h"

#include "sim/host/sim_menu_extending_proxy.h"

namespace ct380 {
namespace {

using testing::NewGraphic;
using testing::RaisesComError;

class ProxyTest : public testing::HostFixture {};

TEST_F(ProxyTest, EveryKindOffersTheAnnotationView)
{
    for (std::int32_t kind = 1; kind <= 11; ++kind) {
        SCOPED_TRACE(kind);
        const auto graphic = NewGraphic();
        // The kind is part of most texts, so a value taken from the wrong field or from another
        // round's proxy does not match.
        host().AddProxy(graphic, {.kind = kind,
                                  .itemId = QStringLiteral("ID-%1").arg(kind),
                                  .itemTag = QStringLiteral("TAG-%1").arg(kind),
                                  .itemName = QStringLiteral("Name %1").arg(kind),
                                  .itemClass = QStringLiteral("Class %1").arg(kind),
                                  .category = QStringLiteral("Cat %1").arg(kind),
                                  .objectClass = QStringLiteral("Object %1").arg(kind),
                                  .loopCode = QStringLiteral("XCA")});
        auto proxy = ProxyFor(graphic);
        ASSERT_TRUE(proxy);
        EXPECT_EQ(proxy->Kind(), kind);
        EXPECT_TRUE(proxy->Graphic().Is(graphic));
        EXPECT_EQ(proxy->ItemKind(), kind) << "an item's kind defaults to the proxy's";
        EXPECT_EQ(proxy->Category(), QStringLiteral("Cat %1").arg(kind));
        EXPECT_EQ(proxy->ObjectClass(), QStringLiteral("Object %1").arg(kind));
        EXPECT_EQ(proxy->LoopCode(), QStringLiteral("XCA"));
        auto item = proxy->EngineeringItem();
        EXPECT_EQ(item->ItemId(), QStringLiteral("ID-%1").arg(kind));
        EXPECT_EQ(item->ItemTag(), QStringLiteral("TAG-%1").arg(kind));
        EXPECT_EQ(item->ItemName(), QStringLiteral("Name %1").arg(kind));
        EXPECT_EQ(item->ItemClass(), QStringLiteral("Class %1").arg(kind));
        // Edit mode starts switched off and holds what is set.
        EXPECT_FALSE(proxy->EditMode());
        proxy->SetEditMode(true);
        EXPECT_TRUE(proxy->EditMode());
        QString request = QStringLiteral("untouched");
        EXPECT_FALSE(proxy->BuildModifyRequest(request, 0));
        // A label is left out because it supports the question: without an object it answers null
        // instead of raising, as the next test shows.
        if (kind != object_kind::Label) {
            EXPECT_THAT([&] { proxy->LabelledObject(); },
                        RaisesComError(error_number::NotSupported));
        }
    }
}

TEST_F(ProxyTest, ALabelReportsItsObject)
{
    const auto pump = NewGraphic();
    // AddProxy returns the proxy itself, which the label below takes as its object.
    const auto reported = host().AddProxy(pump, {.itemName = QStringLiteral("P-101")});
    const auto label = NewGraphic(ObjectTypeArrow);
    // A given item kind wins over the default, which would be the proxy's own kind.
    host().AddProxy(label, {.kind = object_kind::Label, .itemKind = 7, .labelled = reported});
    const auto orphan = NewGraphic(ObjectTypeArrow);
    host().AddProxy(orphan, {.kind = object_kind::Label});

    auto proxy = ProxyFor(label);
    EXPECT_EQ(proxy->ItemKind(), 7);
    ASSERT_TRUE(proxy->LabelledObject());
    // Compares identity: the label hands out the same proxy that the service finds for the pump,
    // not a copy with equal values.
    EXPECT_TRUE(proxy->LabelledObject().Is(ProxyFor(pump)));
    EXPECT_EQ(proxy->LabelledObject()->EngineeringItem()->ItemName(), QStringLiteral("P-101"));
    EXPECT_FALSE(ProxyFor(orphan)->LabelledObject());
}

TEST_F(ProxyTest, LabelsThatReportThemselvesOrEachOtherGoWithTheirDiagram)
{
    std::weak_ptr<sim::SimProxy> self, first, second;
    {
        const auto selfLabel =
            host().AddProxy(NewGraphic(ObjectTypeArrow), {.kind = object_kind::Label});
        selfLabel->SetLabelled(selfLabel);
        const auto a = host().AddProxy(NewGraphic(ObjectTypeArrow), {.kind = object_kind::Label});
        const auto b = host().AddProxy(NewGraphic(ObjectTypeArrow),
                                       {.kind = object_kind::Label, .labelled = a});
        a->SetLabelled(b);
        EXPECT_TRUE(selfLabel->LabelledObject().Is(Ref<ICTObject>(selfLabel)));
        EXPECT_TRUE(a->LabelledObject().Is(Ref<ICTObject>(b)));
        self = selfLabel;
        first = a;
        second = b;
    }
    // A new record of the active drawing replaces its diagram and the proxies it owned.
    host().LinkActiveDrawing();
    EXPECT_TRUE(self.expired());
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(second.expired());
}

TEST_F(ProxyTest, OnlyObjectsSetUpForItExtendTheContextMenu)
{
    const auto plain = NewGraphic();
    const auto extending = NewGraphic();
    host().AddProxy(plain, {});
    // AddProxy returns a more general type. The cast reaches the simulation's tool handler and its
    // record of tools, and yields null if extendsMenu did not create this kind of proxy.
    auto proxy = std::dynamic_pointer_cast<sim::SimMenuExtendingProxy>(
        host().AddProxy(extending, {.extendsMenu = true}));
    ASSERT_TRUE(proxy);
    std::vector<std::int32_t> handled;
    proxy->SetToolHandler([&](std::int32_t id) { handled.push_back(id); });

    // An object without the context menu answers the query with null and does not raise, so a
    // caller has to test the result.
    EXPECT_FALSE(QueryInterface<ICTContextMenu>(ProxyFor(plain)));
    auto menu = QueryInterface<ICTContextMenu>(ProxyFor(extending));
    ASSERT_TRUE(menu);
    // Called through the interface as a menu would; the tool must be both recorded and passed to
    // the handler.
    menu->ExecuteTool(12050);
    EXPECT_EQ(proxy->ExecutedTools(), std::vector<std::int32_t>{12050});
    EXPECT_EQ(handled, std::vector<std::int32_t>{12050});
}

TEST_F(ProxyTest, AGraphicThatRepresentsNothingHasNoProxy)
{
    EXPECT_FALSE(ProxyFor(NewGraphic()));
    // A null graphic is accepted and answered like one without a proxy.
    EXPECT_FALSE(ProxyFor(Ref<DrawingObject>()));
}

TEST_F(ProxyTest, AnEngineObjectFindsTheProxyOfWhatItIs)
{
    const auto graphic = NewGraphic();
    host().AddProxy(graphic, {.kind = object_kind::Connector});
    auto& service = *server().ProxyService();
    EXPECT_EQ(service.ProxyForEngineObject(graphic)->Kind(), object_kind::Connector);
    // The drawing has a document proxy because the fixture has linked it; no AddProxy is needed.
    EXPECT_EQ(service.ProxyForEngineObject(host().Engine().ActiveDrawing())->Kind(),
              object_kind::Document);
}

TEST_F(ProxyTest, AGraphicGivenANewProxyLosesItsOldOne)
{
    const auto graphic = NewGraphic();
    host().AddProxy(graphic, {.category = QStringLiteral("Old")});
    // Replaces the first proxy. Were it merely added, the old category would still count one item
    // and the diagram would hold two proxies.
    host().AddProxy(graphic, {.category = QStringLiteral("New")});
    EXPECT_EQ(ProxyFor(graphic)->Category(), QStringLiteral("New"));
    EXPECT_EQ(host().ActiveDiagram().ItemCountOf(QStringLiteral("Old")), 0);
    // The drawing's own document proxy is not in this list, or the size would be 2.
    EXPECT_EQ(host().ActiveDiagram().Proxies().size(), 1u);
}

TEST_F(ProxyTest, SymbolInformationAnswersFromTheSymbolsRecord)
{
    const auto package = NewGraphic();
    host().AddProxy(package, {.symbol = sim::SymbolRecord{
                                  .symbolKind = QStringLiteral("Package"),
                                  .connectionNames = sim::SymbolRecord::JoinConnectionNames(
                                      {QStringLiteral("N1"), QStringLiteral("N2")}),
                                  .unconnected = true}});
    auto info = server().NewSymbolInformation();
    info->SetGraphic(package);
    EXPECT_TRUE(info->Graphic().Is(package));
    EXPECT_EQ(info->SymbolKind(), QStringLiteral("Package"));
    EXPECT_TRUE(info->IsUnconnected());
    // Each name is followed by a space, the last one included, so code that splits the text gets
    // an empty piece at the end.
    EXPECT_EQ(info->ConnectionNames(), QStringLiteral("N1 N2 "));

    auto plain = server().NewSymbolInformation();
    EXPECT_FALSE(plain.Is(info)) << "every request gets a new object";
    // This graphic has no symbol record. That is no error: the texts are empty and the flag is
    // false.
    plain->SetGraphic(NewGraphic());
    EXPECT_EQ(plain->SymbolKind(), QString());
    EXPECT_FALSE(plain->IsUnconnected());
    EXPECT_EQ(plain->ConnectionNames(), QString());

    auto unset = server().NewSymbolInformation();
    // Asking before SetGraphic does raise, unlike asking about a graphic without a record.
    EXPECT_THAT([&] { unset->SymbolKind(); }, RaisesComError(error_number::ObjectVariableNotSet));
}

} // namespace
} // namespace ct380
