// SPDX-License-Identifier: MIT
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "core/event/BoundEvent.h"
#include "core/registry/Json.h"
#include "core/registry/Records.h"
#include "core/registry/TypeRegistry.h"

#include <limits>
#include <string>

namespace RegistryTests {

// Exercises type descriptions end to end: component types list their members in a static Describe,
// the registry finds them by name, and fields, properties, operations and events are then reached
// through type-erased pointers. The fixture registers its types on the process-wide registry, and
// tests get an instance pointer from TypeInfo::cast before touching any member. Name clashes are
// tried on a local registry, so nothing from them reaches the shared one. The last tests convert a
// plain record to and from JSON text.
enum class Comparison { Equal, LongerEqual, Less };

} // namespace RegistryTests

// A specialization of an Engine template cannot be declared inside RegistryTests, so that
// namespace is closed here and reopened below. It must also come before the first use of the
// enum's names, which Counter::Describe brings in.
template <>
struct Engine::EnumNames<RegistryTests::Comparison> {
    static constexpr bool defined = true;
    // Kept in enumerator order: the enum test expects the names back in this sequence.
    static constexpr std::pair<std::string_view, RegistryTests::Comparison> entries[] = {
        {"Equal", RegistryTests::Comparison::Equal},
        {"LongerEqual", RegistryTests::Comparison::LongerEqual},
        {"Less", RegistryTests::Comparison::Less},
    };
};

namespace RegistryTests {

using namespace Engine;

// Registered below under the name "Tally", which differs from its C++ name, so lookups show that
// the registration string counts and not the class name.
class Counter : public Component {
public:
    // Being a static member, Describe may form &Counter::counter although the field is private. A
    // free function could not.
    static void Describe(TypeBuilder<Counter>& t) {
        t.Field("condition", &Counter::condition);
        t.Field("type", &Counter::type);
        t.Field("counter", &Counter::counter);
        // The property and the field "counter" reach the same int, and their names differ only in
        // case. The setter also turns up as an operation called "Counter".
        t.Property("Counter", &Counter::Counter_, &Counter::SetCounter);
        t.Operation("Increase", &Counter::Increase);
        t.Event("OnComplete", &Counter::OnComplete);
    }

    int Counter_() const { return counter; }
    void SetCounter(int v) { counter = v; }
    void Increase() { ++counter; }
    int counterValue() const { return counter; }

    int condition = 0;
    Comparison type = Comparison::Equal;
    IntEvent OnComplete;

private:
    int counter = 0; // configured by scene data although private
};

class LimitedCounter : public Counter {
public:
    static void Describe(TypeBuilder<LimitedCounter>& t) {
        // Brings in everything Counter describes, so only the new field has to be listed here.
        t.Base<Counter>();
        t.Field("limit", &LimitedCounter::limit);
    }
    int limit = 10;
};

struct CounterData {
    // The order of these calls is the order of the keys in the JSON text, so swapping them changes
    // what ToJson returns.
    static void Describe(TypeBuilder<CounterData>& t) {
        t.Field("value", &CounterData::value);
        t.Field("condition", &CounterData::condition);
    }
    int value = 0;
    int condition = 0;
};

class RegistryTest : public ::testing::Test {
protected:
    RegistryTest() {
        // Runs again for each test of the fixture. Repeating the same type with the same name is a
        // no-op, so no guard is needed.
        TypeRegistry::Global().Register<Counter>("Tests.Registry.Tally");
        TypeRegistry::Global().Register<LimitedCounter>("Tests.Registry.LimitedCounter");
    }

