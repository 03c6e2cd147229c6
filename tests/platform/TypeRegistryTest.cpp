// The registry's rules for names, execution order and ranged fields.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/object/TypeRegistry.h"

namespace dm::test {
namespace {

class Named : public NodeBehaviour {};
class Other : public NodeBehaviour {};

TEST(TypeRegistryTest, ATypeHasOneNameAndANameOneType) {
    LogCapture log;
    const TypeInfo& named = TypeRegistry::Register<Named, NodeBehaviour>("Named");
    TypeRegistry::Register<Named, NodeBehaviour>("Named");  // again under its name: nothing happens
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());

    TypeRegistry::Register<Named, NodeBehaviour>("Renamed");
    EXPECT_TRUE(log.Has("Type \"Named\" cannot also be registered as \"Renamed\""));
    EXPECT_EQ(TypeRegistry::Find("Named"), &named);
    EXPECT_EQ(TypeRegistry::Find("Renamed"), nullptr);

    TypeRegistry::Register<Other, NodeBehaviour>("Named");
    EXPECT_TRUE(log.Has("Two types are registered as \"Named\""));
    EXPECT_EQ(TypeRegistry::Find("Named"), &named);
    EXPECT_EQ(TypeRegistry::Find<Other>(), nullptr);
}

// The order is read through the bases, so a base's order set after a subclass was registered
// still holds for the subclass.
class Base : public NodeBehaviour {};
class Derived : public Base {};
class OwnOrder : public Base {};

TEST(TypeRegistryTest, ExecutionOrderIsTheNearestOneSetAlongTheBases) {
    TypeRegistry::Register<Derived, Base>("OrderDerived");
    TypeRegistry::Register<OwnOrder, Base>("OrderOwn").executionOrder = 5;
    const TypeInfo& base = TypeRegistry::Register<Base, NodeBehaviour>("OrderBase");
    EXPECT_EQ(TypeRegistry::Find<Derived>()->ExecutionOrder(), 0);
    const_cast<TypeInfo&>(base).executionOrder = -3;
    EXPECT_EQ(TypeRegistry::Find<Derived>()->ExecutionOrder(), -3);
    EXPECT_EQ(TypeRegistry::Find<OwnOrder>()->ExecutionOrder(), 5);
}

// Records list their fields the way types do, ranges included.
struct Stock {
    int count = 3;
    float share = 0.5f;
    static void Describe(RecordBuilder<Stock>& r) { r.Field("count", &Stock::count, 0, 9).Field("share", &Stock::share); }
};

TEST(TypeRegistryTest, RecordFieldsMayHaveARange) {
    TypeRegistry::RegisterRecord<Stock>();
    std::vector<LoadError> errors;
    LoadContext ctx("data/stock.json", &errors);
    Stock s;
    EXPECT_TRUE(FieldCodec<Stock>::Read(nlohmann::json{{"count", 9}, {"share", 1}}, s, ctx));
    EXPECT_EQ(s.count, 9);
    EXPECT_FALSE(FieldCodec<Stock>::Read(nlohmann::json{{"count", 12}}, s, ctx));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].place, "/count");
    EXPECT_EQ(errors[0].reason, "must be between 0 and 9, not 12");
    EXPECT_EQ(s.count, 9);
}

}  // namespace
}  // namespace dm::test
