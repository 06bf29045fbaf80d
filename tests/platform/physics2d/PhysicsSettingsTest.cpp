// SPDX-License-Identifier: MIT
#include "core/registry/Json.h"
#include "platform/physics2d/PhysicsSettings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using ::testing::ElementsAre;

namespace {

// Reads layer names from build settings given as JSON and checks both the resulting table and the
// reported problems. Bad entries do not stop the reading: each adds a problem with its path, and
// the good ones are kept. This helper flattens the problems to text so that place and message are
// compared together.
std::vector<std::string> Texts(const std::vector<ContentProblem>& problems) {
    std::vector<std::string> out;
    for (const auto& p : problems) out.push_back(p.ToString());
    return out;
}

TEST(PhysicsSettingsTest, LayerNamesAreReadByLayerNumberAndFoundByName) {
    std::vector<ContentProblem> problems;
    const auto s = PhysicsSettings::FromBuildSettings(Json::parse(R"({"physics": {"layerNames": {"8": "Bird", "9": "Pushable"}}})"), problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(s.layerNames[8], "Bird");
    // The lookup gives the layer's number, or -1 when no layer has the name.
    EXPECT_EQ(s.NameToLayer("Pushable"), 9);
    EXPECT_EQ(s.NameToLayer("Water"), -1);
    EXPECT_EQ(s.NameToLayer(""), -1) << "unnamed layers are not found by an empty name";
}

TEST(PhysicsSettingsTest, BadLayerNamesAreReportedEachWithItsPlace) {
    std::vector<ContentProblem> problems;
    const auto s = PhysicsSettings::FromBuildSettings(
        Json::parse(R"({"physics": {"layerNames": {"32": "Far", "-1": "Below", "x": "Word", "7": 3, "6": "", "5": "Ok"}}})"), problems);
    // The problems follow the order of the entries in the JSON. Keys outside 0 to 31 or not
    // numeric share one message, and so do values that are empty or no string.
    EXPECT_THAT(Texts(problems), ElementsAre("build.json: /settings/physics/layerNames/32: expected a layer from 0 to 31",
                                             "build.json: /settings/physics/layerNames/-1: expected a layer from 0 to 31",
                                             "build.json: /settings/physics/layerNames/x: expected a layer from 0 to 31",
                                             "build.json: /settings/physics/layerNames/7: expected a name",
                                             "build.json: /settings/physics/layerNames/6: expected a name"));
    EXPECT_EQ(s.layerNames[5], "Ok");
    // The same list is passed again, so the earlier problems are removed first.
    problems.clear();
    PhysicsSettings::FromBuildSettings(Json::parse(R"({"physics": {"layerNames": ["Bird"]}})"), problems);
    EXPECT_THAT(Texts(problems),
                ElementsAre("build.json: /settings/physics/layerNames: expected an object of \"layer\": \"name\""));
}

} // namespace