    // Finds the field, then lets the field's own value type parse j straight into the instance.
    // The field must be a described one, since the lookup result is dereferenced, and self must
    // come from type.cast.
    static void Read(const TypeInfo& type, void* self, const char* field, const Json& j) {
        PlainReadContext c;
        type.FindField(field)->type->Read(type.FindField(field)->address(self), j, c);
        EXPECT_TRUE(c.errors.empty()) << field;
    }
};

TEST_F(RegistryTest, TypesAreFoundByClassNameAndByDottedName) {
    const TypeInfo* byClass = TypeRegistry::Global().Find("Tally");
    ASSERT_NE(byClass, nullptr);
    EXPECT_EQ(byClass, TypeRegistry::Global().Find("Tests.Registry.Tally"));
    EXPECT_EQ(byClass->name, "Tally");
    EXPECT_EQ(byClass->fullName, "Tests.Registry.Tally");
    EXPECT_EQ(byClass->kind, TypeKind::Component);
    // Just the last segment or the whole dotted name is accepted; a partial path such as
    // "Registry.Tally" finds nothing.
    EXPECT_EQ(TypeRegistry::Global().Find("Registry.Tally"), nullptr);
    Counter c;
    EXPECT_EQ(TypeRegistry::Global().TypeOf(c), byClass);
}

TEST_F(RegistryTest, DescribeReachesFieldsPropertiesOperationsAndEventsPrivateOnesToo) {
    const TypeInfo& type = TypeInfoFor<Counter>();
    Counter c;
    void* self = type.cast(&c);
    Read(type, self, "counter", 4);
    Read(type, self, "condition", 3);
    Read(type, self, "type", "LongerEqual");
    EXPECT_EQ(c.counterValue(), 4);
    EXPECT_EQ(c.condition, 3);
    EXPECT_EQ(c.type, Comparison::LongerEqual);

    // Increase takes no parameter, so there is no argument to point to.
    type.FindOperation("Increase")->Call(self, nullptr);
    EXPECT_EQ(c.counterValue(), 5);
    WriteContext w;
    EXPECT_EQ(type.FindProperty("Counter")->get(self, w), Json(5));
    const int seven = 7;
    // A property's setter can be called as an operation under the property's name. The argument
    // travels as an untyped address, so its type is checked before the int is passed.
    const OperationInfo* setter = type.FindOperation("Counter");
    ASSERT_NE(setter, nullptr);
    EXPECT_EQ(setter->param, &ValueTypeOf<int>());
    setter->Call(self, &seven);
    EXPECT_EQ(c.counterValue(), 7);

    const EventInfo* e = type.FindEvent("OnComplete");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->arg, &ValueTypeOf<int>());
    EXPECT_EQ(e->address(self), &c.OnComplete);
    // Counter::Describe neither lists SetEnabled nor calls Base, yet the operation is there for a
    // component type.
    EXPECT_NE(type.FindOperation("SetEnabled"), nullptr);
}

TEST_F(RegistryTest, EnumsReadByNameOrNumberAndWriteTheirName) {
    const ValueType& t = ValueTypeOf<Comparison>();
    EXPECT_THAT(t.EnumNames(), ::testing::ElementsAre("Equal", "LongerEqual", "Less"));
    Comparison v = Comparison::Equal;
    PlainReadContext c;
    // The number 2 is the value of Less, the third enumerator.
    t.Read(&v, Json(2), c);
    EXPECT_EQ(v, Comparison::Less);
    // An unknown name must leave the value as it was, so v is still Less from the read before, and
    // the single error suggests the closest name.
    t.Read(&v, Json("LongerEquals"), c);
    EXPECT_EQ(v, Comparison::Less);
    ASSERT_EQ(c.errors.size(), 1u);
    EXPECT_THAT(c.errors[0], ::testing::HasSubstr("did you mean \"LongerEqual\""));
    WriteContext w;
    EXPECT_EQ(t.Write(&v, w), Json("Less"));
}

// Integers of every width read their full range and refuse one past it; each writes back what it holds.
template <class T>
void ExpectIntegerRange(const std::string& tooSmall, const std::string& tooLarge) {
    SCOPED_TRACE(ValueTypeOf<T>().Name() + " of " + std::to_string(sizeof(T)) + " bytes");
    const ValueType& t = ValueTypeOf<T>();
    WriteContext w;
    for (const T expected : {std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), T(1)}) {
        // Starts at 7, which is none of the expected values, so a read that stored nothing would
        // show.
        T v = T(7);
        PlainReadContext c;
        t.Read(&v, Json(expected), c);
        EXPECT_TRUE(c.errors.empty());
        EXPECT_EQ(v, expected);
        EXPECT_EQ(t.Write(&v, w), Json(expected));
        T copy = T(7);
        CopyContext cc;
        t.Copy(&copy, &v, cc);
        EXPECT_EQ(copy, expected);
    }
    // The limits come as text because neither value fits in T. After each refused read v must
    // still be 7.
    for (const std::string& outside : {tooSmall, tooLarge}) {
        T v = T(7);
        PlainReadContext c;
        t.Read(&v, Json::parse(outside), c);
        EXPECT_EQ(v, T(7)) << outside;
        EXPECT_EQ(c.errors.size(), 1u) << outside;
    }
}

