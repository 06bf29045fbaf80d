// SPDX-License-Identifier: MIT
#include "MechanicsFixture.h"

#include "core/object/Component.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::Testing;

namespace {

// Builds one scene from a table of component types and the component each of them needs, then
// compares what the types' configuration checks report. Faults takes the first component of an
// object, finds its type in the global registry and turns the problems its checks add into text.
// One message is expected where the needed component sits on the parent, and none where it sits on
// the object itself.
class RequiredComponentTest : public MechanicsTest {
protected:
    /// The messages of the configuration checks of the first component on the object at path.
    std::vector<std::string> Faults(const std::string& path) {
        const Component& c = *Object(path).components().front();
        const TypeInfo* type = TypeRegistry::Global().TypeOf(c);
        std::vector<ContentProblem> faults;
        // The type's own cast turns the base pointer into what its checks take, and it wants a
        // mutable pointer, hence the const_cast.
        for (const auto& check : type->configurationChecks) check(type->cast(const_cast<Component*>(&c)), faults);
        std::vector<std::string> out;
        // The expected messages carry no prefix, so a check that reported a mere warning would
        // fail the comparison.
        for (const ContentProblem& f : faults) out.push_back((f.warning ? "warning: " : "") + f.message);
        return out;
    }
};

TEST_F(RequiredComponentTest, AComponentWithoutTheOneItNeedsOnItsObjectIsReportedAndOneWithItIsNot) {
    struct Case {
        const char* type;
        const char* needed;
        const char* message;
    };
    const Case cases[] = {
        {"World.Characters.Bird", "Rigidbody2D", "Bird needs a Rigidbody2D on its own object"},
        {"Mechanics.RigidbodyController", "Rigidbody2D", "RigidbodyController needs a Rigidbody2D on its own object"},
        {"Mechanics.RigidbodyFollowing", "Rigidbody2D", "RigidbodyFollowing needs a Rigidbody2D on its own object"},
        {"Game.Control.CameraController", "Camera", "CameraController needs a Camera on its own object"},
    };
    // The needed component on the parent does not count: it must sit on the object itself.
    std::string objects;
    // The first placeholder is the separator: empty for the first case, a comma after that. The
    // tested type comes first in Paired, because Faults looks at the first component.
    for (const Case& c : cases)
        objects += fmt::format(R"({}{{ "name": "Holder{}", "components": [ {{ "component": "{}" }} ], "children": [
              {{ "name": "Alone", "components": [ {{ "component": "{}" }} ] }} ] }},
            {{ "name": "Paired{}", "components": [ {{ "component": "{}" }}, {{ "component": "{}" }} ] }})",
                               objects.empty() ? "" : ",", c.type, c.needed, c.type, c.type, c.type, c.needed);
    Load(R"({"objects": [)" + objects + "]}");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(Faults(std::string("Holder") + c.type + "/Alone"), std::vector<std::string>{c.message});
        EXPECT_TRUE(Faults(std::string("Paired") + c.type).empty());
    }
}

} // namespace