TEST_F(RegistryTest, IntegersOfEveryWidthReadTheirRangeAndRefuseBeyondIt) {
    ExpectIntegerRange<int8_t>("-129", "128");
    ExpectIntegerRange<uint8_t>("-1", "256");
    ExpectIntegerRange<int16_t>("-32769", "32768");
    ExpectIntegerRange<uint16_t>("-1", "65536");
    ExpectIntegerRange<int32_t>("-2147483649", "2147483648");
    ExpectIntegerRange<uint32_t>("-1", "4294967296");
    // As a double, -9223372036854775809 would round to exactly -2^63, which is in range. -1e19
    // stays below the minimum even after rounding.
    ExpectIntegerRange<int64_t>("-1e19", "9223372036854775808");

    PlainReadContext c;
    int8_t small = 0;
    ValueTypeOf<int8_t>().Read(&small, Json(300), c);
    ASSERT_EQ(c.errors.size(), 1u);
    EXPECT_EQ(c.errors[0], "300 is out of range -128 to 127");
}

TEST_F(RegistryTest, BaseIncludesWhatTheBaseDescribesOnTheDerivedInstance) {
    const TypeInfo& type = TypeInfoFor<LimitedCounter>();
    // Events are listed among the field names too. The superset match leaves room for names that
    // the component base may add.
    EXPECT_THAT(type.FieldNames(), ::testing::IsSupersetOf({"condition", "counter", "limit", "OnComplete"}));
    LimitedCounter c;
    void* self = type.cast(&c);
    Read(type, self, "counter", 2);
    Read(type, self, "limit", 3);
    type.FindOperation("Increase")->Call(self, nullptr);
    EXPECT_EQ(c.counterValue(), 3);
    EXPECT_EQ(c.limit, 3);
    EXPECT_EQ(TypeRegistry::Global().Find("LimitedCounter"), &type);
}

// A described base that is not the first base class, so its operations run on a pointer that differs from the
// instance's; each operation in both forms, compile-time and as a value.
struct Tally {
    // Takes both registration forms, so the pointer adjustment is tested for a member known at
    // compile time and for one stored as a value.
    static void Describe(TypeBuilder<Tally>& t) {
        t.Operation<&Tally::Add>("Add");
        t.Operation("AddAsValue", &Tally::Add);
        t.Operation<&Tally::Reset>("Reset");
        // The unary plus turns the captureless lambda into a plain function pointer, with the
        // object as its first parameter.
        t.Operation("AddTwice", +[](Tally& self, int v) { self.total += 2 * v; });
    }
    void Add(int v) { total += v; }
    void Reset() { total = 0; }
    int total = 0;
};

// Component comes first, which puts the Tally part at an offset inside the object. Swapping the
// bases could remove that offset.
class TallyComponent : public Component, public Tally {
public:
    static void Describe(TypeBuilder<TallyComponent>& t) {
        t.Base<Tally>();
        t.Operation<&TallyComponent::Triple>("Triple");
    }
    void Triple() { total *= 3; }
};

TEST_F(RegistryTest, OperationsOfAnOffsetBaseRunOnItWhetherCalledDirectlyOrFromAListener) {
    const TypeInfo& type = TypeInfoFor<TallyComponent>();
    TallyComponent c;
    // Without a real offset the checks below would pass even if no pointer were adjusted.
    ASSERT_NE(static_cast<void*>(static_cast<Tally*>(&c)), static_cast<void*>(&c));
    const int two = 2;
    for (const char* op : {"Add", "AddAsValue"}) {
        c.total = 1;
        // The pointer passed is the one for TallyComponent; the inherited operation has to shift
        // it to the Tally part. 1 + 2 gives 3.
        type.FindOperation(op)->Call(type.cast(&c), &two);
        EXPECT_EQ(c.total, 3) << op;
    }
    type.FindOperation("Reset")->Call(type.cast(&c), nullptr);
    EXPECT_EQ(c.total, 0);

    // Scene data configures them on the instance; the event reaches the base's subobject.
    IntEvent e;
    for (const char* op : {"Add", "AddAsValue", "AddTwice", "Triple"}) {
        ConfiguredListener l;
        l.target = c.Handle();
        l.self = type.cast(&c);
        l.operation = type.FindOperation(op);
        // Triple has no parameter and must not be handed the event's int; the other three take it.
        l.forwardsArgument = l.operation->param != nullptr;
        e.AddConfigured(std::move(l));
    }
    e.Invoke(2);
    // Reset left total at 0. The listeners run in the order added: 2, then 4, then 8, and Triple
    // makes it 24. Any earlier place for Triple would give a smaller sum.
    EXPECT_EQ(c.total, (2 + 2 + 4) * 3);
}

// Types of their own, so the registries below start from descriptions nobody else registered.
class Mole : public Component {};
class OtherMole : public Component {};
class ThirdMole : public Component {};

TEST(RegistryClashTest, ASecondNameOrATakenNameFailsAtRegistrationAndTheSameOneAgainIsANoOp) {
    TypeRegistry registry;
    const TypeInfo& mole = registry.Register<Mole>("Garden.Mole");
    // The repeat returns the very same description and adds no second entry.
    EXPECT_EQ(&registry.Register<Mole>("Garden.Mole"), &mole);
    EXPECT_EQ(registry.All().size(), 1u);
    struct Case {
        // Held as a function so that the registration runs inside the try block below and not
        // while the table is built.
        std::function<void()> registration;
        const char* message;
    };
    const Case cases[] = {
        {[&] { registry.Register<Mole>("Garden.Vole"); }, "one type registered twice, as \"Garden.Mole\" and as \"Garden.Vole\""},
        {[&] { registry.Register<OtherMole>("Field.Mole"); }, "\"Mole\" names both \"Garden.Mole\" and \"Field.Mole\""},
        {[&] { registry.Register<ThirdMole>("Mole"); }, "\"Mole\" names both \"Garden.Mole\" and \"Mole\""},
    };
    for (const Case& c : cases) {
        try {
            c.registration();
            ADD_FAILURE() << "no failure for: " << c.message;
        } catch (const std::logic_error& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.message));
        }
    }
    // The failed attempts must leave no trace: one entry remains, and "Mole" still means the first
    // type.
    EXPECT_EQ(registry.All().size(), 1u);
    EXPECT_EQ(registry.Find("Mole"), &mole);
}

TEST(RecordsTest, ToJsonIsCompactWithFieldsInDeclaredOrder) {
    EXPECT_EQ(Records::ToJson(CounterData{2, 3}), R"({"value":2,"condition":3})");
}

TEST(RecordsTest, FromJsonReadsByNameKeepsMissingFieldsAndIgnoresUnknownOnes) {
    struct Case {
        const char* text;
        bool ok;
        int value, condition;
    };
    // The record starts as {9, 9}, so a 9 marks a field that was not written. In the last row
    // "condition" is valid but "value" is not, and both stay 9: a failed read changes nothing.
    const Case cases[] = {
        {R"({"value":2,"condition":3})", true, 2, 3},
        {R"({"condition":3,"value":2})", true, 2, 3},
        {R"({"condition":4})", true, 9, 4},
        {R"({"value":1,"extra":[1,2],"condition":5})", true, 1, 5},
        {R"({})", true, 9, 9},
        {R"([2,3])", false, 9, 9},
        {R"(7)", false, 9, 9},
        {R"("text")", false, 9, 9},
        {R"({"value":)", false, 9, 9},
        {R"({"value":"two","condition":1})", false, 9, 9},
    };
    for (const Case& c : cases) {
        CounterData d{9, 9};
        EXPECT_EQ(Records::FromJson(c.text, d), c.ok) << c.text;
        EXPECT_EQ(d.value, c.value) << c.text;
        EXPECT_EQ(d.condition, c.condition) << c.text;
    }
}

} // namespace RegistryTests
